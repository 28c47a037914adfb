/*
 * Loads a layout under a view and keeps the names of its textures, which go back to the resource
 * manager through release() or, if that has not run, the destructor.
 */
#include "core/view/ViewLayout.h"

#include "core/gui/CreatorLoader.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

ViewLayout::~ViewLayout() {
    if (textures_.empty()) return;
    // At the director's end its services may be gone already; nothing is left to count then.
    eng::Director* director = eng::Director::getInstance();
    if (ResManager* res = director ? director->findService<ResManager>() : nullptr) res->removeTextures(textures_);
}

void ViewLayout::load(eng::Node& view, const std::string& path, bool asyn,
                      const std::vector<std::string>& extraTextures, std::function<void()> done) {
    const eng::NodeRef viewRef = view.getRef();
    auto finish = [this, viewRef, done](std::vector<std::string> textures, std::unique_ptr<eng::Node> root) {
        eng::Node* alive = viewRef.get();
        // An asynchronous load can end after the view is gone, and this object with it, so the
        // textures are returned without touching a member.
        if (!alive) {
            ResManager::getInstance().removeTextures(textures);
            return;
        }
        textures_ = std::move(textures);
        root_ = alive->addChild(std::move(root)).getRef();
        if (done) done();
    };
    // `done` also runs when the load reports failure, so a waiting panel or scene still leaves its
    // loading state.
    if (!CreatorLoader::load(path, finish, nullptr, asyn, extraTextures) && done) done();
}

void ViewLayout::release() {
    if (textures_.empty()) return;
    auto textures = std::move(textures_);
    // The emptied list makes a second release, or the destructor, do nothing.
    textures_.clear();
    ResManager::getInstance().removeTextures(textures);
}
