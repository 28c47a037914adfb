#pragma once

#include <memory>

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs a part `times` times in a row, restarting it from the node's state each time.
class Repeat : public ActionInterval {
public:
    Repeat(std::unique_ptr<FiniteTimeAction> part, unsigned times);
    void update(float t) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    void finishRun();

    std::unique_ptr<FiniteTimeAction> part_;
    unsigned times_;
    unsigned done_ = 0;
    bool running_ = false;
};

}  // namespace eng
