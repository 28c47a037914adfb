// Pictures of the owner's settings page, the desk keypad, the activity log and an equip
// confirmation on the narrow and the wide screen, each checked for overlaps as it is shot.
#include "club/views/club_info/ClubInfoBed.h"
#include "club/views/panels/ClubEquipMonthCardInBagPanel.h"
#include "club/views/panels/ClubSelectEquipMonthCardClub.h"
#include "core/util/TimeUtils.h"

namespace {

// The parameter is the design width handed to start(), so the whole series of pictures is taken
// once for each width.
class ClubInfoScreensTest : public ClubInfoBed, public testing::WithParamInterface<float> {};

TEST_P(ClubInfoScreensTest, SettingsKeypadLogAndEquipConfirmation) {
    start(GetParam(), Json{card("g-run"), card("g-mid", 12065)});
    open(kOwnEnding);
    ASSERT_TRUE(shown(setting()->layout(), "node.monthCardNode.ps1"));
    shoot("club_info_settings");
    tapTab(1);
    ASSERT_NE(page<ClubClubInfoDismissDeskInfo>(), nullptr);
    // Two key presses cannot complete the six digits that start a lookup, so no dialog covers the
    // keypad in the picture.
    page<ClubClubInfoDismissDeskInfo>()->pressKey(3);
    page<ClubClubInfoDismissDeskInfo>()->pressKey(11);
    shoot("club_info_dismiss_desk");
    panel()->destroy(true, true);
    // open() finds the panel by name; without this wait the old screen could satisfy it before the
    // new one is there.
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    open(kVice);
    tapTab(2);
    // The log arrives after the tab is shown. Both seeded rows, of 81 and 10 characters, must be
    // in before the picture is taken.
    ASSERT_TRUE(pumpUntil([this] {
        auto* log = page<ClubClubInfoTrendsNode>();
        return log && log->trends().size() == 2;
    }));
    shoot("club_info_trends");
    panel()->destroy(true, true);
    // Level 2 against the club's level 1 card makes the two sides of the confirmation differ. The
    // expiry is an absolute time in milliseconds, hence the seconds are summed before the factor
    // 1000.
    Json other = card("g-mid", 12065);
    other["level"] = 2;
    other["itemName"] = "中级月卡";
    other["expireTime"] = (TimeUtils::getServerTime() + 30 * 86400) * 1000;
    clubCreatePanel(ClubEquipMonthCardInBagPanel::MODULE_PATH,
                    {{"club", ClubManager::getInstance().findClub(kOwnEnding)->root()}, {"newMonthCard", other}});
    ASSERT_TRUE(pumpUntil([] {
        BasePanel* p = PanelManager::getInstance().getPanel("ClubEquipMonthCardInBagPanel");
        return p && p->isActive();
    }));
    advance(1.0);
    shoot("club_equip_confirmation");
    PanelManager::getInstance().closePanel("ClubEquipMonthCardInBagPanel", true, true);
    // One club without a card, one with thirty days and one with four, so the picture holds three
    // different tiles. The second is tapped to show a selected one among them.
    const Json clubs{ClubManager::getInstance().findClub(kOwnNoCard)->root(),
                     ClubManager::getInstance().findClub(kOwnLong)->root(),
                     ClubManager::getInstance().findClub(kOwnEnding)->root()};
    clubCreatePanel(ClubSelectEquipMonthCardClub::MODULE_PATH, {{"clubs", clubs}, {"newMonthCard", other}});
    ASSERT_TRUE(pumpUntil([] {
        BasePanel* p = PanelManager::getInstance().getPanel("ClubSelectEquipMonthCardClub");
        return p && p->isActive();
    }));
    advance(1.0);
    auto* chooser = dynamic_cast<ClubSelectEquipMonthCardClub*>(
        PanelManager::getInstance().getPanel("ClubSelectEquipMonthCardClub"));
    ASSERT_NE(chooser, nullptr);
    tap(dynamic_cast<eng::ListView*>(clubGetChildByRoute(chooser->layout(), "node.list"))->getItems()[1]);
    shoot("club_select_equip_club");
}

// 1334 keeps the narrow default, while 1624 exceeds it and makes start() choose the wide frame.
INSTANTIATE_TEST_SUITE_P(Widths, ClubInfoScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
