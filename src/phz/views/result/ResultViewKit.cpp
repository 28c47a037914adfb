/*
 * Changes layout nodes through checked casts, so a null node or one of another class is left as it
 * is, and builds a player's round head. The head is a plain box node that holds the picture and is
 * handed to DisplayUtils for the avatar frame.
 */
#include "phz/views/result/ResultViewKit.h"

#include "common/views/DisplayUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "engine/core/Node.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/model/PHZPlayerData.h"

namespace phz {

void ResultViewKit::setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

void ResultViewKit::setTextColor(eng::Node* node, const eng::Color3B& color) {
    auto* label = dynamic_cast<eng::Label*>(node);
    if (!label) return;
    // A TrueType label carries its own text colour; the others are tinted as nodes.
    if (label->getKind() == eng::Label::Kind::TTF) {
        label->setTextColor({color.r, color.g, color.b, 255});
    } else {
        label->setColor(color);
    }
}

bool ResultViewKit::setPicture(eng::Node* node, const std::string& key) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return false;
    auto frame = ResManager::getInstance().loadFrame(key);
    // The sprite keeps its old picture when the key gives none, since the frame is swapped only
    // once it has loaded.
    if (!frame) return false;
    sprite->setSpriteFrame(std::move(frame));
    return true;
}

void ResultViewKit::showIf(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

std::unique_ptr<eng::Node> ResultViewKit::makeHead(const PHZPlayerData* player, float size, float frameSize) {
    auto head = std::make_unique<eng::Node>();
    head->setAnchorPoint({0.5f, 0.5f});
    head->setContentSize({size, size});
    const std::string url = player ? player->getAvater() : std::string();
    ResManager::SpriteOptions options;
    options.size = eng::Size{size, size};
    // The round clip follows the picture when a network head replaces the placeholder.
    options.callback = [](eng::Sprite& sprite) {
        if (const eng::TextureEffect* round = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX))
            sprite.setEffect(*round);
    };
    std::unique_ptr<eng::Sprite> picture =
        ResManager::getInstance().loadSprite(url.empty() ? resIndex::DEFAULT_AWATAR : url, options);
    // The picture at hand gets its clip here, the callback above serves a later one. Without the
    // shader program it stays unclipped.
    if (const eng::TextureEffect* round = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX))
        picture->setEffect(*round);
    // Children are placed from the box's lower-left corner, so half the size is its centre: 40, 40
    // for a size of 80.
    picture->setPosition(size / 2, size / 2);
    head->addChild(std::move(picture), 0, "head");
    // Without a player the frame data is a null Json.
    DisplayUtils::addAvatarFrame(*head, player ? player->getAvatarFrame() : Json(), frameSize);
    return head;
}

}  // namespace phz
