/*
 * Switches one layout between the recording look and the timed cancel look. Both looks first drop
 * a pending hide, so that a hide belonging to an older cancel cannot close the newer look. Parts
 * the layout lacks stay null, and each use tests for that.
 */
#include "voice/views/VoiceRecordingHintNode.h"

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"

namespace {

// Line i of 3: waits its turn, fades in, waits for the last one, fades out with the others.
std::unique_ptr<eng::RepeatForever> lineCycle(int i) {
    const float before = VoiceRecordingHintNode::kLineStep * static_cast<float>(i - 1);
    const float after = 1.f - VoiceRecordingHintNode::kLineStep * static_cast<float>(i);
    return std::make_unique<eng::RepeatForever>(eng::Sequence::create(
        std::make_unique<eng::DelayTime>(before), std::make_unique<eng::FadeIn>(VoiceRecordingHintNode::kLineFadeIn),
        std::make_unique<eng::DelayTime>(after), std::make_unique<eng::FadeOut>(VoiceRecordingHintNode::kLineFadeOut)));
}

}  // namespace

VoiceRecordingHintNode::VoiceRecordingHintNode()
    : BaseNode("VoiceRecordingHintNode", std::string(VOICE_LAYOUT_PATH) + "layout_voice_recording_hint") {
    eng::Node* root = layout();
    eng::Node* node = root ? root->getChildByName("node") : nullptr;
    if (!node) return;
    node1_ = node->getChildByName("node1");
    node2_ = node->getChildByName("node2");
    for (int i = 1; i <= 3 && node1_; ++i)
        lines_[static_cast<std::size_t>(i - 1)] = node1_->getChildByName("line" + std::to_string(i));
    if (node2_) label_ = dynamic_cast<eng::Label*>(node2_->getChildByName("label"));
}

void VoiceRecordingHintNode::cancelPendingHide() {
    if (action_) stopAction(*action_);
    action_.reset();
}

void VoiceRecordingHintNode::setRecording() {
    cancelPendingHide();
    setVisible(true);
    if (node1_) node1_->setVisible(true);
    if (node2_) node2_->setVisible(false);
    for (int i = 1; i <= 3; ++i) {
        eng::Node* l = lines_[static_cast<std::size_t>(i - 1)];
        auto& running = lineActions_[static_cast<std::size_t>(i - 1)];
        if (!l) continue;
        // Without this a second start would leave two cycles fading the same line.
        if (running) l->stopAction(*running);
        // The cycle opens with a wait, which sets no opacity, so a line stopped halfway would stay
        // visible until its turn.
        l->setOpacity(0);
        running = l->runAction(lineCycle(i));
    }
}

// Only hides: the line cycles keep running and are replaced at the next `setRecording`.
void VoiceRecordingHintNode::finishRecording() {
    setVisible(false);
}

void VoiceRecordingHintNode::setCancelRecording(const std::string& text) {
    cancelPendingHide();
    setVisible(true);
    if (node1_) node1_->setVisible(false);
    if (node2_) node2_->setVisible(true);
    if (label_) label_->setString(text);
    action_ = runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(kCancelSeconds),
                                              std::make_unique<eng::CallFunc>([this] { finishRecording(); })));
}
