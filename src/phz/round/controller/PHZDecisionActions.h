#pragma once

#include <string>
#include <vector>

#include "phz/rules/model/Decision.h"

namespace phz {

class PHZGameData;
class PHZPlayerData;

// What each made decision does when it is shown: it changes the player records and raises the game
// event the table views draw it by. It also keeps what the round's hu leaves for the result: the
// winner, the hu and fly types, and whether the round ended with no winner. A section of the round
// controller, which owns it. Main thread only.
class PHZDecisionActions {
public:
    explicit PHZDecisionActions(PHZGameData& game) : game_(game) {}
    PHZDecisionActions(const PHZDecisionActions&) = delete;
    PHZDecisionActions& operator=(const PHZDecisionActions&) = delete;

    // Shows one made decision; `isLast` for the last of its batch, which ends a hu.
    void onDoAction(const Decision& decision, bool isLast);

    void onMoCard(const Decision& decision, bool hideAni, bool lowerCount);
    void onDoPlayCard(const Decision& decision, bool hideAni);
    void onDangdiStart(const Decision& decision);
    void onNotifyDiscard(const Decision& decision);
    void onEatCard(const Decision& decision);
    void onPeng(const Decision& decision);
    void onKaiZhao(const Decision& decision);
    void onSaoAction(const Decision& decision);
    void onLongCardsToDesk(const Decision& decision);
    void onChongZhaoAction(const Decision& decision);
    void onActionHu(const Decision& decision, bool isLast);
    void onActionHuCard(const Decision& decision);
    void onDianPaoAction(const Decision& decision);
    void onHuangZhuang();
    void onDangdiEnd(const Decision& decision);

    static int getShowTypeByAction(int decisionType);

    // The round's outcome so far: the winner's guid ("-1" for none yet) and the fly type (-1).
    const std::string& getWinUid() const { return winUid_; }
    int getFlyType() const { return flyType_; }
    bool isHuangZhuang() const { return huangZhuang_; }
    // A hu is among the decisions being shown: from then on the draws of the others show open.
    void markHuComing() { huComing_ = true; }
    // The round's result is over: the winner, the hu's groups and the marks are forgotten.
    void clearRound();

private:
    int deskTripleHolding(const PHZPlayerData& player, int card) const;
    void raiseHu(PHZPlayerData* winner, int flyType, int cardId);

    PHZGameData& game_;
    std::string winUid_ = "-1";
    int huType_ = -1;
    int flyType_ = -1;
    int huCardVal_ = 0;
    std::vector<std::vector<int>> huCards_;
    bool huComing_ = false;
    bool huangZhuang_ = false;
};

}  // namespace phz
