#pragma once

#include <string>

#include "core/Json.h"

namespace eng {
class Node;
}

namespace phz {

class PHZGameController;

// The gold table's hooks: the start and end of a game reach the match area only through its
// events, and the game's final result opens the gold result panel. Sends nothing to the
// server. One instance for the run, in the game namespace. Main thread only.
class PHZRateController {
public:
    static constexpr const char* RESULT_PANEL = "phz.views.panel.func.rate.PHZRateResult";
    // The card-box popup that draws one recorded hand into a node of another screen.
    static constexpr const char* CARD_BOX = "phz.views.settlement.PHZResultCardBox";

    explicit PHZRateController(PHZGameController& game) : game_(game) {}

    // At a room init, on gold tables only.
    void openGameStart();
    void openGameCoin();
    // 2 s after a round result, on gold tables only.
    void onSettlment();
    // The game's final result: the push (with or without its `room`), the viewer and the fly
    // type are kept as the current result and handed to the gold result panel.
    void openRateResultView(const Json& push, int flyType);
    const Json& getResultData() const { return result_; }

    // The gold result panel's buttons and the table's rule button.
    void enterRateLobby();
    void nextRound();
    void openGoldRule();

    // The event record of a card-box request: its `data` is {data = JSON text of one recorded
    // hand, parent = the name path, from the running scene, of the node to draw into}. A text
    // that does not decode, or a parent that is not there, adds nothing.
    void onShowCardBox(const Json& event);

private:
    bool isRate() const;
    static eng::Node* findFromScenes(const std::string& path);

    PHZGameController& game_;
    Json result_;
};

}  // namespace phz
