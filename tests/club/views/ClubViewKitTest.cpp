// The view kit's pieces: rounded heads, icon labels, the notch inset asked of the phone, web
// addresses opened on a phone, and the touch components of rule rows and options (tips,
// details, the club buttons' pressed look).
#include <gtest/gtest.h>

#include "club/config/ClubEventConfig.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubIconLabel.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddTipsButtonComponent.h"
#include "club/views/components/ClubButtonColorComponent.h"
#include "club/views/components/ClubRuleDetailsComponent.h"
#include "common/views/common/ToastNode.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureEffect.h"
#include "engine/ui/Button.h"
#include "support/ToastTexts.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

using eng::TouchPhase;
using eng::test::HeadlessDirector;

// Makes single pieces of the view kit on a headless scene and checks their sizes, positions,
// colours and texts, with real touches where a piece reacts to them. Pages to be opened arrive as
// events: the fixture listens for them and collects their data in pages, which a test reads after
// the tap or call. Tests that need a phone install a scripted native side before they use the
// piece, since it supplies the platform and the answers.
class ClubViewKitTest : public ::testing::Test {
protected:
    // The notch test changes the global metrics, so a copy is kept for the destructor to put back.
    ClubViewKitTest() : saved_(display()) {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ResManager::getInstance().addResMap("common.TextureMap");
        ResManager::getInstance().addResMap("club.TextureMap");
        EventUtils::registeEventListener(kTag, clubEventConfig::NAVI_TO_SERVICE,
                                         [this](Json& e) { pages.push_back(e.value("data", Json())); });
    }
    ~ClubViewKitTest() override {
        // The listener captures this fixture, so it has to be gone before the fixture is.
        EventUtils::removeAllListeners(kTag);
        display() = saved_;
    }
    eng::Node& row(eng::Size size) {
        auto made = std::make_unique<eng::Node>();
        // Anchored at its lower left corner, the row keeps its left and bottom edges in place when
        // a component makes it grow.
        made->setAnchorPoint({0, 0});
        made->setContentSize(size);
        made->setPosition(-600, -100);
        return SceneManager::getInstance().getSceneLayer()->addChild(std::move(made));
    }
    void tap(const eng::Node& node) {
        headless.tap(HeadlessDirector::centreOf(node));
        headless.advance(0.15);
    }
    static std::vector<std::string> toastsUnder(eng::Node& node) { return test_support::toastTextsUnder(node); }

    static constexpr const char* kTag = "ClubViewKitTest";
    HeadlessDirector headless;
    ScreenMetrics saved_;
    std::vector<Json> pages;
};

TEST_F(ClubViewKitTest, RoundHeadsComeAtTheirSizeThroughTheRoundedMask) {
    for (bool grey : {false, true}) {
        std::unique_ptr<eng::Sprite> head = clubCreateRectRoundHead("club/items/12064.png", 80, grey);
        // The bounding box includes the sprite's scale, so this is the size as shown, whatever the
        // size of the picture.
        const eng::Rect box = head->getBoundingBox();
        EXPECT_EQ(box.size, (eng::Size{80, 80})) << grey;
        EXPECT_EQ(head->getEffect().kind(),
                  grey ? eng::TextureEffect::Kind::RoundBoxGrey : eng::TextureEffect::Kind::RoundBox);
    }
}

TEST_F(ClubViewKitTest, AnIconLabelShowsItsItemAndCount) {
    ClubIconLabel byId(Json(19));
    ASSERT_NE(byId.icon(), nullptr);
    // The content size leaves the scale out, so the picture's full size and the 0.3 below are
    // checked apart.
    EXPECT_EQ(byId.icon()->getContentSize(), *ResManager::getInstance().getResSize("common/items/19.png"));
    EXPECT_EQ(byId.icon()->getScale(), 0.3f);
    // An id without a count shows zero.
    EXPECT_EQ(byId.label().getString(), "*0");
    EXPECT_EQ(byId.label().getPosition(), (eng::Vec2{30, 0}));
    // With the anchor at the left middle the text starts 30 points from the origin and grows to
    // the right, from "*0" to "*12".
    EXPECT_EQ(byId.label().getAnchorPoint(), (eng::Vec2{0, 0.5f}));
    byId.setNumber(12);
    EXPECT_EQ(byId.label().getString(), "*12");

    ClubIconLabel none;
    // Without an item there is no icon at all, so icon() has to be checked for null until an item
    // is set.
    EXPECT_EQ(none.icon(), nullptr);
    none.setItemConfig({{"itemId", "club/items/12065.png"}, {"count", 3}});
    ASSERT_NE(none.icon(), nullptr);
    EXPECT_EQ(none.icon()->getContentSize(), (eng::Size{120, 120})) << "a text is the picture's path";
    EXPECT_EQ(none.label().getString(), "*3");
}

TEST_F(ClubViewKitTest, ThePhonesNotchAnswerSettlesTheInsetAndTheIncrements) {
    struct Case {
        const char* platform;
        Json answer;  // null: no question is asked
        float offset, increment;
    };
    // The inset comes off both sides: 1624 - 1334 - 2 * 44 = 202 with the notch, and 1624 - 1334 =
    // 290 without it.
    const Case cases[] = {
        {"ios", {{"isSpecial", true}}, 44, 1624 - 1334 - 88},
        {"ios", {{"isSpecial", false}}, 0, 1624 - 1334},
        {"android", nullptr, 0, 1624 - 1334},
    };
    display().width = 1624;
    display().height = 750;
    display().safe_left = 0;
    for (const Case& c : cases) {
        auto phone = ScriptedNativeSide::install(c.platform);
        phone->provide("iOSExclusiveUtils", "isSpecialScreen");
        ClubLayout& layout = ClubLayout::getInstance();
        layout.init(ClubLayout::SPECIAL_SCREEN_OFFSET_X);  // whatever an earlier start left
        layout.initForPlatform();
        const ScriptedNativeSide::Call* asked = phone->lastCall("iOSExclusiveUtils", "isSpecialScreen");
        // Holds both ways: ios has to ask, and android must not.
        ASSERT_EQ(asked != nullptr, !c.answer.is_null()) << c.platform;
        if (asked) {
            EXPECT_EQ(layout.offsetX(), 0) << "the safe left edge until the answer";
            // While the answer is out the increment is 0 and not 290, so a screen laid out at this
            // moment gets no extra width.
            EXPECT_EQ(layout.increment(), 0);
            // The answer goes back under the session of the call that asked, and the frames after
            // it give it time to arrive.
            phone->answer(asked->session(), c.answer);
            headless.stepFrames(2);
        }
        EXPECT_EQ(layout.offsetX(), c.offset) << c.platform << " " << c.answer.dump();
        EXPECT_EQ(layout.increment(), c.increment) << c.platform << " " << c.answer.dump();
        // The free function has to follow the answer as well, not keep a value from before it.
        EXPECT_EQ(CLUB_LAYOUT_OFFSET_X(), c.offset);
    }
}

TEST_F(ClubViewKitTest, OnAPhoneOnlyAbsoluteWebAddressesOpenInTheAppsWebView) {
    ScriptedNativeSide::install("android");
    EXPECT_TRUE(clubOpenURL("https://help.example.com/rules?id=3"));
    // None of these is a web address with a host: two have other schemes, one is a bare path and
    // the last has an empty host.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "/Client/Help", "https:///x"}) {
        EXPECT_FALSE(clubOpenURL(refused)) << refused;
    }
    // One page in all, so the refused addresses sent no event either.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (Json{{"serviceType", clubServiceType::HINT_ANYTHING},
                              {"params", "https://help.example.com/rules?id=3"}}));
}

TEST_F(ClubViewKitTest, RuleDetailsSitOnTheRightOfTheRowAndTheirIconOpensTheAddress) {
    ScriptedNativeSide::install("android");
    eng::Node& rule = row({1000, 80});
    ClubRuleDetailsComponent::run(rule, {{"url", "https://help.example.com/piao"}});
    auto* text = dynamic_cast<eng::Label*>(rule.getChildByName("detailsText"));
    eng::Node* icon = rule.getChildByName("detailsButton");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(text->getString(), "规则详情");
    // Both are placed from the row's right edge at half its height: 1000 - 125 = 875 for the text,
    // 1000 - 45 = 955 for the icon, and 80 / 2 = 40.
    EXPECT_EQ(text->getPosition(), (eng::Vec2{875, 40}));
    EXPECT_EQ(icon->getPosition(), (eng::Vec2{955, 40}));
    headless.stepFrames(1);

    tap(*text);
    EXPECT_TRUE(pages.empty()) << "only the icon opens the page";
    eng::Director& d = headless.director();
    // The press and the lift are sent one by one, because the pressed look can be seen only
    // between them.
    d.dispatchTouch(TouchPhase::Began, 0, HeadlessDirector::centreOf(*icon));
    EXPECT_EQ(icon->getColor(), (eng::Color3B{128, 128, 128})) << "pressed look";
    d.dispatchTouch(TouchPhase::Ended, 0, HeadlessDirector::centreOf(*icon));
    EXPECT_EQ(icon->getColor(), (eng::Color3B{255, 255, 255}));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]["params"], "https://help.example.com/piao");

    eng::Node& bare = row({1000, 80});
    // An address that is a number and not a text counts as none.
    ClubRuleDetailsComponent::run(bare, {{"url", 7}});
    EXPECT_EQ(bare.getChildrenCount(), 0u) << "details without an address add nothing";
}

TEST_F(ClubViewKitTest, TipsGrowTheOptionByTheirIconAndShowTheMessage) {
    eng::Node& option = row({100, 30});
    ClubAddTipsButtonComponent::run(option, {{"message", "自摸时胡息翻倍"}});
    eng::Node* icon = option.getChildByName("tips");
    ASSERT_NE(icon, nullptr);
    const eng::Size iconSize = icon->getContentSize();
    // The option widens by the gap of 6 and the icon; its height grows only if the icon is taller
    // than 30.
    EXPECT_EQ(option.getContentSize(), (eng::Size{100 + iconSize.width + 6, std::max(30.f, iconSize.height)}));
    EXPECT_EQ(icon->getBoundingBox().origin.x, 106) << "6 points right of the option";
    // Half of the option's old height, 30 / 2, even when the icon makes the option taller.
    EXPECT_EQ(icon->getPositionY(), 15) << "centred on the option";
    headless.stepFrames(1);
    tap(*icon);
    EXPECT_EQ(toastsUnder(headless.scene()), (std::vector<std::string>{"自摸时胡息翻倍"}));

    eng::Node& plain = row({100, 30});
    // Only a message brings the icon; with a title alone the size and the children stay as they
    // were.
    ClubAddTipsButtonComponent::run(plain, {{"title", "no message"}});
    EXPECT_EQ(plain.getContentSize(), (eng::Size{100, 30}));
    EXPECT_EQ(plain.getChildrenCount(), 0u);
}

TEST_F(ClubViewKitTest, ClubButtonsLoseTheirZoomAndTintGreyButButtonsInsideButtonsStayAsTheyAre) {
    eng::Director& d = headless.director();
    eng::Node panel;
    auto& direct = panel.addChild(std::make_unique<eng::Button>(d, "club/common/A/btn.png"));
    auto& holder = panel.addChild(std::make_unique<eng::Node>());
    // This button sits in a plain node, so the component has to look below the panel's direct
    // children to find it.
    auto& deep = holder.addChild(std::make_unique<eng::Button>(d, "club/common/A/btn.png"));
    auto& inner = direct.addChild(std::make_unique<eng::Button>(d, "club/common/A/btn.png"));
    // Called once the whole tree is built, so that all three buttons are there to be found.
    ClubButtonColorComponent(panel).start();
    for (eng::Button* b : {&direct, &deep}) {
        EXPECT_EQ(b->getZoomScale(), 0);
        EXPECT_EQ(b->getPressedTint(), (eng::Color3B{128, 128, 128}));
    }
    // The button inside another button keeps the default zoom and a white tint, which leaves its
    // colours unchanged when pressed.
    EXPECT_EQ(inner.getZoomScale(), eng::Button::kDefaultZoomScale);
    EXPECT_EQ(inner.getPressedTint(), (eng::Color3B{255, 255, 255}));
}

}  // namespace
