// Card pictures take only the values of their kind; a refused value leaves the picture.
#include <gtest/gtest.h>

#include <tuple>

#include "core/manager/ResManager.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/EatCard.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/card/TingCard.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/LogLines.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

// Builds cards of every style through CardFactory under a headless director and checks value,
// picture, overlays and box size after each change. Refusals are read from what setCardVal returns
// together with the state left behind. A test that needs time to pass adds its card to the scene,
// which then owns it, and moves the clock through hd_; the others hold the card themselves. The
// texture map is registered in the constructor body, so hd_ already exists by then, and before a
// test creates its first card.
class CardViewsTest : public ::testing::Test {
protected:
    CardViewsTest() { ResManager::getInstance().addResMap("phz.TextureMap"); }
    eng::test::HeadlessDirector hd_;
};

TEST_F(CardViewsTest, HandCardRefusesValuesOutsideTheFaces) {
    auto card = CardFactory::createHandCard(7);
    // Frames are compared by address, so a refusal that put an equal picture in a new frame would
    // fail here too.
    const eng::SpriteFrame* before = card->face().getSpriteFrame().get();
    // 0 and 21 lie one step outside the faces 1 to 20, and the empty optional stands for no value
    // at all.
    for (std::optional<int> bad : {std::optional<int>(0), std::optional<int>(21), std::optional<int>()}) {
        EXPECT_FALSE(card->setCardVal(bad));
        EXPECT_EQ(card->getCardVal(), 7);
        EXPECT_EQ(card->face().getSpriteFrame().get(), before);
    }
    EXPECT_TRUE(card->setCardVal(17));
    EXPECT_NE(card->face().getSpriteFrame().get(), before);
}

// The face keeps its picture while its value stays, and follows every change of value, also
// through the resets a pooled card goes through when a hand is dealt again.
TEST_F(CardViewsTest, HandCardFaceFollowsItsValue) {
    // Where in which texture the face's picture lies.
    auto picture = [](const HandCard& c) {
        // A picture is identified by its texture and the corner of its rectangle, not by the
        // frame's address, so two frame objects cutting out the same place count as equal.
        const eng::SpriteFrame& f = *c.face().getSpriteFrame();
        return std::tuple(f.texture().get(), f.rect().origin.x, f.rect().origin.y);
    };
    auto card = CardFactory::createHandCard(7);
    const auto seven = picture(*card);
    ASSERT_TRUE(card->setCardVal(17));
    const auto seventeen = picture(*card);
    EXPECT_NE(seventeen, seven);
    // The reset has to keep 17, the value set last, and not fall back to the 7 the card was
    // created with.
    card->reset();
    EXPECT_EQ(picture(*card), seventeen);
    ASSERT_TRUE(card->setCardVal(7));
    EXPECT_EQ(picture(*card), seven);
    card->reset();
    EXPECT_EQ(picture(*card), seven);
}

TEST_F(CardViewsTest, HandCardStates) {
    namespace T = enums::TING_STATUS;
    auto card = CardFactory::createHandCard(3);
    struct Case {
        int status;
        bool plate;
        bool tag;
    };
    // One card runs through all the cases, so each state must also undo the one before: NORMAL
    // hides the tag that DUO left showing, and NOTHING hides the plate that NORMAL left.
    for (const Case c : {Case{T::JIAN, true, true}, Case{T::DA, true, true}, Case{T::DUO, true, true},
                         Case{T::NORMAL, true, false}, Case{T::NOTHING, false, false}, Case{-1, false, false}}) {
        card->setTingTag(c.status);
        // Plate and tag are looked up in every state and must be found even when hidden, so they
        // are switched by visibility and stay children of the face.
        EXPECT_EQ(card->face().getChildByName(HandCard::PLATE)->isVisible(), c.plate) << c.status;
        EXPECT_EQ(card->face().getChildByName(HandCard::TING_TAG)->isVisible(), c.tag) << c.status;
    }
    // Four marks are put on together, so that a single reset has to clear them all; translucency
    // is checked through the face's opacity.
    card->setGray();
    card->showTranslucent();
    card->lock();
    card->setHuMask(true);
    card->reset();
    EXPECT_FALSE(card->isGray());
    EXPECT_EQ(card->face().getOpacity(), 255);
    EXPECT_FALSE(card->getIsLock());
    EXPECT_FALSE(card->face().getChildByName(HandCard::HU_MASK)->isVisible());
    // The box: the face's width by half its height, 5 lower after a reset.
    EXPECT_FLOAT_EQ(card->getContentSize().width, card->face().getContentSize().width);
    // For a face of 86 by 256 this gives a box of 86 by 256 / 2 - 5 = 123.
    EXPECT_FLOAT_EQ(card->getContentSize().height, card->face().getContentSize().height / 2 - 5);
}

TEST_F(CardViewsTest, SmallAndLargeCardsShowTheirBacks) {
    auto hidden = CardFactory::createDeskCard(0);
    // Value 0 is accepted at creation but does not count as showing the back: getIsBack and the
    // back layer answer only to the calls below.
    EXPECT_FALSE(hidden->getIsBack());
    EXPECT_FALSE(hidden->backLayer().isVisible());
    EXPECT_FALSE(hidden->setCardVal(21));
    EXPECT_EQ(hidden->getCardVal(), 0);

    auto desk = CardFactory::createDeskCard(5, 0.8f);
    desk->showCardABack();
    EXPECT_TRUE(desk->getIsBack());
    // At 100 of 255 the back is see-through. The full 255 expected from showBack further down
    // shows that this lower opacity does not stick to the card.
    EXPECT_EQ(desk->backLayer().getOpacity(), 100);
    desk->reset();
    EXPECT_FALSE(desk->getIsBack());
    desk->showBack();
    EXPECT_EQ(desk->backLayer().getOpacity(), 255);

    auto show = CardFactory::createShowCard(0);
    EXPECT_EQ(show->getCardVal(), 0);
    EXPECT_TRUE(show->setCardVal(20));
    EXPECT_FALSE(show->setCardVal(-1));
    EXPECT_EQ(show->getCardVal(), 20);
}

// Atlas frames share one name space: with every card set loaded, each style still shows its
// own face of a value.
TEST_F(CardViewsTest, EveryStyleKeepsItsOwnFaceWithAllSetsLoaded) {
    // The first round asks for every card set, so in the second even the eat card, created first,
    // comes after all the others. The sizes tell the styles apart, as they differ for the same
    // value 7.
    for (int round = 0; round < 2; ++round) {
        auto eat = CardFactory::createEatCard(7);
        auto show = CardFactory::createShowCard(7);
        auto hand = CardFactory::createHandCard(7);
        auto desk = CardFactory::createDeskCard(7);
        auto deskBack = CardFactory::createDeskCard(0);
        auto showBack = CardFactory::createShowCard(0);
        EXPECT_EQ(desk->getChildByName("face")->getContentSize(), (eng::Size{38, 43}));
        EXPECT_EQ(deskBack->getChildByName("face")->getContentSize(), (eng::Size{38, 43}));
        EXPECT_EQ(eat->face().getContentSize(), (eng::Size{62, 84}));
        EXPECT_EQ(show->getChildByName(ShowCard::FACE)->getContentSize(), (eng::Size{108, 150}));
        EXPECT_EQ(showBack->getChildByName(ShowCard::FACE)->getContentSize(), (eng::Size{108, 150}));
        EXPECT_EQ(hand->face().getContentSize(), (eng::Size{86, 256}));
    }
}

TEST_F(CardViewsTest, DeskCardOverlaysAreAddedOnce) {
    auto card = CardFactory::createDeskCard(7);
    // Counts all direct children of that name, since a lookup by name yields one node and would
    // hide a duplicate.
    auto count = [&](const char* name) {
        int n = 0;
        for (const auto& c : card->getChildren()) n += c->getName() == name ? 1 : 0;
        return n;
    };
    card->addBlueMask();
    card->addBlueMask();
    card->addBuleTagCount(3);
    // The second count replaces the first in the same badge: one background, and the label reads
    // 5.
    card->addBuleTagCount(5);
    EXPECT_EQ(count(DeskCard::BLUE_MASK), 1);
    EXPECT_EQ(count(DeskCard::COUNT_BG), 1);
    const auto* label =
        dynamic_cast<const eng::Label*>(card->getChildByName(DeskCard::COUNT_BG)->getChildByName(DeskCard::COUNT_LAB));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "5");
    // The badge sits centred on the card's top-left corner; the mask covers the card.
    EXPECT_EQ(card->getChildByName(DeskCard::COUNT_BG)->getPosition(), (eng::Vec2{0, card->getContentSize().height}));
    EXPECT_EQ(card->getChildByName(DeskCard::BLUE_MASK)->getContentSize(), card->getContentSize());

    card->removeHuMask();  // none yet: nothing happens
    card->addHuMask();
    card->addHuMask();
    EXPECT_EQ(count(DeskCard::HU_MASK), 1);
    card->removeHuMask();
    card->removeBlueMaskAndTag();
    // A frame passes before counting, which leaves room for removals that take effect only when
    // the frame runs.
    hd_.stepFrames(1);
    EXPECT_EQ(count(DeskCard::HU_MASK), 0);
    EXPECT_EQ(count(DeskCard::BLUE_MASK), 0);
    EXPECT_EQ(count(DeskCard::COUNT_BG), 0);
    // Adding once must go by what is on the card now; a marker left over from the first mask would
    // refuse this one.
    card->addBlueMask();
    EXPECT_EQ(count(DeskCard::BLUE_MASK), 1);
}

TEST_F(CardViewsTest, TheLargeCardsGlowPulsesByTheTimeScale) {
    namespace T = enums::SHOWCARD_TAG;
    auto& card = hd_.scene().addChild(CardFactory::createShowCard(5));
    EXPECT_FALSE(card.light().isVisible());
    EXPECT_EQ(card.getContentSize(), card.light().getContentSize());
    // Scale 2 makes a full pulse last two seconds: bright at 1.0, dark at 2.0, bright again at
    // 3.0. The slack of 10 levels allows for where the frame steps fall.
    card.turnOnLight(2);
    hd_.advance(1.0);
    EXPECT_GE(card.light().getOpacity(), 245);
    hd_.advance(1.0);
    EXPECT_LE(card.light().getOpacity(), 10);
    hd_.advance(1.0);
    EXPECT_GE(card.light().getOpacity(), 245);
    card.turnOffLight();
    EXPECT_FALSE(card.light().isVisible());
    // Hiding the light is not enough: its action must stop too, or the pulse would run on unseen.
    EXPECT_EQ(card.light().getNumberOfRunningActions(), 0u);

    // NOTHING comes last, so it has to hide a tag that MO left visible.
    for (auto [tag, shown] : {std::pair{T::DA, true}, std::pair{T::MO, true}, std::pair{T::NOTHING, false}}) {
        card.showTag(tag);
        EXPECT_EQ(card.tag().isVisible(), shown) << tag;
    }
}

TEST_F(CardViewsTest, ChooserAndTingCards) {
    auto hidden = CardFactory::createEatCard(0, 0.5f);
    auto one = CardFactory::createEatCard(1);
    // An eat card has no hidden form: 0 turns into 1 and shares the very frame object of a card
    // created as 1.
    EXPECT_EQ(hidden->getCardVal(), 1);
    EXPECT_EQ(hidden->face().getSpriteFrame().get(), one->face().getSpriteFrame().get());
    const eng::Size fs = one->face().getContentSize();
    EXPECT_FLOAT_EQ(hidden->getContentSize().width, fs.width * 0.5f);
    // With a face of 62 by 84 the half-size box is 31 by (84 - 6) * 0.5 = 39.
    EXPECT_FLOAT_EQ(hidden->getContentSize().height, (fs.height - 6) * 0.5f);
    one->addNotEdgeMask();
    one->addNotEdgeMask();
    // At scale 1 the box is 78 high, so the mask stands at 39 + 3 = 42, half of the face's 84.
    EXPECT_EQ(one->getChildByName(EatCard::NOT_EDGE_MASK)->getPositionY(), one->getContentSize().height / 2 + 3);
    EXPECT_EQ(one->getChildren().size(), 2u);

    auto ting = CardFactory::createTingCard(12, 3);
    EXPECT_FALSE(ting->setCardVal(0));
    EXPECT_EQ(ting->getCardVal(), 12);
    auto text = [&](const char* path) {
        // The path starts at root() with a slash between levels, and must end at a Label.
        return dynamic_cast<const eng::Label*>(ting->root().getChildByPath(path))->getString();
    };
    EXPECT_EQ(text(TingCard::COUNT), "3");
    EXPECT_FALSE(ting->root().getChildByName(TingCard::HU_TYPE_BG)->isVisible());
    ting->setHuType("自摸");
    EXPECT_TRUE(ting->root().getChildByName(TingCard::HU_TYPE_BG)->isVisible());
    EXPECT_EQ(text("HuTypeBg/HuType"), "自摸");
    // An empty text hides the background as well, so no bare plate stays on the tile.
    ting->setHuType("");
    EXPECT_FALSE(ting->root().getChildByName(TingCard::HU_TYPE_BG)->isVisible());
    // Called without a count, it writes 0 over the 3 from creation.
    ting->setCardCount();
    EXPECT_EQ(text(TingCard::COUNT), "0");
    ting->setGray();
    EXPECT_TRUE(ting->isGray());
    ting->resetGray();
    EXPECT_FALSE(ting->isGray());
    // The box is the face's size, with the tile centred on it.
    EXPECT_FLOAT_EQ(ting->getContentSize().height, TingCard::kHeight);
    EXPECT_FLOAT_EQ(ting->root().getPositionX(), ting->getContentSize().width / 2);
}

TEST_F(CardViewsTest, HandCardSkirtIsMadeOnFirstUseAndResetHidesIt) {
    auto& card = hd_.scene().addChild(CardFactory::createHandCard(4));
    EXPECT_EQ(card.skirt(), nullptr);
    // Hiding before first use must neither fail nor matter to the lazy creation in showSkirt.
    card.hideSkirt();  // nothing to hide yet
    card.showSkirt();
    ASSERT_NE(card.skirt(), nullptr);
    EXPECT_TRUE(card.skirt()->isVisible());
    const eng::Size fs = card.face().getContentSize();
    EXPECT_FLOAT_EQ(card.skirt()->getPositionX(), fs.width / 2);
    // For a face 256 high this is -128 * 0.8 = -102.4.
    EXPECT_FLOAT_EQ(card.skirt()->getPositionY(), -fs.height / 2 * 0.8f);
    card.reset();
    // The skirt is kept and only hidden, so skirt() still returns it after the reset.
    EXPECT_FALSE(card.skirt()->isVisible());
}

// Every card style and overlay on one screen, kept for looking at.
TEST_F(CardViewsTest, CardStylesAreDrawn) {
    hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{30, 90, 60, 255}, 1334.f, 750.f), -1);
    float x = 40;
    // Nine values at steps of 70 fill x from 40 to 600, clear of the single cards from 700 on. The
    // closing 0 draws a desk card without a value, while the eat card shows 1.
    for (int v : {1, 2, 7, 10, 11, 12, 17, 20, 0}) {
        auto& desk = hd_.scene().addChild(CardFactory::createDeskCard(v));
        desk.setPosition(x, 700);
        auto& eat = hd_.scene().addChild(CardFactory::createEatCard(v));
        eat.setPosition(x + 10, 610);
        x += 70;
    }
    auto& xing = hd_.scene().addChild(CardFactory::createDeskCard(5));
    xing.setPosition(700, 700);
    xing.addBlueMask();
    xing.addBuleTagCount(3);
    auto& hu = hd_.scene().addChild(CardFactory::createDeskCard(15));
    hu.setPosition(760, 700);
    hu.addHuMask();
    auto& own = hd_.scene().addChild(CardFactory::createDeskCard(8));
    own.setPosition(820, 700);
    own.showCardABack();
    auto& key = hd_.scene().addChild(CardFactory::createEatCard(4));
    key.setPosition(900, 610);
    key.addNotEdgeMask();
    auto& played = hd_.scene().addChild(CardFactory::createShowCard(17));
    played.setPosition(120, 420);
    played.showTag(enums::SHOWCARD_TAG::DA);
    played.turnOnLight();
    auto& drawn = hd_.scene().addChild(CardFactory::createShowCard(3));
    drawn.setPosition(280, 420);
    drawn.showTag(enums::SHOWCARD_TAG::MO);
    hd_.scene().addChild(CardFactory::createShowCard(0)).setPosition(440, 420);
    auto& ting = hd_.scene().addChild(CardFactory::createTingCard(12, 2));
    ting.setPosition(600, 420);
    ting.setHuType("自摸");
    ting.setHuxi("2番");
    auto& none = hd_.scene().addChild(CardFactory::createTingCard(9, 0));
    none.setPosition(720, 420);
    none.setGray();
    auto& hand = hd_.scene().addChild(CardFactory::createHandCard(20));
    hand.setPosition(900, 250);
    hand.setTingTag(enums::TING_STATUS::JIAN);
    hand.showSkirt();
    auto& huHand = hd_.scene().addChild(CardFactory::createHandCard(6));
    huHand.setPosition(1000, 250);
    huHand.setHuMask(true);
    // The frames let the played card's glow get under way before the picture is taken.
    hd_.stepFrames(20);
    shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table", "card_styles");
}

}  // namespace
}  // namespace phz
