/*
 * Fills the three pages once on load; after that the tab buttons only switch which page is
 * visible. The room is looked up by its id on load and again for a share, so the panel keeps no
 * pointer to it between calls. Buttons are bound before that lookup, which lets the panel switch
 * tabs and close even when no room is found. The history page and the share both treat a best rank
 * of 0 or less as no record.
 */
#include "match/views/panel/timer/TimerSignUpDetailPanel.h"

#include "common/views/DisplayUtils.h"
#include "core/component/RichText.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/ui/ListView.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/base/MatchAwardData.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerSignUpDetailRewardItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

// Button and page names share an index, and a tab number from 1 to 3 reads entry tab - 1: tab 2 is
// ruleBtn with rulenode. Keep both arrays in the same order.
const char* const kTabs[] = {"rewardBtn", "ruleBtn", "recordBtn"};
const char* const kPages[] = {"rewardnode", "rulenode", "recordnode"};
constexpr eng::Color3B kHighlight{240, 167, 39};
constexpr eng::Color3B kPlain{115, 122, 168};
constexpr int kHistoryFont = 34;

// One piece of rich text as {str, color}, the shape handed to RichText::setStringByTable.
Json run(const std::string& text, eng::Color3B colour) {
    return {{"str", text}, {"color", {{"r", colour.r}, {"g", colour.g}, {"b", colour.b}}}};
}

}  // namespace

TimerSignUpDetailPanel::TimerSignUpDetailPanel(const Json& args)
    : BasePanel("TimerSignUpDetailPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, true)),
      matchRoomDataId_(Record::id(args, "matchRoomDataId")) {
    _hidePanelAni = true;
}

void TimerSignUpDetailPanel::registerClass() {
    // A repeated call leaves the first registration in place.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerSignUpDetailPanel>(args);
    });
}

// Null when there is no controller or it finds no room for the id, so callers check before use.
TimerMatchRoomData* TimerSignUpDetailPanel::room() const {
    const TimerMatchController* controller = TimerMatchController::find();
    return controller ? controller->getMatchInfoById(std::nullopt, matchRoomDataId_) : nullptr;
}

void TimerSignUpDetailPanel::onLoad() {
    initPanel();
}

void TimerSignUpDetailPanel::initPanel() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "closeBtn", [this] { destroy(); });
    // Each handler keeps its own copy of tab, since the loop variable is gone by the time of a
    // click.
    for (int tab = 1; tab <= 3; ++tab) MatchViewKit::onClick(root, kTabs[tab - 1], [this, tab] { onSelected(tab); });
    MatchViewKit::onClick(root, "recordnode/shareBtn", [this] { share(); });
    onSelected(1);
    TimerMatchRoomData* current = room();
    if (!current) return;
    MatchViewKit::setText(root, "title", current->getName());
    initRewards(*current);
    MatchViewKit::setText(root, "rulenode/lab", current->getMatchDetail());
    initHistory(*current);
}

void TimerSignUpDetailPanel::onSelected(int tab) {
    eng::Node* root = layout();
    // Both states of each button are set in one pass, so the previous tab needs no remembering. A
    // number outside 1 to 3 would hide all the pages.
    for (int i = 1; i <= 3; ++i) {
        eng::Node* button = MatchViewKit::find(root, kTabs[i - 1]);
        MatchViewKit::show(button, "click", i == tab);
        MatchViewKit::show(button, "noclick", i != tab);
        MatchViewKit::show(root, kPages[i - 1], i == tab);
    }
}

void TimerSignUpDetailPanel::initRewards(TimerMatchRoomData& room) {
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(layout(), "rewardnode/list"));
    if (!list) return;
    // Clearing first keeps a second fill from doubling the awards.
    list->removeAllItems();
    list->setItemsMargin(AWARD_GAP);
    for (const MatchAwardData* award : room.getRankAwards())
        list->pushBackCustomItem(std::make_unique<TimerSignUpDetailRewardItem>(*award));
}

Json TimerSignUpDetailPanel::historyRuns(int wins, int bestRank) {
    // With 2 wins the line reads 第2次夺得冠军, whatever bestRank is; with no win and best rank 5 it
    // reads 最佳战绩：第5名. Only the number is highlighted.
    if (wins > 0) return {run("第", kPlain), run(std::to_string(wins), kHighlight), run("次夺得冠军", kPlain)};
    return {run("最佳战绩：第", kPlain), run(std::to_string(bestRank), kHighlight), run("名", kPlain)};
}

void TimerSignUpDetailPanel::initHistory(const TimerMatchRoomData& room) {
    eng::Node* page = MatchViewKit::find(layout(), "recordnode");
    const TimerMatchRoomRecordData& history = room.getRecord();
    // The totals are written before the record check, so they are also filled for a player without
    // a best rank.
    MatchViewKit::setText(page, "gainlab", Record::asId(history.getTotalGainCash(), "0"));
    MatchViewKit::setText(page, "fincountlab", std::to_string(history.getReachFinalCount()));
    MatchViewKit::setText(page, "semifincountlab", std::to_string(history.getReachSecondStageCount()));
    const int best = history.getBestRank();
    MatchViewKit::show(page, "record", best > 0);
    MatchViewKit::show(page, "norecord", best <= 0);
    if (best <= 0) return;
    const int wins = history.getWinChampionshipCount();
    if (eng::Node* holder = MatchViewKit::find(page, "record/labnode")) {
        auto text = std::make_unique<RichText>(*eng::Director::getInstance(), eng::Size{350, 50}, kHistoryFont, kPlain);
        text->setHorizontalAlignment(eng::TextHAlignment::Center);
        text->setStringByTable(historyRuns(wins, best));
        holder->addChild(std::move(text), 0, "history");
    }
    // The place number and the plain icon are for a player who has not won yet; a champion gets
    // besticon instead.
    if (wins <= 0) MatchViewKit::setText(page, "record/rank", std::to_string(best));
    MatchViewKit::show(page, "record/rank", wins <= 0);
    MatchViewKit::setText(page, "record/timelab", TimeUtils::getServerTimeFormat(history.getBestRankDate()));
    MatchViewKit::show(page, "record/icon", wins <= 0);
    MatchViewKit::show(page, "record/besticon", wins > 0);
}

void TimerSignUpDetailPanel::share() {
    const TimerMatchRoomData* current = room();
    // A missing room counts as rank 0, so the check below covers both cases and current is not
    // null after it.
    const int best = current ? current->getRecord().getBestRank() : 0;
    if (best <= 0) {
        DisplayUtils::showToast(NOTHING_TO_SHARE);
        return;
    }
    const TimerMatchRoomRecordData& history = current->getRecord();
    const Json resultData{{"isshare", true},
                          {"rank", best},
                          {"matchRoomDataId", current->getMatchRoomDataId()},
                          {"awards", TimerMatchController::initRecordReward(history.getBestRankAward())},
                          {"time", history.getBestRankDate()}};
    // The event carries the player's result and the room's server data side by side.
    MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_SHARE,
                        {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_Timer},
                         {"data", {{"resultData", resultData}, {"matchRoomData", current->getServerData()}}}});
}
