/*
 * Loads scenarios whose rules carry a recording and checks the pushes the rule ends up with, or
 * that loading refuses the recording with an error text. A recording gives the gap before each
 * push, while the loaded rule holds each push's delay from the answer, so the gaps are added up
 * along the list. A scenario has to be added before a path can be matched.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "peer/PeerInput.h"
#include "peer/PeerRecording.h"
#include "peer/PeerScenario.h"

namespace {

using peer::Json;

TEST(PeerRecording, GapsBecomeDelaysFromTheAnswerInOrder) {
    const Json scenario = Json::parse(R"({"rules": [{"path": "room.ready", "reply": {"body": {}},
        "pushes": [{"path": "first"}],
        "recording": {"pushes": [{"path": "room.init", "body": {"n": 1}},
                                 {"path": "room.observe", "gapMs": 40},
                                 {"path": "room.make", "gapMs": 0},
                                 {"path": "room.finish", "gapMs": 120}]}}]})");
    peer::PeerScenario s;
    std::string error;
    ASSERT_TRUE(s.add(scenario, &error)) << error;
    // The body is handed over as a function returning a reference, which must outlive the call,
    // hence the static.
    const peer::PeerRule* rule = s.match(
        "room.ready",
        [] -> const Json& {
            static Json j;
            return j;
        },
        "");
    ASSERT_TRUE(rule);
    ASSERT_EQ(rule->pushes.size(), 5u);
    // The rule's own push stays in front. The gaps 0, 40, 0 and 120 add up to delays of 0, 40, 40
    // and 160.
    const std::vector<std::pair<std::string, int>> expected = {
        {"first", 0}, {"room.init", 0}, {"room.observe", 40}, {"room.make", 40}, {"room.finish", 160}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rule->pushes[i].path, expected[i].first);
        EXPECT_EQ(rule->pushes[i].delayMs, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(rule->pushes[1].body, Json({{"n", 1}}));
}

TEST(PeerRecording, MalformedRecordingsAreRefused) {
    // In the last text the second push would be due after 6000000 ms.
    const char* bad[] = {
        R"([])",
        R"({"pushes": {}})",
        R"({"pushes": [{"body": {}}]})",
        R"({"pushes": [{"path": 3}]})",
        R"({"pushes": [{"path": "a", "gapMs": -5}]})",
        R"({"pushes": [{"path": "a", "gapMs": "10"}]})",
        R"({"pushes": [{"path": "a", "gapMs": 3000000}, {"path": "b", "gapMs": 3000000}]})",
    };
    for (const char* text : bad) {
        peer::PeerScenario s;
        std::string error;
        EXPECT_FALSE(s.add(Json{{"rules", {{{"path", "x"}, {"recording", Json::parse(text)}}}}}, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
