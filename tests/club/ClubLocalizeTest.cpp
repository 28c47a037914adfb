// The club's localiser, its help pages and the module's one start.
#include <gtest/gtest.h>

#include <algorithm>

#include "club/ClubEventsRegister.h"
#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/run.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubScene.h"
#include "core/event/EventUtils.h"
#include "core/message/MessageCenter.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "support/engine/HeadlessDirectorTest.h"

// In the nested case the inner alias is replaced and the result is not read again, so "${竞技馆}"
// keeps its outer marks. Unknown names, an empty name and an unclosed "${" stay as written, and
// two aliases side by side are both replaced.
TEST(ClubLocalize, FormatReplacesAliasesInOnePass) {
    const std::pair<const char*, const char*> cases[] = {
        {"${clubAlias}ID:", "竞技馆ID:"},
        {"${other}与${clubOwnerAlias}", "${other}与馆长"},
        {"${club_alias}", "${club_alias}"},
        {"${${clubAlias}}", "${竞技馆}"},
        {"输入${roomAlias}号", "输入房间号"},
        {"${}${clubAlias", "${}${clubAlias"},
        {"${monthCardAlias}${playWayAlias}", "月卡楼层"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ClubLocalize::format(text), expected) << text;
}

// A code without its own text falls back to a general one that carries the number, as 1000 shows.
TEST(ClubLocalize, RoomErrorTexts) {
    EXPECT_EQ(ClubLocalize::errorRoomText(1132), "房间人数已满");
    EXPECT_EQ(ClubLocalize::errorRoomText(1137), "您不是该竞技馆成员");
    EXPECT_EQ(ClubLocalize::errorRoomText(1000), "未知错误: 1000");
}

class ClubStartTest : public eng::test::HeadlessDirectorTest {};

TEST_F(ClubStartTest, HelpPagesOpenOnlyWebAddresses) {
    ClubWebViewService& help = ClubWebViewService::getInstance();
    // Has to come before `setHelpHost`: the service is a single instance, and this case needs it
    // without a host.
    EXPECT_EQ(help.pageFor(clubServiceType::HINT_CLUB_LOBBY, nullptr), std::nullopt);  // no host set
    help.setHelpHost("https://help.test");
    EXPECT_EQ(help.pageFor(clubServiceType::HINT_CLUB_LOBBY, nullptr),
              "https://help.test/Client/Help/index?category=2");
    EXPECT_EQ(help.pageFor(clubServiceType::HINT_PARTNER_GROUP, nullptr),
              "https://help.test/Client/Help/index?category=7");
    // The scheme may be in capitals, but it must be http or https with a host after it. A line
    // break at the end or a value that is not a string gives no page.
    const std::pair<Json, bool> addresses[] = {
        {"https://a.test/x?y=1", true}, {"HTTP://a.test", true},      {"file:///etc/passwd", false},
        {"javascript:alert(1)", false}, {"/relative", false},         {"http://", false},
        {"http:///x", false},           {"https://a.test/\n", false}, {Json{{"uri", "https://a"}}, false},
    };
    for (const auto& [address, opens] : addresses)
        EXPECT_EQ(help.pageFor(clubServiceType::HINT_ANYTHING, address).has_value(), opens) << address.dump();
    // The warning is printed to standard output, so the capture must begin before the call that
    // causes it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(help.pageFor("HINT_NOTHING", nullptr), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unknown service type is HINT_NOTHING"), std::string::npos);
}

// The first expectation needs a module that has not run yet; a start left over from earlier in the
// process would fail it.
TEST_F(ClubStartTest, TheModuleStartsOnce) {
    EXPECT_FALSE(club::isModuleInit());
    club::run();
    EXPECT_TRUE(club::isModuleInit());
    EXPECT_TRUE(EventUtils::hasListener(ClubWebViewService::LISTENER_TAG, clubEventConfig::NAVI_TO_SERVICE));
    // Capturing begins after the first start, so only the second call's output is searched. The
    // missing start line shows that the second call did not go through the start again.
    testing::internal::CaptureStdout();
    club::run();
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("club module start"), std::string::npos);
}

// The text hangs directly under the root, the label and the edit box one level deeper, so a walk
// over direct children alone would fail. The edit box has two strings, and both must be replaced.
TEST_F(ClubStartTest, FormatLabelsReachesLabelsTextsAndEditBoxesAtAnyDepth) {
    eng::Node root;
    eng::Node& inner = root.addChild(std::make_unique<eng::Node>());
    auto& label = static_cast<eng::Label&>(
        inner.addChild(eng::Label::createWithTTF(director(), "${clubAlias}ID:", "font/font.ttf", 24)));
    auto& text = static_cast<eng::Text&>(root.addChild(std::make_unique<eng::Text>(director(), "${roomAlias}号")));
    auto& box =
        static_cast<eng::EditBox&>(inner.addChild(std::make_unique<eng::EditBox>(director(), eng::Size(200, 40))));
    box.setPlaceHolder("输入${roomAlias}号");
    box.setText("${playWayAlias}");
    ClubLocalize::formatLabels(root);
    EXPECT_EQ(label.getString(), "竞技馆ID:");
    EXPECT_EQ(text.getString(), "房间号");
    EXPECT_EQ(box.getPlaceHolder(), "输入房间号");
    EXPECT_EQ(box.getText(), "楼层");
}

TEST_F(ClubStartTest, TheStartMakesTheControllersAndTheClubScene) {
    club::run();
    // The scene is asked for by path through the registry, so a result shows that the start
    // registered it. The message group and the listener show the same for the controllers' side.
    EXPECT_NE(ViewRegistry::createScene(ClubScene::MODULE_PATH), nullptr);
    const auto& groups = MessageCenter::getInstance().getGroupOrder();
    EXPECT_NE(std::find(groups.begin(), groups.end(), "club"), groups.end());
    EXPECT_TRUE(EventUtils::hasListener(ClubEventsRegister::TAG, CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM));
}
