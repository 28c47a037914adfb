/*
 * Lets the user choose which club gets a new month card. onLoad makes one tile per club, and a tap
 * on a tile stores its club in selected_, which confirm() reads. A club without a card is equipped
 * directly and the panel closes on success; a club that has one is passed on to the controller's
 * bag dialog together with the new card.
 */
#include "club/views/panels/ClubSelectEquipMonthCardClub.h"

#include "club/ClubLocalize.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubSelectEquipMonthCardClubItem.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubSelectEquipMonthCardClub::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ClubSelectEquipMonthCardClub::ClubSelectEquipMonthCardClub(const Json& params)
    : BasePanel("ClubSelectEquipMonthCardClub", options()),
      clubs_(Record::list(params, "clubs")),
      newMonthCard_(Record::asObject(Record::field(params, "newMonthCard"))) {}

void ClubSelectEquipMonthCardClub::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubSelectEquipMonthCardClub>(params); });
}

void ClubSelectEquipMonthCardClub::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    if (eng::Node* b = node->getChildByName("btnCancel")) NodeEx::addNodeClick(*b, [this] { destroy(); });
    if (eng::Node* b = node->getChildByName("btnConfirm")) NodeEx::addNodeClick(*b, [this] { confirm(); });
    auto* list = dynamic_cast<eng::ListView*>(node->getChildByName("list"));
    if (!list) return;
    std::vector<std::unique_ptr<ClubMonthCardTile>> tiles;
    for (const Json& club : clubs_) tiles.push_back(std::make_unique<ClubSelectEquipMonthCardClubItem>(club));
    // The list is filled with ClubSelectEquipMonthCardClubItem tiles alone, which is what makes
    // the cast below valid. Another kind of tile added here would break it.
    ClubMonthCardTile::fill(*list, std::move(tiles), TILE_GAP, [this](ClubMonthCardTile& tile) {
        selected_ = static_cast<ClubSelectEquipMonthCardClubItem&>(tile).club();
    });
}

void ClubSelectEquipMonthCardClub::confirm() {
    // selected_ stays null until a tile is chosen, so confirming too early gives a hint and leaves
    // the panel open.
    if (!selected_.is_object()) {
        DisplayUtils::openAlert(ClubLocalize::format("请先选择${clubAlias}"));
        return;
    }
    ClubMonthCardController& cards = ClubMonthCardController::getInstance();
    // Goes by the club data the panel was opened with. This branch does not close the panel and
    // sends no equip request itself.
    if (Record::field(selected_, "monthCard").is_object()) {
        cards.openEquipMonthCardInBag(selected_, newMonthCard_);
        return;
    }
    cards.useMonthCard(Json{{"itemId", Record::field(newMonthCard_, "itemId")},
                            {"userGoodsId", Record::field(newMonthCard_, "userGoodsId")},
                            {"clubId", Record::field(selected_, "clubId")}},
                       [self = getRef()](const Json&) {
                           // The toast does not depend on the panel, so success is shown even if
                           // the panel was closed while the request ran.
                           DisplayUtils::showToast("装备成功");
                           if (auto* panel = static_cast<ClubSelectEquipMonthCardClub*>(self.get())) panel->destroy();
                       });
}
