#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/TimerHandle.h"

class Club;

// The settings page of the club info screen: the club's name (renamed by its managers), owner
// and number, leaving or (for the owner) dismissing the club by a phone code, and in a
// month-card club the equipped card with its time left and "加时". The card block is read
// from the live club once a second while the page lives, so a card equipped or renewed
// elsewhere shows within a second. Holds the club's record; main thread only.
class ClubClubInfoSettingNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_info_setting";
    static constexpr int NAME_MAX_LENGTH = 16;
    // In month-card mode the two blocks stand this far left and right of the centre mark.
    static constexpr float INFO_OFFSET = 140;
    static constexpr float CARD_OFFSET = 295;
    // The sparks run round a rectangle of this size about "加时", at this speed.
    static constexpr float SPARK_WIDTH = 145;
    static constexpr float SPARK_HEIGHT = 55;
    static constexpr float SPARK_SPEED = 145;
    static constexpr float REFRESH_SECONDS = 1;

    explicit ClubClubInfoSettingNode(const Json& club);

    // The month-card block from the live club; the first run starts the sparks and the
    // one-second refresh.
    void refreshMonthCard();
    bool isRefreshing() const { return handle_.isActive(); }
    void saveName();
    void exitClub();
    void dismissClub();
    void addTime();
    // The typed phone code as the number the server compares: one to six ASCII digits.
    static std::optional<int64_t> verifyCodeOf(std::string_view text);

protected:
    void onLoad() override;

private:
    std::shared_ptr<Club> liveClub() const;
    Json clubId() const;
    void placeBlocks(bool monthCardMode);
    void bindButtons();
    void startSparks();
    static void openPurchaseOffer(const std::shared_ptr<Club>& club);

    Json club_;
    bool isInitPS_ = false;
    eng::TimerHandle handle_;
    Json shownItemId_;
};
