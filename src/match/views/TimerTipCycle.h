#pragma once

#include <optional>
#include <string>

namespace eng {
class Label;
class Node;
}  // namespace eng

// A waiting tip that cycles every 0.8 s through its text followed by one to four full stops, as
// an action of its owner (so it ends with it, or when the owner's actions are stopped).
class TimerTipCycle {
public:
    static constexpr float INTERVAL = 0.8f;
    static constexpr const char* TAG_NAME = "tipCycle";

    // The text followed by `stops` full stops (1 to 4).
    static std::string withStops(const std::string& base, int stops);
    // Shows `now` stops at once when given, then `next`, next + 1, ... (after four comes one),
    // one every interval. A cycle already running on `owner` is replaced.
    static void run(eng::Node& owner, eng::Label* label, const std::string& base, std::optional<int> now, int next);
};
