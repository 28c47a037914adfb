#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UiFixtures.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace eng {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;

class Buttons : public test::UiTest {};

TEST_F(Buttons, ShowsTheImageOfItsStateAndClicksOnlyWhenReleasedInside) {
    auto& b = scene().addChild(std::make_unique<Button>(director(), png("n.png", 40, 20, kRed),
                                                        png("p.png", 40, 20, kGreen), png("d.png", 40, 20, kBlue)));
    EXPECT_EQ(b.getContentSize(), Size(40, 20));  // follows its image until given a size
    b.setPressedActionEnabled(false);
    b.setPosition(100, 60);
    int clicks = 0;
    b.addClickEventListener([&](Widget&) { ++clicks; });
    EXPECT_EQ(probe(100, 60), kRed);
    touch(TouchPhase::Began, {100, 60});
    EXPECT_EQ(b.shownImage(), Button::Shown::PRESSED);
    EXPECT_EQ(probe(100, 60), kGreen);
    touch(TouchPhase::Moved, {150, 60});  // slid off: not highlighted, no click on release
    EXPECT_EQ(b.shownImage(), Button::Shown::NORMAL);
    touch(TouchPhase::Ended, {150, 60});
    EXPECT_EQ(clicks, 0);
    headless.tap({100, 60});
    EXPECT_EQ(clicks, 1);

    b.setEnabled(false);
    EXPECT_EQ(probe(100, 60), kBlue);
    headless.tap({100, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, KeepsTheSizeItIsGivenAndZoomsWhilePressed) {
    auto& b = scene().addChild(std::make_unique<Button>(director(), png("n.png", 40, 20, kRed)));
    b.setContentSize({80, 30});
    b.loadTextureNormal(director(), png("m.png", 10, 10, kGreen));
    EXPECT_EQ(b.getContentSize(), Size(80, 30));
    b.setPosition(100, 60);
    // Stretched over the given size.
    EXPECT_EQ(probe(62, 60), kGreen);
    touch(TouchPhase::Began, {100, 60});
    EXPECT_FLOAT_EQ(b.shownZoom(), 1.1f);  // no pressed image: the normal one zooms
    EXPECT_EQ(probe(139, 60), kGreen);     // beyond the unzoomed right edge (140 is outside)
    touch(TouchPhase::Ended, {100, 60});
    EXPECT_FLOAT_EQ(b.shownZoom(), 1.f);
    b.setPressedTint({128, 128, 128});
    touch(TouchPhase::Began, {100, 60});
    EXPECT_EQ(probe(100, 60), (Image::Pixel{0, 128, 0, 255}));
    touch(TouchPhase::Ended, {100, 60});
    EXPECT_EQ(probe(100, 60), kGreen);
    // A name that does not load leaves the image empty, never a crash.
    b.loadTexturePressed(director(), file("missing.png"));
    EXPECT_FALSE(b.hasPressedImage());
}

TEST_F(Buttons, CheckBoxTogglesAndRadioGroupIsExclusive) {
    const std::string bg = png("bg.png", 20, 20, kBlue), cross = png("x.png", 10, 10, kRed);
    auto& box = scene().addChild(std::make_unique<CheckBox>(director(), bg, cross));
    box.setPosition(20, 20);
    int selected = 0;
    box.addEventListener(
        [&](CheckBox&, CheckBox::EventType t) { selected += t == CheckBox::EventType::SELECTED ? 1 : -1; });
    headless.tap({20, 20});
    EXPECT_TRUE(box.isSelected());
    EXPECT_EQ(probe(20, 20), kRed);  // the mark shows at the centre
    headless.tap({20, 20});
    EXPECT_FALSE(box.isSelected());
    EXPECT_EQ(selected, 0);

    auto& group = scene().addChild(std::make_unique<RadioButtonGroup>());
    RadioButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = &scene().addChild(std::make_unique<RadioButton>(director(), bg, cross));
        buttons[i]->setPosition(60.f + 30.f * i, 20);
        group.addRadioButton(*buttons[i]);
    }
    EXPECT_EQ(group.getSelectedButtonIndex(), 0);  // a group without "none" selects its first
    std::vector<int> told;
    group.addEventListener([&](RadioButton&, int index) { told.push_back(index); });
    headless.tap({120, 20});
    EXPECT_EQ(group.getSelectedButtonIndex(), 2);
    EXPECT_FALSE(buttons[0]->isSelected());
    headless.tap({120, 20});  // clicking the selected one keeps it
    EXPECT_TRUE(buttons[2]->isSelected());
    EXPECT_EQ(told, std::vector<int>{2});

    group.setAllowedNoSelection(true);
    headless.tap({120, 20});
    EXPECT_EQ(group.getSelectedButtonIndex(), -1);
    scene().removeChild(*buttons[1]);  // the group forgets destroyed buttons
    EXPECT_EQ(group.getNumberOfRadioButtons(), 2);
}

TEST_F(Buttons, LoadingBarAndSliderFillToTheirPercent) {
    auto& bar = scene().addChild(std::make_unique<LoadingBar>(director(), png("bar.png", 100, 10, kGreen)));
    bar.setPosition(100, 30);
    bar.setPercent(130);
    EXPECT_FLOAT_EQ(bar.getPercent(), 100.f);
    bar.setPercent(30);
    EXPECT_EQ(probe(55, 30), kGreen);
    EXPECT_NE(probe(85, 30), kGreen);
    bar.setDirection(LoadingBar::Direction::RIGHT);
    EXPECT_EQ(probe(145, 30), kGreen);
    EXPECT_NE(probe(55, 30), kGreen);
    bar.setScale9Enabled(true);
    EXPECT_EQ(bar.filledRect(), Rect(70, 0, 30, 10));

    auto& slider = scene().addChild(
        std::make_unique<Slider>(director(), png("track.png", 100, 8, kBlue), png("thumb.png", 12, 12, kRed)));
    slider.setPosition(100, 80);  // spans x 50 to 150
    std::vector<int> seen;
    slider.addEventListener([&](Slider& s, Slider::EventType t) {
        if (t == Slider::EventType::ON_PERCENTAGE_CHANGED) seen.push_back(s.getPercent());
    });
    touch(TouchPhase::Began, {75, 80});
    touch(TouchPhase::Moved, {200, 80});  // past the end: clamped
    touch(TouchPhase::Ended, {200, 80});
    EXPECT_EQ(seen, (std::vector<int>{25, 100}));
    EXPECT_EQ(probe(150, 80), kRed);  // the thumb sits at the end
}

// The textures made so far: every resized copy of a picture is a texture of its own.
std::uint64_t texturesSoFar() {
    return Texture2D(Image(1, 1), "count").id();
}

// A widget's picture resized to what it covers is the copy every node of the director shares:
// a fill whose width comes back, a second bar of that width and a second button of one size
// make no copy of their own, and what they show is what a copy of their own showed.
TEST_F(Buttons, WidgetPicturesShareTheResizedCopiesOfTheirDirector) {
    const std::string fillPicture = png("fill.png", 100, 10, kGreen);
    auto bar = [&](float y) -> LoadingBar& {
        auto& b = scene().addChild(std::make_unique<LoadingBar>(director(), fillPicture, TextureResType::LOCAL, 0.f));
        b.setScale9Enabled(true);
        b.setPosition(100, y);  // spans x 50 to 150
        return b;
    };
    LoadingBar& first = bar(30);
    LoadingBar& second = bar(60);
    const std::string buttonPicture = png("b.png", 20, 10, kRed);
    auto button = [&](float x) {
        auto& b = scene().addChild(std::make_unique<Button>(director(), buttonPicture));
        b.setContentSize({30, 20});
        b.setPosition(x, 100);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        int copies;
    };
    const Step steps[] = {
        {"a fill at 30%", [&] { first.setPercent(30); }, 1},
        {"the fill at 50%", [&] { first.setPercent(50); }, 1},
        {"the fill back at 30%", [&] { first.setPercent(30); }, 0},
        {"a second bar at 30%", [&] { second.setPercent(30); }, 0},
        {"the second bar at 50%", [&] { second.setPercent(50); }, 0},
        {"a stretched button", [&] { button(30); }, 1},
        {"a second button of its size", [&] { button(170); }, 0},
    };
    for (const Step& step : steps) {
        step.change();
        const std::uint64_t before = texturesSoFar();
        probe(0, 0);
        EXPECT_EQ(texturesSoFar() - before - 1, static_cast<std::uint64_t>(step.copies)) << step.what;
    }
    EXPECT_EQ(probe(78, 30), kGreen);
    EXPECT_NE(probe(82, 30), kGreen);
    EXPECT_EQ(probe(98, 60), kGreen);
    EXPECT_NE(probe(102, 60), kGreen);
    for (float x : {16.f, 44.f, 156.f, 184.f}) EXPECT_EQ(probe(x, 100), kRed) << x;
    EXPECT_NE(probe(100, 100), kRed);
}

TEST_F(Buttons, ScrollViewClipsItsChildrenToItsBox) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setPosition(50, 20);
    view.setContentSize({100, 80});
    auto& image =
        view.getInnerContainer().addChild(std::make_unique<ImageView>(director(), png("big.png", 160, 40, kRed)));
    image.setPosition(50, 40);  // reaches 30 points past each side of the view
    EXPECT_EQ(probe(55, 60), kRed);
    EXPECT_NE(probe(45, 60), kRed);
    EXPECT_NE(probe(155, 60), kRed);
    view.setClippingEnabled(false);
    EXPECT_EQ(probe(45, 60), kRed);
}

TEST_F(Buttons, ImageViewGreyState) {
    auto& image = scene().addChild(std::make_unique<ImageView>(director(), png("i.png", 20, 20, kRed)));
    image.setPosition(100, 60);
    image.setGrayState(true);
    const Image::Pixel p = probe(100, 60);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    EXPECT_NEAR(p.r, 0.2126 * 255, 2);
}

}  // namespace
}  // namespace eng
