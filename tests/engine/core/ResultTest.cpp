/*
 * Checks both outcomes of a Result, a value and a failure with its text, first for int and then
 * for void, which has no value to read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Result.h"

namespace eng {
namespace {

Result<int> half(int n) {
    if (n % 2 != 0) return Failure{std::to_string(n) + " is odd"};
    return n / 2;
}

TEST(Result, HoldsAValueOrTheReasonThereIsNone) {
    Result<int> ok = half(8);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 4);
    EXPECT_EQ(ok.error(), "");
    EXPECT_TRUE(ok == 4);
    EXPECT_FALSE(ok == 5);

    Result<int> bad = half(7);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "7 is odd");
    EXPECT_EQ(bad.value_or(-1), -1);
    // A failure does not compare equal even to 0, the value a zeroed int would hold.
    EXPECT_FALSE(bad == 0);
    // A caller that reads a value without looking hears why there is none.
    try {
        (void)bad.value();
        // FAIL() records the failure and returns from the test, so the catch below does not
        // swallow it.
        FAIL() << "value() of a failure must throw";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("7 is odd"), std::string::npos);
    }

    Result<void> done;
    EXPECT_TRUE(done);
    Result<void> refused = Failure{"refused"};
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), "refused");
}

}  // namespace
}  // namespace eng
