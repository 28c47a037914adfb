#pragma once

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

}  // namespace eng
