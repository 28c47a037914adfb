/*
 * Presents one rank award and lets the player claim it. The constructor parses the award from the
 * arguments; onLoad then fills the title, the sentence about the place and the list of awards, and
 * wires the claim button. Item configurations arrive through a callback that updates the cells
 * present by then. The claimed flag links the claim to the closing: onDestroy returns the award to
 * the controller unless markClaimed was called before.
 */
#include "match/views/panel/rate/RankShowRewardPanel.h"

#include <algorithm>

#include "common/controller/ItemController.h"
#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Sprite.h"
#include "lobby/config/LobbyResConfig.h"
#include "match/config/MatchEnums.h"
#include "match/config/ResConfig.h"
#include "match/controller/RateMatchController.h"
#include "match/model/base/MatchFields.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RankShowRewardItem.h"
#include "record/Record.h"

namespace {

const eng::Color3B kBase{144, 71, 37};
const eng::Color3B kPlace{255, 66, 0};
constexpr int kFontSize = 28;
const eng::Size kTextSize{800, 36};

}  // namespace

RankShowRewardPanel::RankShowRewardPanel(const Json& args)
    : BasePanel("RankShowRewardPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      award_(Record::field(args, "award")) {}

void RankShowRewardPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RankShowRewardPanel>(args);
    });
}

// Centres the columns by the number of awards, capped at one full row. Two awards leave (900 -
// 400) / 2 = 250 at the left, so their centres are at 350 and 550. With four or more the margin is
// 50 and the centres run from 150 to 750; a fifth award takes column 1 at 150.
float RankShowRewardPanel::itemX(std::size_t awards, int column) {
    const float shown = static_cast<float>(std::min<std::size_t>(awards, PER_ROW));
    return (LIST_WIDTH - CELL_WIDTH * shown) / 2 + static_cast<float>(column - 1) * CELL_WIDTH + CELL_WIDTH / 2;
}

void RankShowRewardPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* title = dynamic_cast<eng::Sprite*>(root->getChildByName("title"))) {
        const std::string path = std::string(match::ResConfig::MATCH_RES_ROOT) + "rateRank/rank_reward_" +
                                 std::to_string(award_.getRankType()) + ".png";
        // The layout's own title picture stays when no frame is loaded for this rank type.
        if (auto frame = ResManager::getInstance().loadFrame(path)) title->setSpriteFrame(std::move(frame));
    }
    showText();
    showAwards();
    MatchViewKit::setText(root, "debug", award_.getRankAwardId());
    // The tap only sends the claim and leaves the panel open. On success markClaimed has to be
    // called before the panel is closed, or the award is queued again.
    MatchViewKit::onClick(root, "btn_ok", [this] {
        if (RateMatchController* c = RateMatchController::find()) c->sendGetRankReward(award_);
    });
}

void RankShowRewardPanel::showText() {
    eng::Node* holder = MatchViewKit::find(layout(), "rich");
    if (!holder) return;
    // A game without a name of its own is shown by its key.
    const std::string game = MatchEnums::MatchGameName(award_.getGame()).value_or(award_.getGame());
    const bool day = award_.getRankType() == MatchEnums::RateRankType::DAY;
    const Json place{{"str", std::to_string(award_.getRank())},
                     {"color", {{"r", kPlace.r}, {"g", kPlace.g}, {"b", kPlace.b}}}};
    Json runs = Json::array();
    // The literals are wrapped in std::string because a braced list in a range-for needs one
    // element type. These runs carry no colour, unlike the place, and kBase is handed to richText
    // as the base colour.
    for (const std::string& text :
         {game, award_.getTimeDesc(), std::string("的"), std::string(day ? "日榜：" : "总榜："), std::string("第")})
        runs.push_back({{"str", text}});
    runs.push_back(place);
    runs.push_back({{"str", "名"}});
    MatchViewKit::richText(*holder, kTextSize, kFontSize, LobbyResConfig::LOBBY_BOLD_FONT, eng::TextHAlignment::Left,
                           runs, kBase);
}

void RankShowRewardPanel::showAwards() {
    eng::Node* holder = MatchViewKit::find(layout(), "list");
    if (!holder) return;
    const Json& awards = award_.getAwards();
    auto list = std::make_unique<AsynListView>(eng::Size{LIST_WIDTH, LIST_HEIGHT});
    list->setItemSize({LIST_WIDTH, CELL_HEIGHT});
    list->setRowCount(PER_ROW);
    list->setDirection(AsynListView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setCreateItemFunc([](const Json&, int) { return std::make_unique<RankShowRewardItem>(); });
    const std::size_t count = awards.size();
    // The add function captures the count, not the panel, since itemX is static and needs only the
    // count and the column.
    list->setItemAddFunc([count](eng::Node& item, const Json& entry, int, int column) {
        static_cast<RankShowRewardItem&>(item).updateData(entry);
        item.setPosition(itemX(count, column), CELL_HEIGHT / 2);
    });
    list_ = &static_cast<AsynListView&>(holder->addChild(std::move(list), 0, "listView"));
    // The data goes in last, once the cell size, the row count and both cell functions are set.
    list_->resetData(awards);
    std::vector<int> ids;
    // One id per award, in award order and with duplicates kept, so that position i in ids matches
    // data index i + 1 below.
    for (const Json& a : awards) ids.push_back(MatchFields::integer(a, "itemId", -1));
    // A late answer finds the panel gone through its checked reference.
    ItemController::getInstance().getItemConfigWithCallBack(ids, [ref = getRef(), ids](const Json&) {
        auto* panel = static_cast<RankShowRewardPanel*>(ref.get());
        if (!panel || !panel->list_) return;
        // Data indexes count from 1. An index that yields no cell is skipped; a cell filled later
        // reads the configuration itself in updateData.
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (auto* item =
                    dynamic_cast<RankShowRewardItem*>(panel->list_->getItemByDataIndex(static_cast<int>(i) + 1)))
                item->showConfig(ids[i]);
    });
}

void RankShowRewardPanel::onDestroy() {
    // award_ is still whole here, so it can be handed back just as it was shown.
    if (claimed_) return;
    // Closed unclaimed (the back key): the award waits at the front of the queue again.
    if (RateMatchController* c = RateMatchController::find()) c->requeueAward(award_);
}
