/*
 * Builds a sprite from a texture or a path, then looks its program up by name in the director's
 * cache. Drawing runs the plain sprite first and the program hook after it, only when that lookup
 * succeeded.
 */
#include "core/view/BaseGLSprite.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/SpriteFrame.h"

BaseGLSprite::BaseGLSprite(std::shared_ptr<eng::Texture2D> texture, const std::string& programName) {
    if (texture) setTexture(std::move(texture));
    useProgram(programName);
}

BaseGLSprite::BaseGLSprite(const std::string& path, const std::string& programName) {
    if (auto frame = ResManager::getInstance().loadFrame(path)) setSpriteFrame(std::move(frame));
    useProgram(programName);
}

void BaseGLSprite::useProgram(const std::string& programName) {
    programName_ = programName;
    eng::Director* director = eng::Director::getInstance();
    // The lookup happens only during construction: without a director the name is kept, but
    // hasProgram_ stays false and the hook never runs.
    if (!director) return;
    if (const eng::TextureEffect* program = eng::DrawServices::of(*director).programs().getProgram(programName)) {
        setEffect(*program);
        hasProgram_ = true;
    }
}

void BaseGLSprite::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    eng::Sprite::draw(renderer, nodeToWorld);
    if (hasProgram_) drawWithProgram(renderer, nodeToWorld);
}
