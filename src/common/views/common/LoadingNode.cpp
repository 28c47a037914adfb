/*
 * Puts a black but transparent layer under the spinner and has it claim each touch, with the
 * fitting kept in a method of its own so that the constructor and later callers size the layer
 * alike.
 */
#include "common/views/common/LoadingNode.h"

#include "common/config/ResConfig.h"
#include "common/views/AnimationUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/LayerColor.h"

LoadingNode::LoadingNode()
    : BaseNode("LoadingNode", std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_common_loading") {
    auto layer = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    // Zero stays zero under the cascaded opacity, so the reveal does not darken the screen.
    layer->setOpacity(0);
    swollow = &addChild(std::move(layer), -1, "swollow");
    NodeEx::registerScriptTouchFunc(
        *swollow, [](const std::string& phase, float, float) { return phase == "began"; }, true);
    // The reveal fades the whole spinner in with the node's own opacity.
    AnimationUtils::enableCascadeOpacity(*this);
    fitSwallowToScreen();
}

void LoadingNode::fitSwallowToScreen() {
    swollow->setPosition(display().c_left, display().c_bottom);
    swollow->setContentSize({display().width, display().height});
}
