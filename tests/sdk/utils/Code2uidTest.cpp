#include <gtest/gtest.h>

#include <set>

#include "sdk/utils/code2uid.h"

namespace {

TEST(Code2uidTest, RoundTripOverEveryIdAndCodesAreEightDigits) {
    const code2uid& mapping = code2uid::getInstance();
    for (int64_t uid = 0; uid < code2uid::kIdLimit; ++uid) {
        const auto code = mapping.getCodeByUid(uid);
        if (!code || *code < 10000000 || *code > 99999999 || mapping.getUserIDByCode(*code) != uid)
            FAIL() << "uid " << uid;
    }
}

TEST(Code2uidTest, PermutationIsApplied) {
    // With the identity table a code is the id plus the offset; with a rotation it is not.
    UserCodeSettings identity{{}, 20000000};
    for (int i = 0; i < 26; ++i) identity.bitPositions[i] = i + 1;
    EXPECT_EQ(code2uid(identity).getCodeByUid(12345), 20012345);

    UserCodeSettings rotated = identity;
    for (int i = 0; i < 26; ++i) rotated.bitPositions[i] = (i + 1) % 26 + 1;  // digit i takes source digit i + 1
    EXPECT_EQ(code2uid(rotated).getCodeByUid(1), 20000002);
    EXPECT_EQ(code2uid(rotated).getCodeByUid(int64_t{1} << 25), 20000001);  // the top digit wraps to the bottom
}

TEST(Code2uidTest, OutOfRangeGivesNothing) {
    const code2uid& mapping = code2uid::getInstance();
    for (int64_t uid : {int64_t{-1}, code2uid::kIdLimit, code2uid::kIdLimit * 3})
        EXPECT_FALSE(mapping.getCodeByUid(uid)) << uid;
    const int64_t offset = kUserCodeSettings.offset;
    EXPECT_FALSE(mapping.getUserIDByCode(offset - 1));
    EXPECT_FALSE(mapping.getUserIDByCode(offset + code2uid::kIdLimit));
    EXPECT_TRUE(mapping.getUserIDByCode(offset));
    EXPECT_TRUE(mapping.getUserIDByCode(offset + code2uid::kIdLimit - 1));
}

TEST(Code2uidTest, CodeTextAndGuids) {
    const code2uid& mapping = code2uid::getInstance();
    const int64_t code = *mapping.getCodeByUid(4242);
    EXPECT_EQ(mapping.getUserIDByCode(" " + std::to_string(code) + " "), 4242);
    for (const char* bad : {"", "abc", "0x10", "-5", "12a"})
        EXPECT_FALSE(mapping.getUserIDByCode(std::string_view(bad))) << bad;

    EXPECT_EQ(code2uid::guid2uid("1234-5"), 1234);
    EXPECT_EQ(code2uid::guid2uid("1234"), 1234);
    EXPECT_EQ(code2uid::guid2uid(""), 0);
    EXPECT_FALSE(code2uid::guid2uid("abc-5"));
    EXPECT_FALSE(code2uid::guid2uid("-5"));
}

}  // namespace
