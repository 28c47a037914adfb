#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One club in the lobby's club list: the owner's head, the club's name and number, the owner's
// nickname and a selection mark. A tap through the list (a drag or a touch outside the
// list's view is none) calls the callback with the row. Its origin is its lower-left corner.
// Main thread only.
class ClubClubListItemInLobby : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_list_item_in_lobby";
    static constexpr int HEAD_SIZE = 80;
    using Callback = std::function<void(ClubClubListItemInLobby&)>;

    ClubClubListItemInLobby(const Json& club, eng::Node* listView, Callback callback);

    const Json& club() const { return club_; }
    void setSelected(bool selected);
    bool isSelected() const;
    eng::Node* background() const;

private:
    Json club_;
};
