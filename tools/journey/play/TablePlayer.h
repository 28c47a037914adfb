#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "journey/touch/ScreenTouches.h"

class PHZGameScene;
namespace phz {
class ActionOptions;
class EatCardLv1;
class HandCardsLayout;
}  // namespace phz

namespace journey {

// Plays the own seat of a round at the table as a player would, by touches on the table's
// widgets: the first triple of the chi chooser that the hand can give (or its close), the best
// choice of the bar (hu, peng, chi, pass), a hand card dragged up to play it, a touch on the
// trustee overlay to take the seat back. It plans with the cards the own hand shows, as a player
// does.
// A choice is answered once it has stood on the screen for a pause of virtual time, and touches
// are spaced by the same pause, so each lands on a settled screen.
// Main thread only.
class TablePlayer {
public:
    static constexpr double kTouchPause = 0.3;

    explicit TablePlayer(eng::Director& director);

    // One own move when the screen asks for one, at virtual time `now`; whether it touched.
    bool act(double now);
    // Called with "chi_choice" or "choice_bar" just before each touch that answers a decision.
    void onDecision(std::function<void(const std::string& kind)> fn) { onDecision_ = std::move(fn); }
    int touches() const { return touches_; }
    // The player lets every peng go by and passes instead (a round that must see a chouwei).
    void passPengs(bool on) { passPengs_ = on; }
    // Touches that took the seat back from trustee (the server had answered for it).
    int trusteeTaps() const { return trusteeTaps_; }

    // The values of the cards the hand shows, those on their way out left aside, in order.
    static std::vector<int> shownHand(const phz::HandCardsLayout& hand);

    // The running table, or nullptr.
    static PHZGameScene* table();
    // The chi chooser while it offers a card, or nullptr.
    static phz::EatCardLv1* chooser();

private:
    // What the table asks of the own seat.
    enum class Asked { Nothing, Trustee, Chooser, Bar, Play };
    static Asked asked(PHZGameScene& scene);
    bool pressBar(phz::ActionOptions& bar);
    bool chooseTriple(phz::EatCardLv1& chooser);
    bool dragACard(phz::HandCardsLayout& hand);
    static bool playable(const std::vector<int>& hand, int value);
    void touch(const eng::Node& node);

    ScreenTouches screen_;
    std::function<void(const std::string&)> onDecision_;
    Asked asked_ = Asked::Nothing;
    double askedSince_ = 0;
    double nextTouch_ = 0;
    int touches_ = 0;
    int trusteeTaps_ = 0;
    std::size_t dragTry_ = 0;
    // The chooser offered no triple the shown hand can give: the bar's chi is passed over.
    bool skipChi_ = false;
    bool passPengs_ = false;
};

}  // namespace journey
