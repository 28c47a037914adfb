#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/ActionHandle.h"

namespace eng {
class Label;
}

namespace phz {

class DeskCard;
class PHZGameData;
class PHZSettlementData;
class SettlementCardBox;

// The round result over the table: every seat's cards with the winner's hu-xi, the fan-xing
// reveal, the pile and the xing marks, then the score cards, and six seconds after the reveal
// the question whether the room's final result is due. In a private room it offers the ready
// button with the countdown to the next round. Every delay is an action of the overlay, so
// removing it (the next round started) cancels whatever is still pending. The timings are
// fixed seconds, whatever the replay speed. While it stands it takes every touch meant for
// the table; a round it cannot show, and a result that stays after the final-result check and
// gets no ready button, offer a continue button, so the table is never blocked without a way on.
class PHZSettlement : public BaseNode {
public:
    static constexpr const char* CLS_NAME = "PHZSettlement";
    static constexpr float kPileFadeDelay = 0.48f;
    static constexpr float kPileFade = 0.36f;
    static constexpr float kHuMarkAt = 0.1f;
    static constexpr float kXingStep = 4.5f;
    static constexpr float kLastCardMove = 0.5f;
    static constexpr float kLabelAfterCard = 0.5f;
    static constexpr float kFrameDelay = 1.f / 5.5f;
    static constexpr int kFanXingFrames = 12;
    static constexpr float kMarksAfter = 1.f;
    static constexpr float kScoresAfter = 1.5f;
    static constexpr float kResultCheckAfter = 6.f;
    static constexpr float kCountdownInterval = 0.5f;
    static constexpr float kPileStep = 38.f;
    static constexpr float kPileRowStep = 43.f;
    static constexpr int kPileFirstRow = 20;
    static constexpr int kPileRow = 21;
    static constexpr float kPileBaseHeight = 100.f;
    static constexpr uint8_t kDimOpacity = 125;

    explicit PHZSettlement(std::shared_ptr<const PHZSettlementData> record);

    void onReady();

    // The neighbours of a turned xing card that count in the winner's cards.
    static std::vector<int> countedNeighbours(int card, int xingType);
    // Row and column (0-based) of pile card `number` (1-based).
    static std::pair<int, int> pileSlot(int number);

    int getWinViewId() const { return winViewId_; }
    SettlementCardBox* getCardBox(int viewId) const;
    const std::vector<DeskCard*>& getPileCards() const { return pileCards_; }
    bool isContinueShown() const;

protected:
    void onLoad() override;

private:
    void makeSwallowLayer();
    void makeCardBoxes(const PHZGameData& game);
    void fillIn(const PHZGameData& game);
    void fillBox(const Json& agent);
    void markHuCard();
    void revealFanXing(const Json& entries);
    void showXingEntry(const Json& entry, bool last, std::size_t index);
    void showXingLabel(const Json& entry);
    void continuation();
    void layoutPile();
    void markXing(const Json& entry);
    void showScores();
    void checkResult();
    bool willOfferReady() const;
    void armReady();
    void refreshCountdown();
    void showContinue();
    // Runs `fn` `seconds` from now as an action of the overlay; at once for 0 or less.
    void at(float seconds, std::function<void()> fn);
    eng::Node* node(const char* path) const;

    std::shared_ptr<const PHZSettlementData> record_;
    std::map<int, SettlementCardBox*> boxes_;
    std::vector<DeskCard*> pileCards_;
    int winViewId_ = -1;
    int xingType_ = 0;
    std::optional<eng::ActionHandle> countdown_;
};

}  // namespace phz
