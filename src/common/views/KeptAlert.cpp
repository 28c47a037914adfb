/*
 * Bridges an alert that is created later and an owner that may close it earlier: open() and the
 * creation callback share one State, through which close() reaches the panel or leaves a mark for
 * its arrival.
 */
#include "common/views/KeptAlert.h"

#include "common/views/DisplayUtils.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

struct KeptAlert::State {
    eng::NodeRef panel;
    bool closed = false;
};

void KeptAlert::open(const std::string& text, const std::string& button, std::function<void()> onButton) {
    close();
    auto state = std::make_shared<State>();
    state_ = state;
    DisplayUtils::openAlert(text, button, std::move(onButton), {}, {}, true, [state](BasePanel& panel) {
        if (state->closed) {
            panel.destroy(true, true);
            return;
        }
        state->panel = panel.getRef();
    });
}

void KeptAlert::close() {
    if (!state_) return;
    state_->closed = true;
    if (auto* panel = dynamic_cast<BasePanel*>(state_->panel.get())) panel->destroy(true, true);
    // The creation callback holds its own share, so the closed mark outlives this reset.
    state_.reset();
}

bool KeptAlert::isOpen() const {
    return state_ && !state_->closed;
}
