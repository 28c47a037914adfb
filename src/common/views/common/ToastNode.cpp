/*
 * Gives a toast its whole life in one sequence started by the constructor, while onLoad fills the
 * layout from the values kept there and fits the frame to the text.
 */
#include "common/views/common/ToastNode.h"

#include "common/config/ResConfig.h"
#include "common/views/AnimationUtils.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"

ToastNode::ToastNode(std::string text, std::optional<eng::Color3B> color, std::optional<float> keepDuration)
    : BaseNode("ToastNode", std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_common_toast"),
      text(std::move(text)),
      color(color),
      keepDuration(keepDuration) {
    setPosition(0, 0);
    runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(keepDuration.value_or(kDefaultSeconds)),
                                    std::make_unique<eng::FadeOut>(kFadeSeconds), std::make_unique<eng::RemoveSelf>()));
}

void ToastNode::onLoad() {
    // The fade changes this node's own opacity; the cascade carries it to the text and the frame.
    AnimationUtils::enableCascadeOpacity(*this);
    eng::Node* root = layout();
    if (!root) return;
    toastTxt = dynamic_cast<eng::Label*>(root->getChildByName("txt"));
    if (toastTxt) {
        toastTxt->setString(text);
        if (color) toastTxt->setTextColor({color->r, color->g, color->b, 255});
    }
    if (eng::Node* back = root->getChildByName("back")) {
        // Measured after setString, since the new text decides the height: 30 points give a frame
        // of 41.6. Without the label only the margin is left.
        const float textHeight = toastTxt ? toastTxt->getCascadeBoundingBox().size.height : 0;
        back->setContentSize({kFrameWidth, textHeight + kFrameMargin});
    }
}
