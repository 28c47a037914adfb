#pragma once

#include <functional>

namespace eng {
class Node;
}

// The countdown both dismissal dialogs share: "（n）" in their `time` label at once and then
// every second from the dialog's own schedule, n being the vote's seconds left; below 0 the
// dialog removes itself.
class DismissCountdown {
public:
    static void start(eng::Node& dialog, eng::Node* layout);
    static void tick(eng::Node& dialog, eng::Node* layout);
};
