// Pictures of the record screen on a floor's tab and of a record's replay list, on the narrow
// and the wide screen, each checked for overlaps as it is shot.
#include "club/views/record/ClubRecordsBed.h"

namespace {

class ClubRecordScreensTest : public ClubRecordsBed, public testing::WithParamInterface<float> {};

TEST_P(ClubRecordScreensTest, RecordsOfAFloorAndARecordsReplays) {
    start(GetParam());
    ClubRecordQueryNode& p = openRecords("pwA1");
    EXPECT_EQ(panel()->currentTab(), "pwA1");
    ASSERT_FALSE(p.records().empty());
    EXPECT_EQ(asks("club.getRecords").back()["playWayId"], "pwA1");
    shoot("club_record");
    auto* row = dynamic_cast<ClubRecordQueryItemNode*>(p.table()->cellAtIndex(0)->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    tap(row->part("btnReplay"));
    ClubReplayListPanel& list = waitForReplayList();
    EXPECT_EQ(list.replays().size(), Record::list(p.records()[0], "rounds").size());
    shoot("club_replay_list");
}

INSTANTIATE_TEST_SUITE_P(Widths, ClubRecordScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
