#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One club row of the club lobby's switcher: the club's head, name, number and owner, drawn
// selected or not. It follows UPDATE_CLUB for its own club while it is on screen. The tap is
// the switcher's: it may rebuild the whole lobby, so the row only hands it on. Main thread only.
class ListItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_club_list_item";
    static constexpr float WIDTH = 320;
    static constexpr float HEIGHT = 80;
    static constexpr int NAME_LENGTH = 7;
    static constexpr int HEAD_SIZE = 72;

    ListItem(Json club, bool isSelected);

    const Json& club() const { return club_; }
    bool isSelected() const { return isSelected_; }
    void setCallback(std::function<void(ListItem&)> callback) { callback_ = std::move(callback); }
    void tap();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void redraw();
    void drawLooks();

    Json club_;
    bool isSelected_;
    std::function<void(ListItem&)> callback_;
};
