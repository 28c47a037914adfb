/*
 * Shows a short notice of the coming round and closes itself. The panel keeps its arguments until
 * onLoad(), which turns the round record into two lines of text, plays a grow-and-shrink animation
 * and sets a separate timer to destroy the panel.
 */
#include "match/views/panel/timer/TimerMatchStartTipPanel.h"

#include <memory>

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "match/config/MatchEnums.h"
#include "match/model/timer/TimerRoundConfigItemData.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

TimerMatchStartTipPanel::TimerMatchStartTipPanel(const Json& args)
    : BasePanel("TimerMatchStartTipPanel",
                MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, true, false)),
      args_(args) {}

void TimerMatchStartTipPanel::registerClass() {
    // A repeated call returns here, so the factory is registered once.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchStartTipPanel>(args);
    });
}

std::string TimerMatchStartTipPanel::stageText(int stage) {
    namespace S = MatchEnums::roundStage;
    if (stage == S::PREMATCH) return "预赛";
    if (stage == S::MIDMATCH) return "复赛";
    if (stage == S::FINALMATCH) return "决赛";
    return {};
}

// For LIMITSCORE, index 2 and hands 8 give "第2轮  定局积分 打8局"; QUICK ignores hands. Another type
// gives no value, so the caller leaves the label alone, whereas stageText() returns an empty
// string for a stage it doesn't know.
std::optional<std::string> TimerMatchStartTipPanel::roundText(int type, int index, int hands) {
    namespace T = MatchEnums::roundType;
    if (type == T::LIMITSCORE) return "第" + std::to_string(index) + "轮  定局积分 打" + std::to_string(hands) + "局";
    if (type == T::QUICK) return "第" + std::to_string(index) + "轮  打立出局";
    return std::nullopt;
}

void TimerMatchStartTipPanel::onLoad() {
    eng::Node* holder = MatchViewKit::find(layout(), "labnode");
    const Json& record = Record::object(args_, "item");
    if (!record.empty()) {
        const TimerRoundConfigItemData item(std::make_shared<const Json>(record), Record::integer(args_, "index", 1));
        if (const std::optional<int> stage = item.getStage()) MatchViewKit::setText(holder, "lab", stageText(*stage));
        // A missing type is read as 0 and a missing number of hands as 0.
        if (const auto line = roundText(item.getType().value_or(0), item.getCurIndex(), item.getAllRound().value_or(0)))
            MatchViewKit::setText(holder, "lab2", *line);
    }
    if (holder) {
        // Starts at scale 0 so that the text is hidden for the first 0.17 seconds. It then grows
        // for 0.08, stays for 1.5 and shrinks for 0.15, 1.9 seconds in all.
        holder->setScale(0);
        holder->runAction(
            eng::Sequence::create(std::make_unique<eng::DelayTime>(0.17f), std::make_unique<eng::ScaleTo>(0.08f, 1.f),
                                  std::make_unique<eng::DelayTime>(1.5f), std::make_unique<eng::ScaleTo>(0.15f, 0.f)));
    }
    // The timer runs on the panel, not on the label node, so the notice also closes when the
    // layout has no "labnode".
    NodeEx::performWithDelay(
        *this, [this] { destroy(); }, SHOW_SECONDS);
}
