// Card pictures take only the values of their kind; a refused value leaves the picture.
#include <gtest/gtest.h>

#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "phz/constant/PHZEnums.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/card/ShowCard.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/LogLines.h"

namespace phz {
namespace {

class CardViewsTest : public ::testing::Test {
protected:
    CardViewsTest() { ResManager::getInstance().addResMap("phz.TextureMap"); }
    eng::test::HeadlessDirector hd_;
};

TEST_F(CardViewsTest, HandCardRefusesValuesOutsideTheFaces) {
    auto card = CardFactory::createHandCard(7);
    const eng::SpriteFrame* before = card->face().getSpriteFrame().get();
    for (std::optional<int> bad : {std::optional<int>(0), std::optional<int>(21), std::optional<int>()}) {
        EXPECT_FALSE(card->setCardVal(bad));
        EXPECT_EQ(card->getCardVal(), 7);
        EXPECT_EQ(card->face().getSpriteFrame().get(), before);
    }
    EXPECT_TRUE(card->setCardVal(17));
    EXPECT_NE(card->face().getSpriteFrame().get(), before);
}

TEST_F(CardViewsTest, HandCardStates) {
    namespace T = enums::TING_STATUS;
    auto card = CardFactory::createHandCard(3);
    struct Case {
        int status;
        bool plate;
        bool tag;
    };
    for (const Case c : {Case{T::JIAN, true, true}, Case{T::DA, true, true}, Case{T::DUO, true, true},
                         Case{T::NORMAL, true, false}, Case{T::NOTHING, false, false}, Case{-1, false, false}}) {
        card->setTingTag(c.status);
        EXPECT_EQ(card->face().getChildByName(HandCard::PLATE)->isVisible(), c.plate) << c.status;
        EXPECT_EQ(card->face().getChildByName(HandCard::TING_TAG)->isVisible(), c.tag) << c.status;
    }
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
    EXPECT_FLOAT_EQ(card->getContentSize().height, card->face().getContentSize().height / 2 - 5);
}

TEST_F(CardViewsTest, SmallAndLargeCardsShowTheirBacks) {
    auto hidden = CardFactory::createDeskCard(0);
    EXPECT_FALSE(hidden->getIsBack());
    EXPECT_FALSE(hidden->backLayer().isVisible());
    EXPECT_FALSE(hidden->setCardVal(21));
    EXPECT_EQ(hidden->getCardVal(), 0);

    auto desk = CardFactory::createDeskCard(5, 0.8f);
    desk->showCardABack();
    EXPECT_TRUE(desk->getIsBack());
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

}  // namespace
}  // namespace phz
