// Pictures of a gold-table and a private-room result as lines of text, kept as test artefacts:
// the scoring lines of mixed Chinese and digits stand in their columns in the table's font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/util/ScreenMetrics.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/result/PHZRateResultData.h"
#include "phz/views/result/PHZSirenResultData.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

// Builds result data from hand-written JSON, reads it back through the getters and sets the values
// as columns of text labels on a plain backdrop. Each test puts a heading at the top and one block
// per player below it, then shoots the screen under its own name. Nothing is asserted about the
// values: the pictures are there to be looked at. Labels stay in the scene once added, so a test
// composes one picture and shoots last.
class RecordPicturesTest : public ::testing::Test {
protected:
    RecordPicturesTest() {
        display().setConstants();
        hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{30, 40, 60, 255}, 1334, 750));
    }
    // One block of lines with its top-left corner at (x, y).
    void block(const std::vector<std::string>& lines, float x, float y) {
        for (const std::string& line : lines) {
            auto label = eng::Label::createWithTTF(hd_.director(), line, resIndex::TTF_GENERAL1, 24);
            label->setAnchorPoint({0, 1});
            label->setPosition(x, y);
            hd_.scene().addChild(std::move(label));
            // y is the function's own copy, so the caller's value stays put and the next block can
            // start at the same height. Lines of size 24 stand 32 apart: 600, 568, 536 and so on.
            y -= 32;
        }
    }
    void shoot(const std::string& name) {
        // Draws one frame with the new labels in place before the shot is taken.
        hd_.stepFrames(1);
        shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "records", name);
    }
    eng::test::HeadlessDirector hd_;
};

TEST_F(RecordPicturesTest, GoldTableResult) {
    auto agent = [](const std::string& guid, Json info) {
        return Json{{"guid", guid}, {"cardsInfo", Json::object()}, {"settleInfo", std::move(info)}};
    };
    // The second agent leaves out huShu, chongTun and dao, so the picture also covers a record
    // with missing fields.
    const Json agents = {
        agent("1", {{"scoreChange", 36},
                    {"huShu", 24},
                    {"ziMo", 1},
                    {"chongTun", 2},
                    {"dao", 3},
                    {"mingTangs",
                     {{{"name", "红胡"}, {"settlementScore", 4}}, {{"name", "海底捞月"}, {"settlementScore", 12}}}}}),
        agent("2", {{"scoreChange", -36}, {"ziMo", 0}, {"mingTangs", {{{"name", "点炮"}, {"settlementScore", -36}}}}})};
    const Json rates = {{{"guid", 1}, {"changeGold", 3600}, {"changeAbilityScore", 12}}};
    // settleInfo and rateInfos are passed as dumped text inside the outer JSON, not as nested
    // objects. The guids are numbers here but strings in the agents, and the lookups below use
    // strings.
    const Json room = {{"players", {{{"guid", 1}, {"nickname", "甲"}}, {{"guid", 2}, {"nickname", "乙"}}}},
                       {"rateRoomInfo", {{"name", "高级场"}}},
                       {"finishInfo", {{"settleInfo", Json{{"agentInfo", agents}}.dump()}}},
                       {"finalInfo", {{"rateInfos", rates.dump()}}}};
    const PHZRateResultData r(room, "1", 1);
    block({r.getRoomName(), "金币 " + std::to_string(static_cast<int>(r.getGoldChange())) + "   积分 " +
                                std::to_string(static_cast<int>(r.getChangeAbilityScore()))},
          60, 700);
    float x = 60;
    // The columns follow the order of getListSeq, not that of the JSON; with two players they
    // start at x 60 and 660.
    for (const std::string& guid : r.getListSeq()) {
        std::vector<std::string> lines = {r.getPlayerDataByGUid(guid)->getNickName() + "  " +
                                          std::to_string(static_cast<int>(r.getFinalscoreByGUid(guid)))};
        for (const std::string& line : r.getMingtangsByGUid(guid)) lines.push_back(line);
        block(lines, x, 600);
        x += 600;
    }
    shoot("gold_table_result");
}

TEST_F(RecordPicturesTest, PrivateRoomResult) {
    // The guid is turned into a number for the record, so it has to consist of digits: std::stoll
    // throws on text that does not start with a number.
    auto item = [](const std::string& guid, double score, int pingHu, int ziMo, int dianPao) {
        return PHZSirenResultItemData(
            {{"guid", std::stoll(guid)},
             {"finalScore", score},
             {"pingHu", pingHu},
             {"ziMo", ziMo},
             {"dianPao", dianPao},
             {"mingtangs", {{{"name", "红胡"}, {"counts", 2}}, {{"name", "十三红"}, {"counts", 1}}}}},
            nullptr, 2);
    };
    // The dismissal names 1002, which is also the guid of the second item. The three scores, 24,
    // -10 and -14, add up to zero.
    const PHZSirenResultData r({{"gameId", "跑胡子"},
                                {"roomCode", "8866120934557"},
                                {"round", 8},
                                {"paymentType", 30},
                                {"dismiss", {{"proponent", 1002}}},
                                {"roomFinish", {{"config", {{"totalRound", 8}}}}}},
                               {item("1001", 24, 5, 2, 0), item("1002", -10, 1, 0, 3), item("1003", -14, 2, 0, 2)});
    block({r.getGame() + "  房号 " + r.getRoomCode(),
           "局数 " + std::to_string(r.getCurRound()) + "/" + std::to_string(r.getTotleRound()) + "  " + r.getType()},
          60, 700);
    // With a step of 420 the three columns start at 60, 480 and 900, which leaves the last one 434
    // of the 1334 wide backdrop.
    float x = 60;
    for (const PHZSirenResultItemData& p : r.getPlayerInfos()) {
        std::vector<std::string> lines = {
            p.getGUid() + (p.getDissmis() ? "（申请解散）" : ""),
            "总分 " + std::to_string(static_cast<int>(p.getScore())), "平胡 " + std::to_string(p.getPingHu()),
            "自摸 " + std::to_string(p.getZiMo()), "点炮 " + std::to_string(p.getDianPao())};
        // Each entry becomes a line such as "红胡 2次"; a missing name prints as nothing and a
        // missing count as 0.
        for (const Json& m : p.getMingTangs())
            lines.push_back(m.value("name", "") + " " + std::to_string(m.value("counts", 0)) + "次");
        block(lines, x, 600);
        x += 420;
    }
    shoot("private_room_result");
}

}  // namespace
}  // namespace phz
