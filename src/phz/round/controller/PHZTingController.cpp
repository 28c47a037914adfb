/*
 * Works out which cards would complete the own hand and tells the views about it. checkTing
 * gathers the hand and the laid groups, clears the previous result and passes the input to search,
 * which stores the outcome in tingData_ and raises one event. The panel methods come later and
 * only read tingData_, so they reflect the last check and show nothing after a reset. The room's
 * patterns are kept between checks.
 */
#include "phz/round/controller/PHZTingController.h"

#include <cstddef>
#include <string>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
constexpr const char* kTag = "PHZTingController";

// The cards as the log shows them, the text a JSON list of them dumps to, without building one.
std::string cardsText(const std::vector<int>& cards) {
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(cards[i]);
    }
    return out += ']';
}

void countCards(const std::vector<int>& cards, PHZTingData::VisibleCounts& out) {
    // Values outside 1 to 20 are skipped, so only real card values are used as an index.
    for (int c : cards)
        if (c >= 1 && c <= 20) ++out[c];
}

// These types are handed to the search as back groups. The other laid groups count as front
// groups, except LCARDSTODES, which checkTing puts back into the hand.
bool isBackGroup(int type) {
    return type == D::SWEEP || type == D::SWEEP_PASS || type == D::SWEEP_ALL_H || type == D::SWEEP_ALL_D;
}

}  // namespace

PHZTingController::PHZTingController() = default;

// Counts what the own player can see: the laid groups and discards of every seat, and the hand of
// the own seat only. With two cards of value 5 in the own hand, one in another player's group and
// one discarded, the count for 5 is 4.
PHZTingData::VisibleCounts PHZTingController::countVisible(const PHZGameData& game) {
    PHZTingData::VisibleCounts counts;
    for (const auto& player : game.getPlayers()) {
        const PHZCardSetData* cards = player->getCardSetData();
        if (!cards) continue;
        for (const CardList& group : cards->getShowCardList()) countCards(group.getCardList(), counts);
        countCards(cards->getDiscardList(), counts);
        if (player->getIsSelf()) countCards(cards->getOriginalCards(), counts);
    }
    return counts;
}

void PHZTingController::checkTing(bool forPut) {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns || !ns->gameplayCtl) return;
    const PHZGameData& game = ns->gameplayCtl->getGameData();
    // View id 1 is taken as the own seat; without a player or cards there, the earlier result
    // stays untouched.
    const PHZPlayerData* self = game.getPlayerByViewId(1);
    if (!self || !self->getCardSetData()) return;
    const PHZCardSetData& cards = *self->getCardSetData();

    tinghu::Input input;
    // This is a copy, so the cards added below do not change the player's own card data.
    input.hand = cards.getOriginalCards();
    printLog(kTag, "ting check,handcard >> %s", cardsText(input.hand).c_str());
    for (const CardList& group : cards.getShowCardList()) {
        const std::vector<int>& list = group.getCardList();
        if (isBackGroup(group.getActionType())) {
            input.backGroups.emplace_back(std::span<const int>(list));
        } else if (group.getActionType() == D::LCARDSTODES) {
            // The cards of such a group are free again for the search: a hand of 10 with a group
            // of 4 is searched as 14 cards.
            input.hand.insert(input.hand.end(), list.begin(), list.end());
            printLog(kTag, "LCARDSTODES, put to handcard. >>>>>>>>>>> %s", cardsText(list).c_str());
        } else {
            input.frontGroups.emplace_back(std::span<const int>(list));
        }
    }
    const Json& config = game.getConfig();
    const Json* ziPai = config.is_object() && config.contains("ziPai") ? &config["ziPai"] : nullptr;
    // The reset comes before the configuration is checked, so an old result does not stay on show
    // when the check stops early.
    resetTing();
    // The new data starts with the visible counts and must be in place before search fills in the
    // result.
    tingData_ = PHZTingData(countVisible(game));
    // Every room of the game carries its line and patterns; without them nothing can be ready.
    if (!ziPai || !ziPai->is_object() || !(*ziPai).contains("huCountLine") || !(*ziPai)["huCountLine"].is_number()) {
        printLog(kTag, "no huCountLine in the room configuration, no ting check");
        return;
    }
    input.line = (*ziPai)["huCountLine"].get<int>();
    input.patterns = patternsOf(game, *ziPai);
    search(input, forPut);
}

const std::vector<MingTangConfig>& PHZTingController::patternsOf(const PHZGameData& game, const Json& ziPai) {
    // The patterns are parsed once for each room serial. A room without a "mingTangs" array is
    // remembered as well, with an empty list.
    if (patternsSerial_ == game.getRoomSerial()) return patterns_;
    patterns_.clear();
    if (const auto it = ziPai.find("mingTangs"); it != ziPai.end() && it->is_array()) {
        for (const Json& item : *it) patterns_.push_back(MingTangConfig::fromJson(item));
    }
    patternsSerial_ = game.getRoomSerial();
    return patterns_;
}

void PHZTingController::search(const tinghu::Input& input, bool forPut) {
    if (forPut) {
        // This result is keyed by the card to be put down, each with the cards that would then
        // complete the hand. The other branch gives one list for the hand as it stands.
        const std::map<int, std::vector<TingEntry>> result = search_.checkTingForPutCard(input);
        printLog(kTag, "checkTingForPutCard result: %zu", result.size());
        tingData_.updateTingReady(result);
        refreshReadyTingCard();
    } else {
        const std::vector<TingEntry> result = search_.checkTing(input);
        printLog(kTag, "checkTing result: %zu", result.size());
        tingData_.updateTing(result);
        refreTingBtn();
    }
}

// Both displays are switched off because a check sets only one of them again. After a check for
// putting a card, the button stays off and only the hand cards are marked.
void PHZTingController::resetTing() {
    tingData_.clear();
    EventUtils::dispatchEvent(eventIdx::EVENT_UPDATE_TINGBTN, false);
    EventUtils::dispatchEvent(eventIdx::EVENT_HANDCARD_SHOWTING, {{"isShow", false}});
}

void PHZTingController::refreTingBtn() {
    const bool has = tingData_.isHasTing();
    if (has) printLog(kTag, "Show ting in btn.");
    // The event is raised for false as well, which lets the button go out.
    EventUtils::dispatchEvent(eventIdx::EVENT_UPDATE_TINGBTN, has);
}

void PHZTingController::refreshReadyTingCard() {
    const bool has = tingData_.isHasTing();
    if (has) printLog(kTag, "Show ting in handcard.");
    EventUtils::dispatchEvent(eventIdx::EVENT_HANDCARD_SHOWTING, {{"isShow", has}});
}

void PHZTingController::showTingPanel(std::optional<int> putCard) {
    if (!tingData_.isHasTing()) return;
    const std::vector<TingOneCardData>* list = &tingData_.getTingDataList();
    // With a card to put down, only the list stored for that card is shown, and a card without an
    // entry opens nothing. Without one, the list for the current hand is used.
    if (putCard) {
        auto it = tingData_.getReadyMap().find(*putCard);
        if (it == tingData_.getReadyMap().end()) return;
        list = &it->second.getCards();
    }
    if (list->empty()) return;
    Json items = Json::array();
    for (const TingOneCardData& item : *list) items.push_back(item.toJson());
    PanelManager& panels = PanelManager::getInstance();
    // An open panel is closed first, so the new one is created with the new list. Closing goes by
    // the class name, creating by the path.
    panels.closePanel("PHZTingPanel");
    panels.createPanel(TING_PANEL, {}, true, false, items);
}

void PHZTingController::closeTingPanel() {
    PanelManager::getInstance().closePanel("PHZTingPanel");
    EventUtils::dispatchEvent(eventIdx::EVENT_TING_LIGHT, false);
}

void PHZTingController::checkNotHu(int card) {
    if (!tingData_.isHasTing()) return;
    PanelManager& panels = PanelManager::getInstance();
    // An earlier notice is closed before the new card is judged, so it does not remain for a card
    // it does not concern.
    panels.closePanel("PHZNotHuPanel");
    auto it = tingData_.getTingDataMap().find(card);
    if (it == tingData_.getTingDataMap().end()) return;
    // The notice appears only for a card that is in the result, has a count above 0 and is not
    // marked "only_zimo".
    if (it->second.getCardCount() > 0 && it->second.getHuType() != "only_zimo") panels.createPanel(NOT_HU_PANEL);
}

void PHZTingController::closeNotHu() {
    PanelManager::getInstance().closePanel("PHZNotHuPanel");
}

}  // namespace phz
