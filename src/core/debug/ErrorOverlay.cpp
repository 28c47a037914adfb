/*
 * Puts an error trace on the running scene and copies it to the clipboard, without keeping any
 * state of its own. The overlay belongs to the scene and takes itself off through an action, so
 * callers have nothing to clean up.
 */
#include "core/debug/ErrorOverlay.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "engine/services/Clipboard.h"

void ErrorOverlay::show(const std::string& trace) {
    eng::Director* director = eng::Director::getInstance();
    eng::Node* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) return;
    const eng::Size screen = director->getVisibleSize();
    auto layer = std::make_unique<eng::LayerColor>(eng::Color4B(255, 0, 0, 128), screen.width, screen.height);
    auto label = eng::Label::createWithSystemFont(*director, trace, "Arial", 24);
    // Only the width is fixed, so long lines wrap and the height stays open.
    label->setDimensions(screen.width, 0);
    label->enableWrap(true);
    label->setHorizontalAlignment(eng::TextHAlignment::Left);
    label->setVerticalAlignment(eng::TextVAlignment::Top);
    // Anchoring the top-left corner at the top of the screen lets the text grow downward.
    label->setAnchorPoint({0.f, 1.f});
    label->setPosition(0.f, screen.height);
    layer->addChild(std::move(label));
    layer->setName("ErrorOverlay");
    // The layer pointer is empty after the move, so the action is started through the returned
    // reference.
    eng::Node& shown = scene->addChild(std::move(layer), kZOrder);
    shown.runAction(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(kSeconds), std::make_unique<eng::RemoveSelf>()));
}

bool ErrorOverlay::copyToClipboard(const std::string& trace) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return false;
    return director->getService<eng::Clipboard>().setText(trace);
}
