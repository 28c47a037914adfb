#pragma once

#include <vector>

struct CallDescriptor;

// The match area's server messages: one handler of the group "match" per descriptor, each
// looking its controller up when a message comes. The group registers after the lobby's and
// the club's and before the game's, so a room push reaches the match tasks first.
class MatchWatcher {
public:
    static constexpr const char* GROUP = "match";

    static void registerAll();
    // The descriptors in the order they register.
    static std::vector<const CallDescriptor*> descriptors();
};
