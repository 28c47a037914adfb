#pragma once

#include <memory>

#include "engine/core/ActionInterval.h"
#include "engine/core/actions/Easing.h"

namespace eng {

// Runs an interval action along an easing curve over the same duration.
class EaseAction : public ActionInterval {
public:
    EaseAction(std::unique_ptr<ActionInterval> inner, Ease ease, float period = 0.3f);
    void update(float t) override;
    Ease getEase() const { return ease_; }

protected:
    void onStart() override;
    void onStop() override;

private:
    std::unique_ptr<ActionInterval> inner_;
    Ease ease_;
    float period_;
};

}  // namespace eng
