// The record and replay rows filled from records as the server may send them: marks for the
// rank, the owner and the dismissal, scores in red and green, room numbers and replay codes as
// they came, games without a flag, and records missing their parts.
#include "club/views/panels/replay/ClubReplayListItemHeadNode.h"
#include "club/views/record/ClubRecordsBed.h"

namespace {

// The rows here are built directly in the test bodies, without a panel around them. The club bed
// is kept for its running client, so start() comes before a row is made.
class ClubRecordRowsTest : public ClubRecordsBed {
protected:
    // Expected colour for a score above zero. A score of zero or below is expected in kGreen, so a
    // 0 counts with the losses.
    static constexpr eng::Color3B kRed{231, 92, 92};
    static constexpr eng::Color3B kGreen{120, 164, 120};
    // Rows are locals of the test bodies and take this table by reference. As a fixture member it
    // outlives them.
    eng::TableView table;
    // Gives the children in the holder's own order, which the tests take for the order of the
    // players. The pointers are borrowed, so they are read before the next reset() replaces the
    // cells.
    static std::vector<eng::Node*> heads(eng::Node* holder) {
        std::vector<eng::Node*> out;
        for (const auto& child : holder->getChildren()) out.push_back(child.get());
        return out;
    }
    static bool isColour(eng::Node* label, eng::Color3B c) {
        const eng::Color3B got = label->getColor();
        return got.r == c.r && got.g == c.g && got.b == c.b;
    }
};

TEST_F(ClubRecordRowsTest, RecordRowsShowMarksScoresAndRoomNumbersAsTheyCame) {
    start();
    ClubRecordQueryItemNode row(table, {1070, ClubRecordQueryItemNode::HEIGHT});
    // The four players cover the differing forms of the data: the first has a rank with a picture,
    // the second neither rank nor loss, the third a rank of 9, the fourth its score and rank as
    // strings. Owner "2" and proponent "3" refer to guids, so these marks belong on the second and
    // third cells.
    const Json record{{"code", "012345"},
                      {"game", "zzz"},
                      {"round", 3},
                      {"config", {{"totalRound", 8}}},
                      {"endTime", 1774251000000LL},
                      {"owner", "2"},
                      {"dismiss", {{"proponent", "3"}}},
                      {"players",
                       {{{"guid", "1"}, {"nickname", "一个很长很长的昵称"}, {"score", 5}, {"rank", 1}},
                        {{"guid", "2"}, {"nickname", "乙"}, {"score", 0}},
                        {{"guid", "3"}, {"nickname", "丙"}, {"score", -3}, {"rank", 9}},
                        {{"guid", "4"}, {"nickname", "丁"}, {"score", "-2"}, {"rank", "2"}}}}};
    row.reset(Json{{"record", record}}, nullptr, nullptr, nullptr);
    EXPECT_EQ(labelText(row.part("code")), "房间号: 012345");
    EXPECT_EQ(labelText(row.part("game")), "zzz") << "a key without a flag shows itself";
    EXPECT_EQ(labelText(row.part("round")), "3/8 局");
    // The time is in milliseconds. 1774251000 seconds is 07:30 UTC on that day, so the expected
    // text is eight hours ahead of UTC.
    EXPECT_EQ(labelText(row.part("time")), "结束时间: 2026-03-23 15:30:00");
    const auto cells = heads(row.part("headsContainer"));
    ASSERT_EQ(cells.size(), 4u);
    // One line per player, in the record's order. The last one shows that "-2" and "2" given as
    // strings still get a colour and a rank mark.
    const struct {
        const char* score;
        bool red, rank, owner, dismiss;
    } want[] = {{"5", true, true, false, false},
                {"0", false, false, true, false},
                {"-3", false, false, false, true},
                {"-2", false, true, false, false}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = static_cast<ClubRecordQueryItemHeadNode*>(cells[i]);
        // Cells stand 200 apart from 130 on: 130, 330, 530 and 730.
        EXPECT_FLOAT_EQ(cell->getPositionX(), 130 + 200 * static_cast<float>(i));
        EXPECT_EQ(labelText(cell->part("score")), want[i].score) << i;
        EXPECT_TRUE(isColour(cell->part("score"), want[i].red ? kRed : kGreen)) << i;
        EXPECT_EQ(cell->part("rank")->isVisible(), want[i].rank) << i << ": rank 9 has no picture";
        EXPECT_EQ(cell->part("owner")->isVisible(), want[i].owner) << i;
        EXPECT_EQ(cell->part("dismiss")->isVisible(), want[i].dismiss) << i;
    }
    EXPECT_EQ(labelText(static_cast<ClubRecordQueryItemHeadNode*>(cells[0])->part("nickName")), "一个很长很长的昵称");
    // The number in the picture's name is not the rank: rank 1 maps to 4.png.
    EXPECT_EQ(ClubRecordQueryItemHeadNode::rankPicture(1), "club/record/4.png");

    // A recycled row takes a broken record: no cells, no marks, no crash.
    for (const Json& broken :
         {Json{{"code", 400001}}, Json{{"players", "none"}, {"config", 3}, {"owner", "9"}}, Json::array(), Json()}) {
        // The same row is reused on purpose. It held four cells before the first broken record, so
        // cells left over from an earlier reset() would be found here.
        row.reset(Json{{"record", broken}}, nullptr, nullptr, nullptr);
        EXPECT_TRUE(heads(row.part("headsContainer")).empty()) << broken.dump();
    }
    // The last record was null, so both numbers of the round fall back to 0, and the 3/8 of the
    // first record is gone.
    EXPECT_EQ(labelText(row.part("round")), "0/0 局");
}

TEST_F(ClubRecordRowsTest, ReplayRowsShowTheRoundsScoresAndCodesAsText) {
    start();
    ClubReplayListItemNode row(table);
    // The replay id has 19 digits and is sent as a string. A double could not hold it exactly, so
    // the label must be made from the text.
    const Json replay{{"code", "012345"},
                      {"replayId", "1234567890123456789"},
                      {"round", 2},
                      {"totalRound", 8},
                      {"game", "phz"},
                      {"endTime", 1774251000000LL},
                      {"players",
                       {{{"nickname", "甲"}, {"score", 0}},
                        {{"nickname", "乙"}, {"score", -3}},
                        {{"nickname", "丙"}, {"score", 5}}}}};
    row.reset(Json{{"replay", replay}}, nullptr, nullptr);
    EXPECT_EQ(labelText(row.part("code")), "房间号: 012345");
    EXPECT_EQ(labelText(row.part("game")), "跑胡子");
    EXPECT_EQ(labelText(row.part("round")), "2/8 局");
    EXPECT_EQ(labelText(row.part("replayCode")), "回放码: 1234567890123456789");
    const auto cells = heads(row.part("headsContainer"));
    ASSERT_EQ(cells.size(), 3u);
    const char* scores[] = {"0", "-3", "5"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = static_cast<ClubReplayListItemHeadNode*>(cells[i]);
        // Replay cells stand wider apart than record cells, 245 from 130 on: 130, 375 and 620.
        EXPECT_FLOAT_EQ(cell->getPositionX(), 130 + 245 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(cell->getPositionY(), ClubReplayListItemNode::HEAD_RAISE);
        EXPECT_EQ(labelText(cell->part("score")), scores[i]);
        // Scores 0 and -3 are green and 5 is red, the same rule as in the record row.
        EXPECT_TRUE(isColour(cell->part("score"), i == 2 ? kRed : kGreen)) << i;
    }
    // Here the replay id and the room number come as numbers and must read as plain digits,
    // without quotes or an exponent.
    row.reset(Json{{"replay", {{"replayId", 1767000000101LL}, {"code", 400001}}}}, nullptr, nullptr);
    EXPECT_TRUE(heads(row.part("headsContainer")).empty()) << "a line without players";
    EXPECT_EQ(labelText(row.part("replayCode")), "回放码: 1767000000101");
    EXPECT_EQ(labelText(row.part("code")), "房间号: 400001");
}

}  // namespace
