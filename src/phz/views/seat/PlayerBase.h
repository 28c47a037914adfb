#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/view/BaseNode.h"
#include "engine/core/Size.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace phz {

class PHZPlayerData;
class NoLimitCircle;

// How the seat classes of the three table modes differ; everything else is shared.
struct SeatStyle {
    const char* layout = "layout_siren_player";
    bool hasScore = true;
    bool showsOwner = true;
    float marksInset = 17;              // marks of the right seat: this far in from the avatar's right edge
    eng::Size countdownBox{103, 150};   // the box the radial countdown runs around
    bool correctsPercent = true;        // the ring's shown share corrected by angle
    bool locationIconFromText = false;  // icon by the location text rather than own / other seat
};

// One player's seat at the table: avatar with frame, nickname, location, dealer and owner
// marks, offline state, score, the numeric turn clock and the countdown around the avatar.
// The seat's position is the bottom-left corner of its avatar box. The player record is read
// through a source each time, so a seat never holds a record the round has replaced; a seat
// whose source gives nothing shows what it had. Main thread only.
class PlayerBase : public BaseNode {
public:
    static constexpr const char* LEFT_BOTTOM = "LEFT_BOTTOM";
    static constexpr const char* RIGHT_TOP = "RIGHT_TOP";
    static constexpr const char* CENTER_TOP = "CENTER_TOP";
    static constexpr const char* LEFT_TOP = "LEFT_TOP";
    static constexpr const char* logicDirEnume[] = {LEFT_BOTTOM, RIGHT_TOP, CENTER_TOP, LEFT_TOP};
    static constexpr const char* NO_LOCATION = "未授权定位";
    static constexpr const char* USER_INFO_BOX = "phz.views.panel.func.game.UserInfoBox";
    static constexpr float kClockTick = 0.5f;
    static constexpr float kAvatarSize = 95.f;
    static constexpr float kFrameSize = 131.1f;

    using PlayerSource = std::function<const PHZPlayerData*()>;

    // The seat of the player with that guid in the round controller's game record.
    static PlayerSource playerByGuid(std::string guid);

    // --- seat base ---
    void setClockVisible(bool on);
    // Starts the numeric clock towards a deadline in whole seconds of server time.
    void _setCutDownClock(int64_t deadline);
    void _stopCutDownClock();
    void updateDealer();
    void setDealerStatus(bool on);
    // Moods act only on a model avatar; seats build picture avatars, so these change nothing.
    void setAvaterMainAnimation(const std::string&) {}
    void setAvaterAnimation(const std::string&) {}
    eng::Node* getAvater() const { return nullptr; }
    int64_t getCutDownTime() const { return cutDownTime_; }
    const std::string& getLogicDir() const { return logicDir_; }

    // --- seat ---
    // INT32_INF or a negative deadline: the no-limit animation; any other: the radial
    // countdown and the numeric clock.
    void setCutDownClock(int64_t deadline);
    void stopCutDownClock();
    // The numeric clock runs towards `deadline`.
    bool countsDownTo(int64_t deadline) const { return clockTick_.isActive() && clockDeadline_ == deadline; }
    void updateCurrency();
    void setOnlineStatus();
    void updateNick();
    void updateLocation();
    void updateOwner();
    void updateCircleNoTime(bool on);
    void showCountProccess(int64_t deadline);
    void stopCountProccess();
    // Shows the player's record as a seat built now would, keeping the layout, the avatar
    // picture (while its address and frame stay) and the labels whose text stays: the table
    // seats everybody anew on every room push.
    void reseat();

    const SeatStyle& style() const { return style_; }
    eng::Node* node(const char* path) const;

protected:
    PlayerBase(std::string clsName, SeatStyle style, PlayerSource player, std::string logicDir);

    void onLoad() override;
    void _init();

private:
    const PHZPlayerData* player() const { return source_ ? source_() : nullptr; }
    void bindNodes();
    void buildAvatar();
    void tickClock(int64_t deadline);
    void placeMarksOnTheRight();
    void makeAvatarTappable();
    bool isOwnSeat() const;
    void buildCircle();
    // The marks, texts and states a seat takes from its record.
    void showRecord();

    SeatStyle style_;
    PlayerSource source_;
    std::string logicDir_;
    eng::Node* declarer_ = nullptr;
    eng::Node* clock_ = nullptr;
    eng::Label* txt_ = nullptr;
    eng::Node* avatarNode_ = nullptr;
    eng::Node* defaultAvatar_ = nullptr;
    eng::Node* head_ = nullptr;
    eng::Sprite* avatar_ = nullptr;
    eng::Node* circleRoot_ = nullptr;
    NoLimitCircle* circle_ = nullptr;
    // What the avatar picture was built from, so a seat kept for the same player rebuilds it
    // only when its address or frame changed.
    std::string avatarUrl_;
    std::string avatarFrame_;
    int64_t cutDownTime_ = 0;
    int64_t clockDeadline_ = 0;
    eng::TimerHandle clockTick_;
};

}  // namespace phz
