#include "common/views/common/LoadingFrame.h"

#include "common/views/common/LoadingNode.h"
#include "core/manager/SceneManager.h"
#include "core/util/Service.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/Sequence.h"

namespace {

// The one loading mask of a director's screen, once made.
struct LiveMask {
    eng::NodeRef mask;
};

eng::NodeRef& liveMask() {
    return currentService<LiveMask>().mask;
}

// The live mask, made and put on the loading layer when there is none; nullptr without
// the layer (the mask is then built and dropped: nothing to show, nothing to swallow).
LoadingNode* liveNode() {
    if (auto* node = static_cast<LoadingNode*>(liveMask().get())) return node;
    auto node = std::make_unique<LoadingNode>();
    node->setVisible(false);
    eng::Node* layer = SceneManager::getInstance().getLoadingNode();
    if (!layer) return nullptr;
    LoadingNode& added = layer->addChild(std::move(node));
    liveMask() = added.getRef();
    return &added;
}

}  // namespace

void LoadingFrame::createSlot(eng::Director& director) {
    director.createService<LiveMask>();
}

LoadingNode* LoadingFrame::getNode() {
    return static_cast<LoadingNode*>(liveMask().get());
}

void LoadingFrame::show(const Json& textOrOptions, std::optional<float> seconds) {
    float hold = seconds.value_or(kDefaultHold);
    std::string text;
    if (textOrOptions.is_object()) {
        if (auto t = textOrOptions.find("time"); t != textOrOptions.end() && t->is_number()) hold = t->get<float>();
        if (auto s = textOrOptions.find("str"); s != textOrOptions.end() && s->is_string())
            text = s->get<std::string>();
    } else if (textOrOptions.is_string()) {
        text = textOrOptions.get<std::string>();
    }
    if (text.empty()) text = kDefaultText;

    LoadingNode* live = liveNode();
    if (!live) return;
    LoadingNode& node = *live;
    node.setString(text);
    // A mask that is not yet revealed (hidden, or still in its transparent wait) waits the
    // full delay again; a revealed one stays revealed.
    const bool revealed = node.isVisible() && node.getOpacity() == 255;
    node.stopAllActions();
    std::vector<std::unique_ptr<eng::FiniteTimeAction>> steps;
    if (!revealed) {
        node.setOpacity(0);
        steps.push_back(std::make_unique<eng::DelayTime>(kRevealDelay));
        eng::NodeRef ref = node.getRef();
        steps.push_back(std::make_unique<eng::CallFunc>([ref] {
            if (eng::Node* n = ref.get()) n->setOpacity(255);
        }));
    }
    node.setVisible(true);
    steps.push_back(std::make_unique<eng::DelayTime>(hold));
    steps.push_back(std::make_unique<eng::Hide>());
    node.runAction(std::make_unique<eng::Sequence>(std::move(steps)));
    node.fitSwallowToScreen();
}

void LoadingFrame::hide() {
    LoadingNode* node = getNode();
    if (!node) return;
    node->setVisible(false);
    node->stopAllActions();
}
