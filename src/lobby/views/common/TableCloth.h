#pragma once

#include <functional>
#include <memory>

#include "core/Json.h"

namespace eng {
class Node;
}

// The table cloth a screen draws behind itself: the worn cloth of a table type, asked of the
// items through CMN_ATTIRED_GET_DESKINFO, made into a node that fills the screen. Shared by the
// waiting screens of the private rooms and of the rated matches. Main thread only.
class TableCloth {
public:
    // The worn cloth `id`: an animated one (child "effect") scaled by the larger of screen height
    // / 750 and screen width / 1624, a still one (child "back") scaled to fill the screen.
    static std::unique_ptr<eng::Node> clothNode(const Json& id);
    // Asks which cloth the player wears on `tableType`; `answer` gets the cloth's id only while
    // `owner` still stands and only when there is a cloth (a number, or a text that is not empty).
    static void askWorn(eng::Node& owner, int tableType, std::function<void(const Json& id)> answer);
};
