/*
 * Shows a promotion state and can be fed again through updateInfo as that state changes.
 * updateInfo sets the table count and the tip from the status, then showNumbers picks the overall
 * rank or the rank at the table, depending on the round's plan. Only sawSuccess_ carries over from
 * one update to the next.
 */
#include "match/views/panel/timer/TimerMatchPromotoNode.h"

#include <memory>

#include "engine/draw/Label.h"
#include "match/config/MatchEnums.h"
#include "match/model/timer/TimerRoundConfigData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/TimerTipCycle.h"
#include "record/Record.h"

namespace R = MatchEnums::timerResultStatus;

TimerMatchPromotoNode::TimerMatchPromotoNode(const Json& state)
    : BaseNode("TimerMatchPromotoNode", MatchViewKit::layoutPath(LAYOUT)) {
    updateInfo(state);
}

void TimerMatchPromotoNode::updateInfo(const Json& state) {
    eng::Node* root = layout();
    const int status = Record::integer(state, "state");
    // Once set it stays set, so a later AWAIT does not hide "lab2" again. It has to be updated
    // before showNumbers reads it.
    sawSuccess_ = sawSuccess_ || status == R::SUCCESS;
    MatchViewKit::show(root, "desknum", status == R::AWAIT);
    if (status == R::AWAIT)
        MatchViewKit::setText(root, "desknum", "剩余：" + Record::id(state, "leftRoomCount", "0") + "桌");
    MatchViewKit::show(root, "tips", true);
    // Every status other than AWAIT gets the success tip.
    TimerTipCycle::run(*this, MatchViewKit::label(root, "tips"), status == R::AWAIT ? AWAIT_TIP : SUCCESS_TIP, 3, 1);
    showNumbers(state);
}

void TimerMatchPromotoNode::showNumbers(const Json& state) {
    eng::Node* root = layout();
    // The plan holds its own copy of the round list and lives to the end of this method, as long
    // as `item` is in use.
    const TimerRoundConfigData plan(std::make_shared<const Json>(Record::object(state, "roundConfigs")));
    const TimerRoundConfigItemData* item = plan.getRoundConfigByIndex(Record::integer(state, "round"));
    eng::Node* cur = MatchViewKit::find(root, "curnum");
    eng::Node* all = MatchViewKit::find(root, "allnum");
    // An unknown round is treated like one ranked over the whole match: rank 5 of 48 players reads
    // "5" and "/48", with no captions and no gap.
    if (!item || !item->isRankTableNext()) {
        MatchViewKit::setText(root, "curnum", Record::id(state, "rank"));
        MatchViewKit::setText(root, "allnum", "/" + Record::id(state, "playerCount"));
        MatchViewKit::show(root, "lab1", false);
        MatchViewKit::show(root, "lab2", false);
        MatchViewKit::sideBySide({cur, all}, 0);
        return;
    }
    // When the state has no table rank, the label keeps its earlier text while the total is still
    // written.
    if (Record::find(state, "rankAtTable")) MatchViewKit::setText(root, "curnum", Record::id(state, "rankAtTable"));
    MatchViewKit::setText(root, "allnum", "/" + Record::id(state, "maxDeskPlayers"));
    MatchViewKit::show(root, "lab1", true);
    MatchViewKit::show(root, "lab2", sawSuccess_);
    MatchViewKit::sideBySide({MatchViewKit::find(root, "lab1"), cur, all, MatchViewKit::find(root, "lab2")},
                             CAPTION_GAP);
}
