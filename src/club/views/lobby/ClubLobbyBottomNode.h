#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The club lobby's bottom bar: floor settings (admins only), members with the red dot of
// pending join requests, records and start, spread evenly over the screen's width. It holds a
// copy of the club's record. Placed with its origin at the centre of the screen's bottom edge.
// Main thread only.
class ClubLobbyBottomNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_bottom";
    static constexpr float MARGIN = 200;
    static constexpr float STRIP_HEIGHT = 76;

    explicit ClubLobbyBottomNode(const Json& club);

    // The x of button `i` (from 1) from the screen's centre on a screen `width` points wide.
    static float buttonX(int i, float width);
    const Json& club() const { return club_; }
    bool isHintShown() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void placeButtons();
    void connectButtons();
    void showHint(bool shown);

    Json club_;
};
