#pragma once

#include <functional>
#include <string_view>

namespace phz {

// Where the rules module writes its log lines. The rules know nothing of the engine, so the
// game start points this at the system's logger; until then nothing is written, and callers can
// ask `enabled` before they build an expensive line.
class RuleLog {
public:
    using Sink = std::function<void(std::string_view tag, std::string_view text)>;

    // Main thread only; an empty sink switches logging off.
    static void setSink(Sink sink);
    static bool enabled();
    static void print(std::string_view tag, std::string_view text);
};

}  // namespace phz
