/*
 * Changes a sprite's picture or a label's colour in place.
 */
#include "lobby/views/common/LobbyPicture.h"

#include "core/manager/ResManager.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

bool LobbyPicture::set(eng::Node* node, const std::string& path) {
    // The cast gives null for a null node too, so callers may pass a child lookup unchecked.
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return false;
    // Loaded before the sprite is touched, so a failed load keeps the old picture.
    auto frame = ResManager::getInstance().loadFrame(path);
    if (!frame) return false;
    sprite->setSpriteFrame(std::move(frame));
    return true;
}

void LobbyPicture::paint(eng::Label& label, eng::Color3B colour) {
    label.setTextColor({colour.r, colour.g, colour.b, 255});
    label.setColor(colour);
}
