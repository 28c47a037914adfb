/*
 * Offers a way on when the chosen room cannot be entered. The constructor keeps both room ids, and
 * roomOf resolves them against the controller's current match each time one is needed, for the
 * texts and tile at load and again on entering. Whether the other room resolves, together with
 * isToUpRoom_, decides both the message and which buttons remain. A listener registered in onLoad
 * enters the chosen room after a coin gold purchase and is removed in onDestroy.
 */
#include "match/views/panel/rate/RateRecommandPanel.h"

#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RateItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "RateRecommandPanel";

// Fills only the first "%s": "to %s" with "A" gives "to A". A pattern without one comes back
// unchanged.
std::string withName(const char* pattern, const std::string& name) {
    std::string text = pattern;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

RateRecommandPanel::RateRecommandPanel(const Json& args)
    : BasePanel("RateRecommandPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      roomId_(Record::id(args, "room")),
      otherId_(Record::id(args, "otherRoom")),
      isToUpRoom_(Record::boolean(args, "isToUpRoom")) {}

void RateRecommandPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateRecommandPanel>(args);
    });
}

std::string RateRecommandPanel::textFor(const std::string& chosen, const std::string& other, bool tooManyCoins) {
    // Tested before the flag, so a missing other room gives the NONE_TEXT message even when
    // tooManyCoins is set.
    if (other.empty()) return withName(NONE_TEXT, chosen);
    // HIGH_TEXT has no placeholder; the other room's name goes at its end.
    if (tooManyCoins) return HIGH_TEXT + other;
    return withName(FEW_TEXT, chosen);
}

// Null when there is no controller, no current match or an empty id, so callers must check. Ids
// are kept instead of pointers so that no room pointer is held between events.
const RateMatchRoomData* RateRecommandPanel::roomOf(const std::string& matchRoomDataId) {
    const RateMatchController* controller = RateMatchController::find();
    const RateMatchData* match = controller ? controller->getCurrentMatch() : nullptr;
    return match && !matchRoomDataId.empty() ? match->getRateRoom(matchRoomDataId) : nullptr;
}

void RateRecommandPanel::enter(const std::string& matchRoomDataId) const {
    // Looked up at the moment of entering; if the room no longer resolves, nothing happens.
    if (const RateMatchRoomData* room = roomOf(matchRoomDataId))
        RateMatchController::getInstance().enterRateGame(room, false);
}

void RateRecommandPanel::onLoad() {
    eng::Node* root = layout();
    const RateMatchRoomData* chosen = roomOf(roomId_);
    const RateMatchRoomData* other = roomOf(otherId_);
    MatchViewKit::setText(
        root, "txt",
        textFor(chosen ? chosen->getName() : std::string(), other ? other->getName() : std::string(), isToUpRoom_));
    if (eng::Node* holder = MatchViewKit::find(root, "node"); holder && other)
        holder->addChild(std::make_unique<RateItem>(*other, true), 0, "item");
    layoutButtons(other != nullptr);
    MatchViewKit::onClick(root, "close", [this] { destroy(); });
    MatchViewKit::onClick(root, "btn_go", [this] { enter(otherId_); });
    MatchViewKit::onClick(root, "btn_get", [] {
        MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::GOLD);
    });
    // Coin gold delivered by a purchase: the room the player chose, not the recommended one.
    EventUtils::registeEventListener(kTag, LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK, [this](Json& e) {
        // An event without the item id reads as -1 and is ignored, as is a purchase of another
        // item.
        if (Record::integer(e.value("data", Json()), "gainItemId", -1) == ItemController::COINGOLD_ID) enter(roomId_);
    });
}

void RateRecommandPanel::onDestroy() {
    // The listener captures this, so it must not outlive the panel.
    EventUtils::removeAllListeners(kTag);
}

// With no other room only btn_get stays; with one and isToUpRoom_ set only btn_go stays; otherwise
// both keep their layout places. A button left alone moves to the middle.
void RateRecommandPanel::layoutButtons(bool withOther) {
    eng::Node* root = layout();
    eng::Node* go = MatchViewKit::find(root, "btn_go");
    eng::Node* get = MatchViewKit::find(root, "btn_get");
    // Taken before either button moves: x of 200 and 500 give 350.
    const float middle = go && get ? (go->getPositionX() + get->getPositionX()) / 2 : 0;
    MatchViewKit::show(root, "noGold", !withOther);
    if (!withOther) {
        MatchViewKit::show(root, "btn_go", false);
        MatchViewKit::show(root, "back", false);
        if (get) get->setPositionX(middle);
    } else if (isToUpRoom_) {
        MatchViewKit::show(root, "btn_get", false);
        if (go) go->setPositionX(middle);
    }
}
