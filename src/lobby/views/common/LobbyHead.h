#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}

// A player's round head with the avatar frame above it, as every lobby screen shows one: the
// holder's children are replaced by the head picture (a file or a net address) cut to a rounded
// box, and the frame node of the attire, both centred in the holder. Main thread only.
class LobbyHead {
public:
    // `onTap`, when given, makes the head a button without press tint.
    static void fill(eng::Node& holder, const std::string& head, const std::string& frameId, float headSize,
                     float frameSize, std::function<void()> onTap = {});
};
