/*
 * Stacks notices by moving those already up before adding the new one at the base height. The list
 * of references lives in a service of the current director, made by createList. Nothing reports a
 * removal to it, so show and liveCount prune it on use.
 */
#include "common/views/common/Toast.h"

#include <vector>

#include "common/views/common/ToastNode.h"
#include "core/manager/SceneManager.h"
#include "core/util/Service.h"
#include "engine/core/NodeRef.h"

namespace {

// The toasts of a director's screen, oldest first.
struct LiveToasts {
    std::vector<eng::NodeRef> toasts;
};

std::vector<eng::NodeRef>& liveToasts() {
    return currentService<LiveToasts>().toasts;
}

void pruneRemoved() {
    std::erase_if(liveToasts(), [](const eng::NodeRef& ref) { return !ref || !ref.get()->getParent(); });
}

}  // namespace

void Toast::createList(eng::Director& director) {
    director.createService<LiveToasts>();
}

ToastNode* Toast::show(const std::string& text, std::optional<eng::Color3B> color, std::optional<float> seconds) {
    auto toast = std::make_unique<ToastNode>(text, color, seconds);
    toast->setPosition(0, kBaseHeight);
    eng::Node* layer = SceneManager::getInstance().getWindNode();
    if (!layer) return nullptr;
    pruneRemoved();
    // The references are used unchecked, which the prune just above allows. With three toasts in a
    // row the oldest ends at y 280, the next at 140.
    for (const eng::NodeRef& ref : liveToasts()) {
        eng::Node* older = ref.get();
        older->setPositionY(older->getPositionY() + kStep);
    }
    ToastNode& shown = layer->addChild(std::move(toast));
    liveToasts().push_back(shown.getRef());
    return &shown;
}

size_t Toast::liveCount() {
    pruneRemoved();
    return liveToasts().size();
}
