#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The final record of a timed match: the player's rank in the red or the blue display, the
// medal, the game's art, the awards and the way back to the hall and the share. It is complete
// once constructed, so the lobby's sharing can draw it into a picture without a scene (`isshare`:
// no buttons, no sound, nothing moves). Main thread only.
class TimerMatchRecordNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_record_panel";
    static constexpr float ITEM_WIDTH = 162;
    static constexpr float ITEM_GAP = 80;
    static constexpr float NO_AWARD_Y = -105;
    static constexpr float ORNAMENT_GAP = 30;
    static constexpr int SHARE_AWARDS = 3;

    // `input`: {rank, matchRoomDataId, awards, time, isshare}; `matchRecord`: the match room's
    // record (empty when it could not be fetched).
    TimerMatchRecordNode(const Json& input, const Json& matchRecord);

    // 1 to 3 for the podium, 4 for a rank award, else 5.
    static int rankClass(int rank, const Json& awards);
    // The game's number in the record art: "phz" 1, "pdk" 2, "vxhzmj" 3; 0 keeps the layout's.
    static int gameNumber(const std::string& gameKey);
    int getRank() const { return rank_; }
    int getRankClass() const { return class_; }

private:
    eng::Node* part(const std::string& path) const;
    void showRank();
    void showArt(const std::string& gameKey);
    void showAwards(const Json& awards);
    void showPlayer();
    void stretch();
    void playEntrance();
    void slideIn();
    void share();

    int rank_;
    int class_;
    bool isShare_;
};
