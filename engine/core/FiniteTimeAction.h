#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace eng {

// An action with a known duration in seconds (0 for instant actions); the parts of
// sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0.f ? 0.f : duration) {}
    void setDuration(float d) { duration_ = d < 0.f ? 0.f : d; }

private:
    float duration_;
};

// The parts of a sequence or spawn, from unique_ptrs of any finite action types.
template <class... A>
std::vector<std::unique_ptr<FiniteTimeAction>> actionParts(std::unique_ptr<A>... parts) {
    std::vector<std::unique_ptr<FiniteTimeAction>> v;
    v.reserve(sizeof...(parts));
    (v.push_back(std::move(parts)), ...);
    return v;
}

}  // namespace eng
