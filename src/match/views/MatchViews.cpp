/*
 * Puts the match panels within reach of the panel manager, which can then build them by module
 * path. The one function runs the static registerClass of the rate, timer and task panels in turn;
 * it constructs no panel itself. In the two rank reward panels, registerClass hands
 * createPanelClass a factory under MODULE_PATH, and that factory makes the panel from its Json
 * arguments when it is called.
 */
#include "match/views/MatchViews.h"

#include "match/views/panel/rate/RankRewardInfoPanel.h"
#include "match/views/panel/rate/RankShowRewardPanel.h"
#include "match/views/panel/rate/RateMatchPanel.h"
#include "match/views/panel/rate/RateMatchRulePanel.h"
#include "match/views/panel/rate/RateMatchSignUpCostPanel.h"
#include "match/views/panel/rate/RateMatchWaitPanel.h"
#include "match/views/panel/rate/RateRankPanel.h"
#include "match/views/panel/rate/RateRankRecordPanel.h"
#include "match/views/panel/rate/RateRecommandPanel.h"
#include "match/views/panel/rate/RuleMatchStartPanel.h"
#include "match/views/panel/task/TaskFinishPanel.h"
#include "match/views/panel/task/TaskPanel.h"
#include "match/views/panel/timer/TimerMatchAwaitPanel.h"
#include "match/views/panel/timer/TimerMatchCostHelpPanel.h"
#include "match/views/panel/timer/TimerMatchMsgBoxPanel.h"
#include "match/views/panel/timer/TimerMatchNoticeInGamePanel.h"
#include "match/views/panel/timer/TimerMatchNoticeInfreePanel.h"
#include "match/views/panel/timer/TimerMatchPanel.h"
#include "match/views/panel/timer/TimerMatchRecordPanel.h"
#include "match/views/panel/timer/TimerMatchResultPanel.h"
#include "match/views/panel/timer/TimerMatchStartTipPanel.h"
#include "match/views/panel/timer/TimerSignUpDetailPanel.h"
#include "match/views/panel/timer/TimerSignUpPanel.h"

void match::registerViews() {
    RateMatchPanel::registerClass();
    RateMatchWaitPanel::registerClass();
    RateRecommandPanel::registerClass();
    RateMatchRulePanel::registerClass();
    RateMatchSignUpCostPanel::registerClass();
    RuleMatchStartPanel::registerClass();
    TimerMatchPanel::registerClass();
    TimerSignUpPanel::registerClass();
    TimerMatchCostHelpPanel::registerClass();
    TimerSignUpDetailPanel::registerClass();
    TimerMatchMsgBoxPanel::registerClass();
    TimerMatchAwaitPanel::registerClass();
    TimerMatchNoticeInGamePanel::registerClass();
    TimerMatchNoticeInfreePanel::registerClass();
    TimerMatchStartTipPanel::registerClass();
    TimerMatchResultPanel::registerClass();
    TimerMatchRecordPanel::registerClass();
    RateRankPanel::registerClass();
    // This panel and the next ask ViewRegistry for their path first and return if it is there, so
    // calling this function again leaves their first factory in place.
    RankRewardInfoPanel::registerClass();
    RankShowRewardPanel::registerClass();
    RateRankRecordPanel::registerClass();
    // The namespace is spelled out for these two; the names above go through ordinary lookup,
    // which tries match first and then the global scope.
    match::TaskPanel::registerClass();
    match::TaskFinishPanel::registerClass();
}
