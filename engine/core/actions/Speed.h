#pragma once

#include <memory>

#include "engine/core/Action.h"

namespace eng {

// Runs another action faster (speed > 1) or slower; 0 holds it.
class Speed : public Action {
public:
    Speed(std::unique_ptr<Action> inner, float speed);
    void step(float dt) override;
    bool isDone() const override;
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }

protected:
    void onStart() override;
    void onStop() override;

private:
    std::unique_ptr<Action> inner_;
    float speed_;
};

}  // namespace eng
