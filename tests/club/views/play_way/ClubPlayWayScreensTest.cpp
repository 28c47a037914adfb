// Pictures of the floor settings on the narrow and the wide screen, checked for overlaps.
#include "club/views/play_way/ClubPlayWayBed.h"

namespace {

class ClubPlayWayScreensTest : public ClubPlayWayBed, public testing::WithParamInterface<float> {};

TEST_P(ClubPlayWayScreensTest, FloorSettingsAndTheCreateDialog) {
    startFloors(GetParam(), 4);
    ClubPlayWayPanel& p = open();
    auto* first = dynamic_cast<ClubPlayWayCustomConfigNode*>(rows()[0]);
    ASSERT_NE(first, nullptr);
    // The rows widen with the screen: their right buttons stay inside the list.
    const eng::Rect list = p.listView()->getBoundingBox();
    EXPECT_NEAR(first->getContentSize().width, list.size.width, 1.f);
    shootFloors("play_way");
    ClubLobbyController::getInstance().showCreatePlayWay(clubA()->root());
    ASSERT_TRUE(pumpUntil([] {
        BasePanel* d = PanelManager::getInstance().getPanel("ClubCreatePlayWayPanel");
        return d && d->isActive();
    }));
    shootFloors("play_way_create");
}

INSTANTIATE_TEST_SUITE_P(Widths, ClubPlayWayScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
