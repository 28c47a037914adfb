#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDispatcher.h"

namespace phz {

class HandCard;
class PHZCardSetData;

// The own hand at the bottom of the table: up to nine columns of overlapping cards drawn from
// the hand model, which owns the arrangement. The player drags a card into another column (a
// local rearrangement) or, on the own turn, above the middle of the screen to play it.
// Card views are interchangeable: every layout pass gives each card the model's value at its
// column and row. Main thread only.
class HandCardsLayout : public eng::Node {
public:
    static constexpr const char* HANCARD_EVENT = "HANCARD_EVENT";
    static constexpr float kStep = 90.f;
    static constexpr float kHalfStep = 45.f;
    static constexpr int kMaxColumns = 9;
    static constexpr int kMaxInColumn = 4;
    static constexpr size_t kPoolSize = 30;
    static constexpr int kTouchCardOrder = 99;
    static constexpr float kBelowBottom = 10.f;
    static constexpr float kLayoutTime = 0.2f;
    static constexpr float kMoveTime = 0.1f;
    static constexpr float kPlayTime = 0.1f;
    static constexpr float kFlyTime = 0.2f;
    static constexpr float kCloseGapTime = 0.1f;
    static constexpr float kHuDelay = 0.2f;
    static constexpr int kDangdiDefault = 20;

    // Where the model comes from: the own player's hand of the game record, or what a test holds.
    using ModelSource = std::function<PHZCardSetData*()>;

    HandCardsLayout();
    ~HandCardsLayout() override;

    void setModelSource(ModelSource source) { source_ = std::move(source); }

    // Builds the hand from the model, with the deal animation or without.
    void createCards(bool withDeal);
    void clearCards();
    void markTingCard();
    void lihgtTingCard(bool on);
    void setEnablePlayCard(bool on) { enablePlayCard_ = on; }
    bool isPlayEnabled() const { return enablePlayCard_; }
    void setEnableTouchCard(bool on) { enableTouch_ = on; }
    void disableTouchCard();
    // The confirmed play of `value`: its card flies to `world` and fades, then `done` runs.
    void playCard(int value, eng::Vec2 world, std::function<void()> done);
    // Takes the ting marks off: the model's ting map is cleared, the light goes off and the
    // cards lose their tags and grey where they stand, without a sync, so a card still flying
    // out of the hand is left alone.
    void unMarkTingCard();
    // Takes those cards out of the hand; they fly to `world`, then the rest closes up.
    void handCardsFlyToPos(const std::vector<int>& values, eng::Vec2 world);
    // Shows the own winning card joining the hand; gives the world point the large card flies to.
    eng::Vec2 huCardAction(int value, float delay = kHuDelay);
    void maskHuCard(int value);
    // The dealer's extra card, already in the model at column `x`, row `y`, added hidden; gives
    // the world point the large card flies to. Dragging stays off until dangdiDone.
    eng::Vec2 createDangdiCard(std::optional<int> card, int x, int y);
    void dangdiDone();
    // Moves a card to view column `target` (0: a new column in front); false when refused.
    bool moveCardToGroup(HandCard* card, int target);
    // The drop column for x in the hand's space.
    int getSwitchIndex(float x) const;

    // The position of a card of column c (from 1) at row r of a column of m cards.
    static eng::Vec2 cardPosition(int columns, int c, int r, int m);
    static int cardOrder(int c, int r) { return 10 * c + r; }
    static int tingStatusOfWeight(int weight);

    const std::vector<std::vector<HandCard*>>& getCardSet() const { return cardSet_; }
    HandCard* getTouchCard() const { return touchCard_; }
    HandCard* getSelCard() const;
    size_t poolSize() const { return pool_.size(); }
    float getMinWidth() const { return minWidth_; }
    float getMaxWidth() const { return maxWidth_; }
    bool isTouchEnabled() const { return enableTouch_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    PHZCardSetData* model() const { return source_ ? source_() : nullptr; }
    double timeScale() const;
    void buildRoot();
    HandCard* takeCard(int value);
    void giveBack(HandCard* card);
    void updateCardSet();
    void updateCardsPos(std::optional<float> animated = std::nullopt);
    void placeCard(HandCard& card, int c, int r, int m, int columns, std::optional<float> animated);
    void markTing(HandCard& card, int value);
    void clearRemoveCard();
    void removeEmptyColumns();
    void startDeal(int columns);
    void finishDeal();
    void followMove(HandCard* card, int own, int target);
    void onEventUpdateCard(bool force);
    void closeUpAfterFlight();
    std::vector<HandCard*> shownCardsOf(const std::vector<int>& values) const;
    // A delayed step of the view: cancelled when the view goes.
    void after(float seconds, std::function<void(HandCardsLayout&)> step);

    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void onTouchCancelled(const eng::Touch& touch);
    HandCard* hitCard(eng::Vec2 world) const;
    bool aboveLine(eng::Vec2 world) const;
    void followFinger(eng::Vec2 world);
    void endTouchPanel();
    void putDragBack();
    HandCard* focused() const;

    ModelSource source_;
    eng::Node* root_ = nullptr;
    HandCard* touchCard_ = nullptr;
    std::vector<std::vector<HandCard*>> cardSet_;
    std::vector<std::unique_ptr<eng::Node>> pool_;
    std::optional<eng::TouchDispatcher::ListenerId> listener_;
    eng::NodeRef focus_;
    eng::NodeRef selCard_;
    bool isTingLight_ = false;
    bool enableTouch_ = false;
    bool enablePlayCard_ = false;
    bool releasePlayCard_ = false;
    bool built_ = false;
    float minWidth_ = 0;
    float maxWidth_ = 0;
};

}  // namespace phz
