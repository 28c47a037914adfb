/*
 * Shows the rated leader board for one game and one period, held in game_ and rankType_. A tab tap
 * changes one of them, repaints the tabs at once and asks the controller for that board; the rows
 * and the player's own figures change only when the update event arrives and refresh reads the
 * controller's current board. That board has the last word: its game and period overwrite the
 * tapped ones. The setup steps in onLoad must come before the first refresh, which uses the list
 * and the active tabs they prepare.
 */
#include "match/views/panel/rate/RateRankPanel.h"

#include <vector>

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/LoginController.h"
#include "common/controller/MiniGameController.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "config/PlatformSettings.h"
#include "core/component/AsynListView.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/AdaptiveUtil.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/common/LobbyHead.h"
#include "match/config/MatchEnums.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateRankData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RateRankItem.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "RateRankPanel";
namespace T = MatchEnums::RateRankType;
const eng::Color3B kPlain{255, 255, 255};
// Picks the figures out of the info line; the words around them use kPlain.
const eng::Color3B kNumber{238, 184, 53};
constexpr int kInfoFontSize = 23;
const eng::Size kInfoSize{1000, 54};

// Builds layout node names such as "tab_3". The period tabs pass their RateRankType value as the
// number, so those values are tied to the node names.
std::string tabNode(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

// A missing period and an explicit 0 both mean the day board. The game may come under "game" or,
// when that is empty, under "gameKey".
RateRankPanel::RateRankPanel(const Json& args)
    : BasePanel("RateRankPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_1, false)),
      game_(Record::text(args, "game")),
      rankType_(Record::integer(args, "rankType", T::DAY)) {
    if (rankType_ == 0) rankType_ = T::DAY;
    if (game_.empty()) game_ = Record::text(args, "gameKey");
}

void RateRankPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateRankPanel>(args);
    });
}

// Tabs count from 1, so slot 0 is only filler; a tab out of range gives empty text. The order here
// has to match the "tab_<n>" nodes of the layout, and GAME_TABS must not exceed the last index, 4.
std::string RateRankPanel::tabGame(int tab) {
    namespace G = MatchEnums::MatchGame;
    static const char* const games[] = {"", G::PHZ, G::MJ, G::PDK, G::QNMJ};
    return tab >= 1 && tab <= GAME_TABS ? games[tab] : "";
}

// Walks up from the node and puts each parent's name in front, stopping below the running scene,
// whose own name is left out: c in b in a gives "a/b/c".
std::string RateRankPanel::pathFromScene(const eng::Node& node) {
    const eng::Node* scene = eng::Director::getInstance()->getRunningScene();
    std::string path;
    for (const eng::Node* at = &node; at && at != scene; at = at->getParent())
        path = path.empty() ? at->getName() : at->getName() + "/" + path;
    return path;
}

void RateRankPanel::onLoad() {
    if (eng::Node* root = layout()) {
        // The best hand's holder is found by its path, so every step of it has a name.
        if (root->getName().empty()) root->setName("layout");
        auto back = ResManager::getInstance().loadSprite(BACKGROUND);
        eng::Node& added = addChild(std::move(back), -1, "rateBg");
        AdaptiveUtil::adaptFillIpad(&added);
    }
    initSelf();
    initButtons();
    initTypeTabs();
    initGameTabs();
    // Registered before the refresh below, which covers a board that was already there when the
    // panel opened; later boards come through this event.
    EventUtils::registeEventListener(kTag, MatchEventConfig::RATE_RANK_DATE_UPDATE, [this](Json&) {
        const RateMatchController* controller = RateMatchController::find();
        refresh(controller ? controller->getCurrentBoard() : nullptr);
    });
    const RateMatchController* controller = RateMatchController::find();
    refresh(controller ? controller->getCurrentBoard() : nullptr);
}

void RateRankPanel::onDestroy() {
    EventUtils::removeAllListeners(kTag);
}

// Fills only what comes from the logged-in user and does not depend on a board; score, place and
// the rest follow in updateOwn.
void RateRankPanel::initSelf() {
    eng::Node* self = MatchViewKit::find(layout(), "selfInfo");
    const UserData* user = LoginController::getInstance().getCurUser();
    if (!self || !user) return;
    if (eng::Node* head = self->getChildByName("head"))
        LobbyHead::fill(*head, user->getHead().value_or(""), user->getHeadFrame().value_or(""), HEAD_SIZE, FRAME_SIZE);
    MatchViewKit::setText(self, "name", user->getName());
    MatchViewKit::setText(self, "location", user->getLocationDesc());
}

void RateRankPanel::initButtons() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "topLeft/back", [this] { destroy(); });
    MatchViewKit::show(root, "topLeft/help", FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::HELP_URL));
    MatchViewKit::onClick(root, "topLeft/help",
                          [] { DisplayUtils::openRnWebview(std::string(kCustomerSettings.adminWebHost) + HELP_PATH); });
    // This tap and the refresh one read game_ and rankType_ when they happen, so they apply to the
    // tab chosen by then.
    MatchViewKit::onClick(root, "topRight/btn_history", [this] {
        if (RateMatchController* c = RateMatchController::find()) c->sendGetHistory(game_);
    });
    MatchViewKit::onClick(root, "topRight/btn_fresh", [this] {
        if (RateMatchController* c = RateMatchController::find()) c->requestEnterRank(game_, rankType_, true);
    });
    MatchViewKit::onClick(root, "topRight/btn_reward", [] {
        RateMatchController* c = RateMatchController::find();
        // The reward panel is filled from the board, so the tap does nothing until one is there.
        if (c && c->getCurrentBoard()) c->openRewardInfoPanel(*c->getCurrentBoard());
    });
    if (eng::Node* holder = MatchViewKit::find(root, "list")) {
        auto list = std::make_unique<AsynListView>(eng::Size{LIST_WIDTH, LIST_HEIGHT});
        list->setItemSize({RateRankItem::WIDTH, RateRankItem::HEIGHT});
        list->setDirection(AsynListView::Direction::VERTICAL);
        list->setCreateItemFunc([](const Json&, int) { return std::make_unique<RateRankItem>(); });
        list->setItemAddFunc([](eng::Node& item, const Json& entry, int index, int) {
            // The cast holds because the create function above makes nothing but RateRankItem. The
            // entry is parsed into a temporary that lives just for this call.
            static_cast<RateRankItem&>(item).updateData(RateRankPlayerData(entry), index);
            item.setPosition(LIST_WIDTH / 2, RateRankItem::HEIGHT / 2);
        });
        // The holder owns the list; list_ only points at it and stays null when the layout has no
        // "list" node, which updateList checks.
        list_ = &static_cast<AsynListView&>(holder->addChild(std::move(list), 0, "listView"));
    }
}

void RateRankPanel::ask(const std::string& game, int rankType) {
    if (RateMatchController* c = RateMatchController::find()) c->requestEnterRank(game, rankType);
}

void RateRankPanel::initTypeTabs() {
    for (const int type : {T::DAY, T::TOTAL}) {
        MatchViewKit::onClick(layout(), tabNode("rank_", type), [this, type] {
            // A tap on the current period sends no new request.
            if (type == rankType_) return;
            rankType_ = type;
            updateTypeTabs();
            ask(game_, rankType_);
        });
    }
}

// Hides all game tabs, notes which games are active and moves those to the front; updateGameTabs
// shows them later. It is meant to run once per panel, since a second run would take the moved
// positions for the layout's own.
void RateRankPanel::initGameTabs() {
    eng::Node* root = layout();
    const Json tags = MiniGameController::getInstance().getActiveRateTagsMap();
    std::vector<eng::Vec2> tabPlaces, selPlaces;
    std::vector<int> shown;
    for (int n = 1; n <= GAME_TABS; ++n) {
        if (eng::Node* tab = MatchViewKit::find(root, tabNode("tab_", n))) {
            MatchViewKit::onClick(root, tabNode("tab_", n), [this, n] {
                if (tabGame(n) == game_) return;
                game_ = tabGame(n);
                updateGameTabs();
                ask(game_, rankType_);
            });
            // Places are collected before any tab is moved, and separately for the plain and the
            // selected nodes, so each kind keeps its own spots.
            tabPlaces.push_back(tab->getPosition());
            tab->setVisible(false);
        }
        if (eng::Node* sel = MatchViewKit::find(root, tabNode("tab_sel_", n))) {
            selPlaces.push_back(sel->getPosition());
            sel->setVisible(false);
        }
        // Only the presence of the game's key counts, not the value under it.
        active_[n] = tags.is_object() && tags.contains(tabGame(n));
        if (active_[n]) shown.push_back(n);
    }
    // The active tabs stand packed to the front.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (eng::Node* tab = MatchViewKit::find(root, tabNode("tab_", shown[k])); tab && k < tabPlaces.size())
            tab->setPosition(tabPlaces[k]);
        if (eng::Node* sel = MatchViewKit::find(root, tabNode("tab_sel_", shown[k])); sel && k < selPlaces.size())
            sel->setPosition(selPlaces[k]);
    }
}

// Without a board only the tabs are repainted and the rest keeps its content. With one, its period
// and game are taken over first, because updateOwn and updateInfo choose their wording by
// rankType_; a period of 0 or an empty game leaves the present choice.
void RateRankPanel::refresh(const RateRankData* board) {
    if (board) {
        if (board->getRankType() != 0) rankType_ = board->getRankType();
        if (!board->getGame().empty()) game_ = board->getGame();
        updateList(*board);
        updateOwn(*board);
        updateInfo(*board);
    }
    updateTypeTabs();
    updateGameTabs();
}

void RateRankPanel::updateList(const RateRankData& board) {
    const bool over = board.isRankOver();
    // One branch yields a temporary; binding it to a const reference keeps it alive until the
    // function ends.
    const Json& rows = over ? Json::array() : board.getRankInfos();
    if (list_) list_->resetData(rows.is_array() ? rows : Json::array());
    // The two notices exclude each other: an ended ranking shows "noActive" over an empty list, a
    // running one without entries shows "noItems".
    MatchViewKit::show(layout(), "noItems", !over && board.getRankList().empty());
    MatchViewKit::show(layout(), "noActive", over);
}

void RateRankPanel::updateOwn(const RateRankData& board) {
    eng::Node* self = MatchViewKit::find(layout(), "selfInfo");
    if (!self) return;
    // Null when the board has no entry for the player; each field below then falls back to "0",
    // "无" or empty text.
    const RateRankPlayerData* mine = board.getMyRankInfo();
    const int place = mine ? mine->getRank() : 0;
    MatchViewKit::setText(self, "score", mine ? std::to_string(mine->getScore()) : "0");
    // A place of 0 or less means unranked, so 0 shows "无" and 12 shows "12".
    MatchViewKit::setText(self, "rank", place > 0 ? std::to_string(place) : "无");
    MatchViewKit::setText(self, "game", mine ? mine->getRoomName() : "");
    MatchViewKit::setText(self, "time", mine ? mine->getBestTimeDesc() : "");
    MatchViewKit::setText(self, "maxScore", mine ? std::to_string(mine->getBestScore()) : "0");
    MatchViewKit::setText(self, "gameCount", mine ? std::to_string(mine->getGameCount()) : "0");
    const bool day = rankType_ == T::DAY;
    MatchViewKit::setText(self, "txt_3", day ? "今日游戏局数：" : "总榜游戏局数：");
    MatchViewKit::setText(self, "txt_4", day ? "今日最高得分：" : "总榜最高得分：");
    showBestHand(board);
}

void RateRankPanel::showBestHand(const RateRankData& board) {
    eng::Node* container = MatchViewKit::find(layout(), "selfInfo/container");
    if (!container) return;
    // Cleared before the entry is checked, so the hand of the previous board does not stay when
    // the new one has none.
    container->removeAllChildren();
    const RateRankPlayerData* mine = board.getMyRankInfo();
    if (!mine) return;
    const std::string hand = mine->getBestCardInfo().value_or("");
    // The game that owns the board draws its hand into the holder, named by its path.
    const std::string parent = pathFromScene(*container);
    // Taken from the board, not from game_, so the hand goes to the game it belongs to. A game
    // other than the three below raises no event and leaves the holder empty.
    const std::string game = board.getGame();
    if (game == MatchEnums::MatchGame::PHZ)
        MatchViewKit::raise("PHZ_EVENT_SHOW_CARDBOX", {{"data", hand}, {"parent", parent}});
    else if (game == MatchEnums::MatchGame::PDK)
        MatchViewKit::raise("PDK_GET_CARDSNODE", {{"data", hand}, {"parent", parent}});
    else if (game == MatchEnums::MatchGame::MJ)
        MatchViewKit::raise("MJ_EVENT_SHOW_RANK_CARDINFO", {{"cardInfo", hand}, {"parent", parent}});
}

void RateRankPanel::updateInfo(const RateRankData& board) {
    if (eng::Node* holder = MatchViewKit::find(layout(), "rich")) {
        const bool day = rankType_ == T::DAY;
        // Makes one piece of the rich text: its string and its colour split into r, g and b.
        const auto run = [](const std::string& text, const eng::Color3B& c) {
            return Json{{"str", text}, {"color", {{"r", c.r}, {"g", c.g}, {"b", c.b}}}};
        };
        // Five runs form one sentence: with 100 places and a minimum of 10 games the day board
        // reads "前100名才可上榜，日游戏局数至少达到10局才可参与排行".
        MatchViewKit::richText(
            *holder, kInfoSize, kInfoFontSize, "", eng::TextHAlignment::Center,
            Json::array({run("前", kPlain), run(std::to_string(board.getRankNum()), kNumber),
                         run(day ? "名才可上榜，日游戏局数至少达到" : "名才可上榜，活动期间游戏局数至少达到", kPlain),
                         run(std::to_string(board.getMinGameCount()), kNumber), run("局才可参与排行", kPlain)}));
    }
    MatchViewKit::setText(layout(), "active_txt", "活动时间：" + board.getActiveTimeDesc());
}

// Each period has a plain and a selected node in the layout; showing one and hiding the other by
// the same comparison keeps them from appearing together.
void RateRankPanel::updateTypeTabs() {
    for (const int type : {T::DAY, T::TOTAL}) {
        MatchViewKit::show(layout(), tabNode("rank_", type), type != rankType_);
        MatchViewKit::show(layout(), tabNode("rank_sel_", type), type == rankType_);
    }
}

// Works in two passes because the first must settle, over all tabs, whether the current game has a
// selected node at all; if not, the second hides every game tab. The name "mahjong" also counts as
// tab 2.
void RateRankPanel::updateGameTabs() {
    eng::Node* root = layout();
    bool selected = false;
    for (int n = 1; n <= GAME_TABS; ++n) {
        const bool current = tabGame(n) == game_ || (n == 2 && game_ == "mahjong");
        if (current && MatchViewKit::find(root, tabNode("tab_sel_", n))) selected = true;
    }
    for (int n = 1; n <= GAME_TABS; ++n) {
        const bool current = tabGame(n) == game_ || (n == 2 && game_ == "mahjong");
        MatchViewKit::show(root, tabNode("tab_", n), selected && active_[n] && tabGame(n) != game_);
        MatchViewKit::show(root, tabNode("tab_sel_", n), selected && current);
    }
}
