#pragma once

#include <string>

namespace eng {
class Node;
}

// What both home scenes do alike: the head with its frame, the nickname, the binding shortcuts
// in their slots, the red dots and the slide-in of the groups.
class LobbyHome {
public:
    static constexpr float SLOT_X = -559.f;
    static constexpr float SLOTS_Y[] = {213.f, 100.f, -4.f, -113.f};

    // The head of the current user in `head`, opening the profile when tapped.
    static void updateHead(eng::Node* head);
    static void updateName(eng::Node* label);
    // Shortcuts whose binding is missing and whose switch is open take the slots in the order
    // ID card, WeChat, phone; the others hide (all of them with `hideAll`). Gives the number
    // of slots taken.
    static int placeBindings(eng::Node* ltNode, bool hideAll);
    // Places a node of the left group in binding slot `slot` (from 0).
    static void placeInSlot(eng::Node& node, int slot);
    // Shows or hides the "red" child of a button; a skeleton dot plays its loop each time.
    static void setRed(eng::Node* button, bool visible);
    // The entries both home scenes share under `root`: the binding shortcuts, mail, tasks and
    // activities (the head opens the profile through updateHead).
    static void wirePlayerEntries(eng::Node* root);
};
