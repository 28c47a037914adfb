/*
 * Checks the free helpers for guarded calls, tagged printing, key order, dotted paths into Json,
 * splitting of strings and bound methods. Each test stands alone on local values. Where printed
 * text matters, the capture of stdout starts before the call and ends when the text is read; gtest
 * allows one such capture at a time, so a test must read it back before another can start.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "core/PrintLines.h"

namespace {

// The kind of result follows the callable: one that returns int gives an optional, a void one
// gives a bool that is true when it ran to its end.
TEST(GlobalTest, TryCallGivesTheResultOrNothingAndTheCallerGoesOn) {
    EXPECT_EQ(tryCall([](int a, int b) { return a + b; }, 2, 3), 5);
    testing::internal::CaptureStdout();
    const auto failed = tryCall([]() -> int { throw std::runtime_error("boom"); });
    const bool voidFailed = tryCall([] { throw 42; });  // not even an exception class
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(failed.has_value());
    EXPECT_FALSE(voidFailed);
    EXPECT_NE(out.find("boom"), std::string::npos);
    EXPECT_TRUE(tryCall([] {}));
}

TEST(GlobalTest, PrintLogUpperCasesTheTag) {
    testing::internal::CaptureStdout();
    printLog("net", "%s %d", "sent", 3);
    // Only the ASCII letters change; the two bytes of ç, the underscore and the digit pass through
    // as they are.
    printLog("PHZçtag_2", "x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[NET] sent 3\n[PHZçTAG_2] x\n");
}

TEST(GlobalTest, PrintLogLinesPrintsEachLineAsPrintLogDoes) {
    testing::internal::CaptureStdout();
    printLogLines("queue", "size: 2. >>\nfront: 1. >>\n");
    // A line break at the end opens no further line, but an empty line in the middle is printed
    // with its tag. The first text gives two lines, this one three.
    printLogLines("queue", "last without an end\n\nafter an empty one");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[QUEUE] size: 2. >>\n[QUEUE] front: 1. >>\n"
              "[QUEUE] last without an end\n[QUEUE] \n[QUEUE] after an empty one\n");
}

TEST(GlobalTest, DumpPrintsATreeAndSurvivesBrokenText) {
    // The name holds the first two bytes of a three-byte UTF-8 character, which the Json library's
    // own dump refuses with an exception by default.
    const Json value = {{"name", "\xE4\xB8"}, {"seat", {{"deep", {1, 2}}}}};
    testing::internal::CaptureStdout();
    // With a depth of 2, room and seat are opened and deep, one level further down, is replaced by
    // the marker.
    EXPECT_NO_THROW(dump(value, "room", 2));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("- room = {"), std::string::npos);
    EXPECT_NE(out.find("    - seat = {"), std::string::npos);
    EXPECT_NE(out.find("- deep: *MAX NESTING*"), std::string::npos);
}

TEST(GlobalTest, PairsByKeysOrdersNumericKeysAsNumbers) {
    // Sorted as text these would come out as 10, 100, 9.
    const Json ids = {{"10", 1}, {"9", 2}, {"100", 3}};
    std::string order;
    for (const auto& [key, value] : pairsByKeys(ids)) order += key + ",";
    EXPECT_EQ(order, "9,10,100,");
    const Json names = {{"b", 1}, {"a", 2}, {"10", 3}};
    order.clear();
    for (const auto& [key, value] : pairsByKeys(names)) order += key + "=" + value->dump() + ",";
    EXPECT_EQ(order, "10=3,a=2,b=1,");
}

TEST(GlobalTest, TableHelpers) {
    Json rule;
    EXPECT_TRUE(table::set(rule, "play.rounds", 8));
    // Set makes the missing steps as objects, so "1" becomes a key here, while get below takes it
    // as a zero-based index because cards is an array.
    EXPECT_TRUE(table::set(rule, "seats.1", "east"));
    EXPECT_EQ(rule, (Json{{"play", {{"rounds", 8}}}, {"seats", {{"1", "east"}}}}));
    ASSERT_NE(table::get(rule, "play.rounds"), nullptr);
    EXPECT_EQ(*table::get(rule, "play.rounds"), 8);
    EXPECT_EQ(table::get(rule, "play.none.deeper"), nullptr);
    // The last argument forbids making missing steps, and the failed call must leave nothing
    // behind.
    EXPECT_FALSE(table::set(rule, "absent.x", 1, false));
    EXPECT_FALSE(rule.contains("absent"));

    Json list = {{"cards", {1, 2}}};
    EXPECT_EQ(*table::get(list, "cards.1"), 2);
    EXPECT_EQ(table::get(list, "cards.5"), nullptr);

    EXPECT_TRUE(table::compare(Json{{"a", {1, {{"b", 2.0}}}}}, Json{{"a", {1, {{"b", 2}}}}}));
    EXPECT_FALSE(table::compare(Json{{"a", 1}}, Json{{"a", 1}, {"b", 1}}));
    EXPECT_TRUE(table::isEmpty(nullptr));
    EXPECT_TRUE(table::isEmpty(Json::object()));
    // A member holding null still counts as content.
    EXPECT_FALSE(table::isEmpty(Json{{"a", nullptr}}));

    Json built = {{"a", Json::object()}, {"b", 1}, {"c", Json::array()}, {"d", {{"e", 1}}}};
    table::removeEmpty(built);
    EXPECT_EQ(built, (Json{{"b", 1}, {"d", {{"e", 1}}}}));
}

TEST(GlobalTest, StringHelpers) {
    const auto pieces = str::split("lobby.views.scene.LobbyScene", ".");
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.back(), "LobbyScene");
    EXPECT_EQ(str::split("LobbyScene", ".").size(), 1u);
    EXPECT_EQ(str::split("a--b-", "-"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(str::split("a.*b", ".*"), (std::vector<std::string>{"a", "b"}));  // plain text, not a pattern
    EXPECT_EQ(str::toUpperCamelCase("deskInfo"), "DeskInfo");
    EXPECT_EQ(str::toUpperCamelCase("desk_info"), "DeskInfo");
}

TEST(GlobalTest, HandlerAndClone) {
    struct Counter {
        int total = 0;
        int add(int n) { return total += n; }
    } counter;
    // The bound call works on counter itself, not on a copy, so the sums add up: 2, then 5. The
    // counter must outlive it.
    auto bound = handler(&counter, &Counter::add);
    bound(2);
    EXPECT_EQ(bound(3), 5);

    Json original = {{"nested", {{"x", 1}}}};
    Json copy = clone(original);
    copy["nested"]["x"] = 2;
    EXPECT_EQ(original["nested"]["x"], 1);
}

}  // namespace
