#pragma once

#include <string>

namespace eng {
class Node;
}

namespace journey {

// What a new player's first login puts in front of the lobby, one at a time: the register
// dialog (confirmed with the name it offers), then the binding and activity pop-ups (closed).
class LoginPopUps {
public:
    // The control to touch for the dialog in front, or nullptr when none is; `what` names it.
    static eng::Node* next(std::string& what);
    // Whether more may come: the pop-up queue still shows or holds entries.
    static bool pending();
};

}  // namespace journey
