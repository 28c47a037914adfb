/*
 * Checks which page addresses JumpController takes for web addresses and which jump descriptors
 * make it open the mall. The fixture listens for the shop-panel event and keeps the data it
 * carries in malls, so an opened mall shows as one entry and a jump that goes nowhere as an empty
 * list. Both tests walk a table of cases and print the failing input.
 */
#include <vector>

#include "core/event/EventUtils.h"
#include "lobby/controller/JumpController.h"
#include "names/LobbyEventConfig.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class JumpControllerTest : public eng::test::HeadlessDirectorTest {
protected:
    JumpControllerTest() {
        EventUtils::registeEventListener("JumpControllerTest", LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL,
                                         [this](const Json& e) { malls.push_back(e["data"]); });
    }
    // The listener captures this, so it is removed here, while malls still exists.
    ~JumpControllerTest() override { EventUtils::removeAllListeners("JumpControllerTest"); }

    std::vector<Json> malls;
};

TEST_F(JumpControllerTest, OnlyHttpAndHttpsPagesCountAsWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://act.example.com/a?x=1", true},
        {"HTTP://act.example.com/", true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/app/shared_prefs/user.xml", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"  https://act.example.com/", false},
        {"act.example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(JumpController::isWebAddress(c.url), c.web) << c.url;
}

TEST_F(JumpControllerTest, MallJumpsOpenTheMallAtANumericRegionOnly) {
    struct Case {
        const char* descriptor;
        Json expected;  // null: the mall is not opened
    };
    // A region given as text is read as a number: "4" arrives as 4. "gold" is no number, so the
    // mall still opens, but with an empty object.
    const Case cases[] = {
        {R"({"jumpType":2,"jumpModel":5,"mallRegion":3})", {{"mallRegion", 3}}},
        {R"({"jumpType":2,"jumpModel":5,"mallRegion":"4"})", {{"mallRegion", 4}}},
        {R"({"jumpType":2,"jumpModel":5,"mallRegion":"gold"})", Json::object()},
        {R"({"jumpType":2,"jumpModel":5})", Json::object()},
        // Other models, types and texts that are no descriptor go nowhere.
        {R"({"jumpType":2,"jumpModel":4,"mallRegion":3})", nullptr},
        {R"({"jumpType":9,"jumpModel":5})", nullptr},
        {R"j({"jumpType":1,"url":"javascript:alert(1)"})j", nullptr},
        {R"({"jumpType":1,"url":7})", nullptr},
        {"[1,2]", nullptr},
        {"{not json", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // The whole table runs on one fixture, so a mall opened by the row before would otherwise
        // count for this one.
        malls.clear();
        JumpController::jumpToModel(c.descriptor);
        if (c.expected.is_null()) {
            EXPECT_TRUE(malls.empty()) << c.descriptor;
        } else {
            ASSERT_EQ(malls.size(), 1u) << c.descriptor;
            EXPECT_EQ(malls[0], c.expected) << c.descriptor;
        }
    }
}

}  // namespace
