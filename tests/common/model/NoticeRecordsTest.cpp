// The two server records of the common notices: which announcements are valid for this client
// and when, and which broadcasts are usable, with the defaults their accessors give.
#include <memory>

#include <gtest/gtest.h>

#include "common/model/AnnouncementData.h"
#include "common/model/BroadData.h"
#include "core/util/TimeUtils.h"
#include "platform/PlatformManager.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class NoticeRecordsTest : public eng::test::HeadlessDirectorTest {
protected:
    NoticeRecordsTest() {
        PlatformManager& platform = director().setService(std::make_unique<PlatformManager>());
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["gameId"] = 1001;
        platform.setEdition(std::move(edition));
        platform.init();
    }
    static Json notice() {
        return {{"title", "公告"},
                {"content", "正文"},
                {"startTime", "2026-06-01 10:00:00"},
                {"endTime", "2026-06-01 12:00:00"},
                {"gameIdList", {1001}},
                {"channelIdList", {100}},
                {"name", "运营团队"},
                {"time", "6月1日"},
                {"canClose", true}};
    }
    static int64_t at(const char* text) { return TimeUtils::changeToUnix(text); }
};

TEST_F(NoticeRecordsTest, AnAnnouncementIsValidForThisGameAndChannelWithinItsWindow) {
    struct Case {
        const char* what;
        Json change;  // merged into the sound notice; null removes a field
        const char* now;
        bool valid;
    };
    const Case cases[] = {
        {"inside", Json::object(), "2026-06-01 11:00:00", true},
        {"at the start", Json::object(), "2026-06-01 10:00:00", true},
        {"at the end", Json::object(), "2026-06-01 12:00:00", true},
        {"before", Json::object(), "2026-06-01 09:59:59", false},
        {"after", Json::object(), "2026-06-01 12:00:01", false},
        {"another game", {{"gameIdList", {1002}}}, "2026-06-01 11:00:00", false},
        {"a game id as text", {{"gameIdList", {"1001"}}}, "2026-06-01 11:00:00", false},
        {"no game list", {{"gameIdList", nullptr}}, "2026-06-01 11:00:00", false},
        {"another channel", {{"channelIdList", {207}}}, "2026-06-01 11:00:00", false},
        {"no channel list", {{"channelIdList", nullptr}}, "2026-06-01 11:00:00", false},
        {"a date without time", {{"startTime", "2026-06-01"}}, "2026-06-01 11:00:00", false},
        {"no such day", {{"endTime", "2026-02-30 12:00:00"}}, "2026-06-01 11:00:00", false},
        {"letters in a date", {{"startTime", "2026-06-0x 10:00:00"}}, "2026-06-01 11:00:00", false},
        {"an hour past 23", {{"endTime", "2026-06-01 24:00:00"}}, "2026-06-01 11:00:00", false},
        {"the end before the start", {{"endTime", "2026-06-01 09:00:00"}}, "2026-06-01 09:30:00", false},
        {"a title that is no text", {{"title", 5}}, "2026-06-01 11:00:00", false},
        {"no content", {{"content", nullptr}}, "2026-06-01 11:00:00", false},
        {"canClose as text", {{"canClose", "true"}}, "2026-06-01 11:00:00", false},
        {"no signature or date line", {{"name", nullptr}, {"time", nullptr}}, "2026-06-01 11:00:00", true},
    };
    for (const Case& c : cases) {
        Json record = notice();
        record.merge_patch(c.change);
        EXPECT_EQ(AnnouncementData(record).isVaildForCurrentClient(at(c.now)), c.valid) << c.what;
    }
    EXPECT_FALSE(AnnouncementData(Json()).isVaildForCurrentClient(at("2026-06-01 11:00:00"))) << "no record";
    EXPECT_FALSE(AnnouncementData(Json::array()).isVaildForCurrentClient(at("2026-06-01 11:00:00")));
}

TEST_F(NoticeRecordsTest, AnnouncementAccessors) {
    const AnnouncementData data(notice());
    EXPECT_EQ(data.getStartTime(), at("2026-06-01 10:00:00"));
    EXPECT_EQ(data.getEndTime(), at("2026-06-01 12:00:00"));
    EXPECT_EQ(data.getTitle(), "公告");
    EXPECT_TRUE(data.canClose());
    Json closed = notice();
    closed.erase("canClose");
    EXPECT_FALSE(AnnouncementData(closed).canClose()) << "without the flag the player cannot close it";
}

TEST_F(NoticeRecordsTest, ABroadcastRecordIsUsableOnlyWhenWellFormed) {
    const Json sound = {{"content", "欢迎"},
                        {"positions", {0}},
                        {"platform", {100}},
                        {"priority", 2},
                        {"startTime", "2026-06-01"},
                        {"endTime", "2026-06-30"},
                        {"dayStartTime", "08:00:00"},
                        {"dayEndTime", "22:00:00"},
                        {"interval", 60}};
    EXPECT_FALSE(BroadData::recordFault(sound));
    const Json faults[] = {
        {{"content", 3}},
        {{"content", nullptr}},
        {{"positions", "0"}},
        {{"positions", {"0"}}},
        {{"platform", nullptr}},
        {{"priority", "high"}},
        {{"interval", "30"}},
        {{"startTime", "2026-6"}},
        {{"endTime", "2026-13-01"}},
        {{"endTime", "2026-05-31"}},
        {{"dayStartTime", "8:00"}},
        {{"dayEndTime", "07:59:59"}},
        {{"dayEndTime", "22:61:00"}},
    };
    for (const Json& change : faults) {
        Json record = sound;
        record.merge_patch(change);
        EXPECT_TRUE(BroadData::recordFault(record)) << change.dump();
    }
    EXPECT_TRUE(BroadData::recordFault(Json("text")));

    const BroadData entry(sound);
    EXPECT_EQ(entry.getBroadType(), BroadData::SYSTEM);
    EXPECT_EQ(entry.getBroadTypeName(), "系统公告：");
    EXPECT_EQ(entry.getBroadClubInfo(), "");
    EXPECT_EQ(entry.getInterval(), 60);
    Json bare = sound;
    bare.erase("priority");
    bare.erase("interval");
    EXPECT_EQ(BroadData(bare).getPriority(), 1);
    EXPECT_EQ(BroadData(bare).getInterval(), 30);

    const BroadData club({{"clubId", 8}, {"playWayId", "3"}, {"content", "比赛"}, {"club", true}, {"positions", {2}}});
    EXPECT_EQ(club.getBroadType(), BroadData::CLUB);
    EXPECT_EQ(club.getBroadTypeName(), "茶楼公告：");
    EXPECT_EQ(club.getBroadClubInfo(), "8_3");
    EXPECT_FALSE(club.isInShowTime()) << "a club entry never counts as a system text in its time";
}

}  // namespace
