#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/ActionInterval.h"

namespace eng {

// Runs a part again and again until stopped; time left over by one run goes to the next.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<ActionInterval> part);
    void step(float dt) override;
    bool isDone() const override { return false; }

protected:
    void onStart() override;
    void onStop() override;

private:
    std::unique_ptr<ActionInterval> part_;
};

}  // namespace eng
