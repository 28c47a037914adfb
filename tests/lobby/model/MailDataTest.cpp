/*
 * Checks how a mail record is read: its attachment text, its times and its read mark. Attachments
 * are parsed piece by piece from a string, and times fall back to the server clock, which is why
 * the second test sets that clock before it builds any mail.
 */
#include <gtest/gtest.h>

#include "core/util/TimeUtils.h"
#include "lobby/model/MailData.h"
#include "support/engine/HeadlessDirector.h"

namespace {

TEST(MailDataTest, AttachmentsKeepOnlyWellFormedPieces) {
    struct Case {
        Json extra;
        Json rewards;
    };
    // Pieces are split at "&", and each needs exactly one "=" with a number on both sides. A bad
    // piece is dropped alone: "a=5&19=b&19=7" keeps 19=7.
    const Case cases[] = {
        {"19=10000&2623=10000", Json::array({{{"itemId", 19}, {"num", 10000}}, {{"itemId", 2623}, {"num", 10000}}})},
        {"19=5&&2623", Json::array({{{"itemId", 19}, {"num", 5}}})},
        {"19=5=6", Json::array()},
        {"a=5&19=b&19=7", Json::array({{{"itemId", 19}, {"num", 7}}})},
        {"", Json::array()},
        {nullptr, Json::array()},
        {12, Json::array()},
    };
    for (const Case& c : cases) {
        MailData mail({{"mailId", 1}, {"extra", c.extra}});
        EXPECT_EQ(mail.getRewardInfo(), c.rewards) << c.extra.dump();
    }
}

TEST(MailDataTest, TimesReadAsLocalAndBadOnesAsTheServerTime) {
    eng::test::HeadlessDirector headless;
    TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-03-04 05:06:07"));
    MailData good({{"mailId", 7}, {"sendTime", "2020-02-20 15:00:00"}, {"receiverTime", "2021-01-02 03:04:05"}});
    // The id comes as text, the send time is missing and the receive time is no date, so both
    // times must read as the server time set above.
    MailData bad({{"mailId", "8"}, {"receiverTime", "yesterday"}});
    EXPECT_EQ(good.getSendUnixTime(), TimeUtils::changeToUnix("2020-02-20 15:00:00"));
    // The display text has slashes and drops the seconds.
    EXPECT_EQ(good.getReceiveTime(), "2021/01/02 03:04");
    EXPECT_EQ(bad.getReceiveTime(), "2026/03/04 05:06");
    EXPECT_EQ(bad.getSendUnixTime(), TimeUtils::getServerTime());
    EXPECT_EQ(good.mailKey(), "7");
    EXPECT_EQ(bad.mailKey(), "8");
    EXPECT_EQ(bad.getContent(), "test mail content");
    EXPECT_EQ(bad.getSendName(), "test activity");
    EXPECT_FALSE(bad.isReaded());
    bad.markRead();
    EXPECT_TRUE(bad.isReaded());
}

}  // namespace
