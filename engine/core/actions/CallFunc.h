#pragma once

#include <functional>

#include "engine/core/ActionInstant.h"

namespace eng {

// Calls a function once. The function should not outlive what it captures: it belongs to
// the node running it and ends with that node. What it throws goes to the director's
// error hook.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(float t) override;

private:
    std::function<void()> fn_;
};

}  // namespace eng
