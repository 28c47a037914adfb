#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

class TimerRoundConfigData;

// A marker of the round progress on the between-rounds result screen: a round marker (its label
// names the stage or the players who enter the round) or the trailing marker after it, either
// reached or not, and with or without the bouncing arrow.
class TimerMatchProgressNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_progressnode";
    static constexpr float TRAILING_DROP = 71;
    static constexpr float NO_ICON_DROP = 40;

    struct Flags {
        bool isLast = false;
        bool isShowbg = false;
        bool isShowArrow = false;
    };

    // `plan` is read at once; the node keeps only what it shows.
    TimerMatchProgressNode(const TimerRoundConfigData& plan, int roundIndex, Flags flags);

    // The label of a round: its stage name for the first and last stages, else how many players
    // enter it.
    static std::string roundLabel(const TimerRoundConfigData& plan, int roundIndex);
    void updateAll(Flags flags);
    int getCurIndex() const { return index_; }
    bool getIsLast() const { return isLast_; }

private:
    void placeArrow(bool shown);

    int index_;
    bool isLast_;
    eng::Vec2 arrowHome_;
};
