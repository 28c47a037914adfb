// A seat's desk area, the large card in the middle, the deal animation and the open hands:
// where their cards stand, which faces they show, and their timelines under the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Layout.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/desk/CardInfoItem.h"
#include "phz/views/desk/HandcardBox.h"
#include "phz/views/desk/SendCardAni.h"
#include "phz/views/desk/ShowCardsLayout.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

namespace S = enums::CARD_SHOWTYPE;

class DeskAreaTest : public ::testing::Test {
protected:
    DeskAreaTest() { ResManager::getInstance().addResMap("phz.TextureMap"); }
    CardInfoItem& area(int direction) {
        auto item = std::make_unique<CardInfoItem>(direction, eng::Vec2{0, 0});
        item->setPosition(200, 200);
        return hd_.scene().addChild(std::move(item));
    }
    // Lower-left corner of a discard in its grid.
    static eng::Vec2 corner(const DeskCard& c) {
        return {c.getPositionX() - CardInfoItem::kCardW / 2, c.getPositionY() - CardInfoItem::kCardH / 2};
    }
    eng::test::HeadlessDirector hd_;
};

TEST_F(DeskAreaTest, DiscardsFillTheirGridInTheSeatsOrder) {
    // Corners of the first, second and seventh discard; the side grids keep 88 points of height.
    struct Case {
        int direction;
        eng::Vec2 first, second, seventh;
    };
    const Case cases[] = {
        {CardInfoItem::BOTTOM, {0, 0}, {39, 0}, {0, 43}},
        {CardInfoItem::LEFT, {0, 45}, {39, 45}, {0, 2}},
        {CardInfoItem::RIGHT, {201, 45}, {162, 45}, {201, 2}},
    };
    for (const Case& c : cases) {
        CardInfoItem& a = area(c.direction);
        for (int v = 1; v <= 7; ++v) a.addDiscard(v);
        const auto& d = a.discardNodes();
        ASSERT_EQ(d.size(), 7u);
        for (auto [i, want] : {std::pair{0, c.first}, {1, c.second}, {6, c.seventh}}) {
            EXPECT_NEAR(corner(*d[i]).x, want.x, 0.01) << c.direction << " discard " << i + 1;
            EXPECT_NEAR(corner(*d[i]).y, want.y, 0.01) << c.direction << " discard " << i + 1;
        }
        EXPECT_FALSE(d.back()->isVisible()) << "hidden until the large card has arrived";
        a.showLastDiscard();
        EXPECT_TRUE(d.back()->isVisible());
        EXPECT_FALSE(d.front()->isVisible());
    }
}

TEST_F(DeskAreaTest, TheOwnDiscardsLiftGroupsAndPlateRowByRow) {
    CardInfoItem& a = area(CardInfoItem::BOTTOM);
    const std::pair<int, float> steps[] = {{6, 80}, {7, 123}, {12, 123}, {13, 166}};
    int added = 0;
    for (auto [count, groupsY] : steps) {
        while (added < count) a.addDiscard(++added % 20 + 1);
        EXPECT_FLOAT_EQ(a.groupGrid().getPositionY(), groupsY) << count << " discards";
        EXPECT_FLOAT_EQ(a.plate().getPositionY(), groupsY - 16) << count << " discards";
    }
    // A side seat's discards lie below the area and move nothing.
    CardInfoItem& side = area(CardInfoItem::LEFT);
    for (int v = 1; v <= 13; ++v) side.addDiscard(v);
    EXPECT_FLOAT_EQ(side.groupGrid().getPositionY(), 80);
    // A new round starts from the empty area.
    a.clearOld();
    EXPECT_TRUE(a.discardNodes().empty());
    EXPECT_FLOAT_EQ(a.groupGrid().getPositionY(), 80);
}

TEST_F(DeskAreaTest, GroupsStackTheirListFromTheTopAndShowTheirShowType) {
    struct Case {
        std::vector<int> cards;
        int showType;
        // Per card from the top: the value, whether a back lies over it, the back's opacity.
        std::vector<std::tuple<int, bool, int>> want;
    };
    const Case cases[] = {
        {{3, 4, 5}, S::SHOW_ALL, {{3, false, 255}, {4, false, 255}, {5, false, 255}}},
        {{0, 0, 0}, S::BACK_ALL, {{0, true, 255}, {0, true, 255}, {0, true, 255}}},
        {{7, 7, 7}, S::ONLYSELF, {{7, true, 100}, {7, true, 100}, {7, true, 100}}},
        {{9, 9, 9}, S::SHOW1_ONLY, {{9, false, 255}, {9, true, 255}, {9, true, 255}}},
        {{9, 9, 9}, S::SHOW1_ONLY_SELF, {{9, false, 255}, {9, true, 100}, {9, true, 100}}},
    };
    CardInfoItem& a = area(CardInfoItem::BOTTOM);
    for (const Case& c : cases) {
        const int index = a.addCardGroup(c.cards, c.showType);
        const std::vector<DeskCard*> cards = a.groupCards(index);
        ASSERT_EQ(cards.size(), c.want.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto [value, back, opacity] = c.want[i];
            EXPECT_EQ(cards[i]->getCardVal(), value) << "group " << index << " card " << i + 1;
            EXPECT_EQ(cards[i]->getIsBack(), back) << "group " << index << " card " << i + 1;
            if (back) {
                EXPECT_EQ(cards[i]->backLayer().getOpacity(), opacity) << "group " << index;
            }
            if (i > 0) {
                EXPECT_GT(cards[i - 1]->getPositionY(), cards[i]->getPositionY()) << "the list's first on top";
            }
        }
        EXPECT_FALSE(a.cardNodes().back()->isVisible());
    }
    // Groups stand side by side from the left, one card and a point apart.
    EXPECT_FLOAT_EQ(a.cardNodes()[1]->getPositionX() - a.cardNodes()[0]->getPositionX(), 39);
    // A fourth card on a group that shows only its top: the new card shows, the older are backs.
    a.addCardToGroupByIndex(9, 4, S::SHOW1_ONLY);
    const std::vector<DeskCard*> grown = a.groupCards(4);
    ASSERT_EQ(grown.size(), 4u);
    EXPECT_FALSE(grown[0]->getIsBack());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(grown[i]->getIsBack());
    // A kaizhao on a group: it is filled again.
    a.updateCardsByIdx({2, 2, 2, 2}, 1, S::SHOW_ALL);
    EXPECT_EQ(a.groupCards(1).size(), 4u);
    EXPECT_EQ(a.groupCards(1)[0]->getCardVal(), 2);
}

TEST_F(DeskAreaTest, GroupPointsHuMaskAndHuLabel) {
    CardInfoItem& a = area(CardInfoItem::RIGHT);
    EXPECT_EQ(a.huText(), "0胡");
    const int index = a.addCardGroup({6, 6, 6}, S::SHOW_ALL);
    EXPECT_EQ(a.getGroupPos(2), (eng::Vec2{0, 0}));
    EXPECT_EQ(a.getGroupPos(0), (eng::Vec2{0, 0}));
    const eng::Vec2 p = a.getGroupPos(index);
    // The right seat's groups fill from its right edge; the point is 80 above the group's foot.
    EXPECT_NEAR(p.x, 200 + 300 - 1 - 19, 0.01);
    EXPECT_NEAR(p.y, 200 + 80 + 80, 0.01);
    a.addCardToGroupByIndex(6, index, S::SHOW_ALL);
    a.addHuMask(6, index);
    const std::vector<DeskCard*> cards = a.groupCards(index);
    EXPECT_NE(cards[0]->getChildByName("humask"), nullptr) << "the card added last";
    for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_EQ(cards[i]->getChildByName("humask"), nullptr);
    a.updateHuCount(15);
    EXPECT_EQ(a.huText(), "15胡");
    // The right seat's plate keeps to the area's right edge.
    EXPECT_FLOAT_EQ(a.plate().getPositionX() + a.plate().getContentSize().width, 300);
    a.clearDeskcard();
    EXPECT_TRUE(a.cardNodes().empty());
    EXPECT_EQ(a.getGroupPos(1), (eng::Vec2{0, 0}));
}

TEST_F(DeskAreaTest, TheLargeCardArrivesAtItsRestingScale) {
    auto layer = std::make_unique<ShowCardsLayout>();
    layer->setPosition(667, 375);
    ShowCardsLayout& show = hd_.scene().addChild(std::move(layer));
    ShowCard& card = show.actionCard();
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.getPosition(), (eng::Vec2{0, 375 - 215}));

    // Another player's hidden draw: the large back, no tag, no glow.
    show.showMoCard(0, {300, 160}, nullptr, false);
    EXPECT_FLOAT_EQ(card.getScale(), 0);
    hd_.advance(0.05);
    EXPECT_GT(card.getScale(), 0.2f);
    EXPECT_LT(card.getScale(), 0.7f);
    hd_.advance(0.06);
    EXPECT_TRUE(card.isVisible());
    EXPECT_FLOAT_EQ(card.getScale(), ShowCardsLayout::kOtherScale);
    EXPECT_EQ(card.getPosition(), (eng::Vec2{300, 160}));
    EXPECT_EQ(card.getCardVal(), 0);
    EXPECT_EQ(show.getShowTag(), enums::SHOWCARD_TAG::NOTHING);
    EXPECT_FALSE(show.getGlow());

    // A play whose card has already flown from the hand shows at once at full size.
    show.showPlayCard(12, {0, 160}, {0, 160}, nullptr, false);
    EXPECT_FLOAT_EQ(card.getScale(), ShowCardsLayout::kOtherScale);
    EXPECT_EQ(show.getShowTag(), enums::SHOWCARD_TAG::DA);
    EXPECT_TRUE(show.getGlow());

    // On to a discard: it shrinks to half size on the way and hides on arrival.
    show.cardFlyToPos(show.convertToWorldSpace({-100, -100}), 0.15f);
    hd_.advance(0.1);
    EXPECT_TRUE(card.isVisible());
    hd_.advance(0.07);
    EXPECT_FALSE(card.isVisible());
    EXPECT_FLOAT_EQ(card.getScale(), ShowCardsLayout::kFlyScale);
    EXPECT_EQ(card.getPosition(), (eng::Vec2{-100, -100}));

    // The own draw at rest, kept for a look.
    show.showMoCard(14, {0, 160}, nullptr, true);
    card.setScale(ShowCardsLayout::kOwnScale);
    hd_.stepFrames(1, 0.f);
    const eng::Image shot =
        shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table", "shown_card");
    EXPECT_GT(shot.width(), 1);
}

// Frame pixels of a world rectangle (the headless frame is the design size, y down).
struct FrameBox {
    int x0, y0, x1, y1;
};
FrameBox frameBoxOf(const eng::Rect& r) {
    return {static_cast<int>(r.origin.x), static_cast<int>(750 - r.origin.y - r.size.height),
            static_cast<int>(r.origin.x + r.size.width), static_cast<int>(750 - r.origin.y)};
}
int changedIn(const eng::Image& a, const eng::Image& b, FrameBox box) {
    return changedPixels(a, b, box.x0, box.y0, box.x1, box.y1);
}

TEST_F(DeskAreaTest, TheLargeCardDrawsItsTagAndItsGlow) {
    auto layer = std::make_unique<ShowCardsLayout>();
    layer->setPosition(667, 375);
    ShowCardsLayout& show = hd_.scene().addChild(std::move(layer));
    const ShowCard& card = show.actionCard();
    const auto folder = std::filesystem::path("test-artifacts") / "table";
    hd_.stepFrames(1, 0.f);
    const eng::Image empty = shootScreen(hd_.director(), folder, "shown_card_none");

    // A draw: the face, the tag 摸 on its corner, and the glow round it once it has pulsed in.
    show.showMoCard(14, {0, 0}, nullptr, true);
    hd_.advance(ShowCard::kPulse);
    const eng::Image drawn = shootScreen(hd_.director(), folder, "shown_card_mo");
    const eng::Rect tagBox = card.tag().getWorldBoundingBox();
    const eng::Rect lightBox = card.light().getWorldBoundingBox();
    const eng::Rect faceBox = card.getChildByName(ShowCard::FACE)->getWorldBoundingBox();
    ASSERT_GT(lightBox.size.height, faceBox.size.height) << "the glow reaches past the face";
    // The band between the face's top edge and the glow's: only the glow draws there.
    const FrameBox glowBand = frameBoxOf(
        {{faceBox.origin.x, faceBox.origin.y + faceBox.size.height},
         {faceBox.size.width, lightBox.origin.y + lightBox.size.height - faceBox.origin.y - faceBox.size.height}});
    const int bandPixels = (glowBand.x1 - glowBand.x0) * (glowBand.y1 - glowBand.y0);
    EXPECT_GT(changedIn(empty, drawn, glowBand), bandPixels / 4) << "the glow is drawn";
    EXPECT_GT(changedIn(empty, drawn, frameBoxOf(tagBox)), 0);

    // The same card played: only the tag changes, to 打.
    show.showPlayCard(14, {0, 0}, {0, 0}, nullptr, true);
    hd_.stepFrames(1, 0.f);
    const eng::Image played = shootScreen(hd_.director(), folder, "shown_card_da");
    EXPECT_GT(changedIn(drawn, played, frameBoxOf(tagBox)), 20) << "摸 and 打 differ";
    const FrameBox faceMiddle = frameBoxOf({{faceBox.origin.x, faceBox.origin.y}, {faceBox.size.width, 40}});
    EXPECT_EQ(changedIn(drawn, played, faceMiddle), 0) << "the face below the tag stays";

    // A hidden draw: the back without tag or glow; nothing is drawn past the face.
    show.showMoCard(0, {0, 0}, nullptr, true);
    hd_.advance(ShowCard::kPulse);
    const eng::Image hidden = shootScreen(hd_.director(), folder, "shown_card_back");
    EXPECT_EQ(changedIn(empty, hidden, glowBand), 0) << "no glow";
    const FrameBox tagPastFace =
        frameBoxOf({{tagBox.origin.x, faceBox.origin.y + faceBox.size.height},
                    {faceBox.origin.x - tagBox.origin.x + 10,
                     tagBox.origin.y + tagBox.size.height - faceBox.origin.y - faceBox.size.height}});
    EXPECT_EQ(changedIn(empty, hidden, tagPastFace), 0) << "no tag";
}

TEST_F(DeskAreaTest, TheDealSendsSixtyCardsAndEndsAfterItsLength) {
    auto ani = std::make_unique<SendCardAni>();
    const eng::NodeRef ref = ani->getRef();
    hd_.scene().addChild(std::move(ani), 6, "uiLayer");
    auto* deal = static_cast<SendCardAni*>(ref.get());
    EXPECT_EQ(deal->getPosition(), (eng::Vec2{667, 375 + 200}));
    hd_.advance(0.05);
    EXPECT_EQ(deal->sentCount(), 0) << "the first cards leave after 0.1 s";
    hd_.advance(0.1);
    EXPECT_EQ(deal->sentCount(), 3);
    EXPECT_EQ(deal->getChildrenCount(), 3u);
    hd_.advance(2.05);
    ASSERT_TRUE(ref.get());
    EXPECT_EQ(static_cast<SendCardAni*>(ref.get())->sentCount(), 60);
    hd_.advance(0.1);
    EXPECT_FALSE(ref.get()) << "gone 2.25 s after the start";
}

TEST_F(DeskAreaTest, AnOpenHandShowsEveryColumnAsAGroup) {
    PHZCardSetData model;
    model.updateCardSet({{1, 2, 3}, {4, 4, 4}, {5, 6}});
    auto box = std::make_unique<HandcardBox>();
    HandcardBox& b = hd_.scene().addChild(std::move(box));
    b.refreCard(model);
    ASSERT_EQ(b.groups().size(), model.getCardList().size());
    std::vector<std::size_t> counts;
    for (const eng::Layout* g : b.groups()) counts.push_back(g->getChildrenCount());
    std::vector<std::size_t> want = {3, 3, 2};
    want.resize(model.getCardList().size(), 0);
    EXPECT_EQ(counts, want);
    EXPECT_LT(b.groups()[0]->getPositionX(), b.groups()[1]->getPositionX());
    // Redrawing replaces the columns.
    model.updateCardSet({{7}});
    b.refreCard(model);
    hd_.stepFrames(1);
    EXPECT_EQ(b.groups()[0]->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace phz
