#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace phz {

class PHZPlayerData;
class ShowCard;

// The one large card in the middle of the table: the card just drawn or played, the dealer's
// extra card and the winning card. It arrives with a short flight, then flies on to where it
// ends up. The layer stands at the screen centre; points handed to it are in its own space
// (the table configuration's), except cardFlyToPos, which takes a world point.
class ShowCardsLayout : public eng::Node {
public:
    static constexpr float kCardScale = 0.85f;
    static constexpr float kOtherScale = 0.85f;
    static constexpr float kOwnScale = 1.f;
    static constexpr float kBelowTop = 215.f;
    static constexpr float kArriveTime = 0.1f;
    static constexpr float kDangDiTime = 0.3f;
    static constexpr float kFlyTime = 0.1f;
    static constexpr float kFlyScale = 0.5f;

    ShowCardsLayout();

    void showMoCard(int value, eng::Vec2 point, const PHZPlayerData* player, bool instant);
    void showPlayCard(int value, eng::Vec2 from, eng::Vec2 to, const PHZPlayerData* player, bool instant);
    void showCardValue(int value);
    void showDangDi(int value, eng::Vec2 point, std::function<void()> callback);
    void cardFlyToPos(eng::Vec2 world, float duration = kFlyTime);
    void clearLast();

    ShowCard& actionCard() const { return *actionCard_; }
    eng::Vec2 startPlace() const;
    // The tag shown on the card (SHOWCARD_TAG) and whether its glow is on.
    int getShowTag() const { return tag_; }
    bool getGlow() const { return glow_; }

private:
    static bool isOwn(const PHZPlayerData* player);
    // The glow pulses by the table's time scale.
    void setGlow(bool on);
    void setTag(int tag);
    void arrive(eng::Vec2 to, float restScale, bool instant);

    ShowCard* actionCard_ = nullptr;
    int tag_ = 0;
    bool glow_ = false;
};

}  // namespace phz
