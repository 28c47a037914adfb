// The table's layers in the game scene, driven by the round engine: the trustee overlay and the
// choice bar talking to the peer over the real stream, and screenshots of the table kept under
// test-artifacts/table for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/manager/AudioManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Renderer.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "peer/PeerServer.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/action/ActionOptions.h"
#include "phz/views/bar/TuoGuanLayout.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/desk/CardInfoItem.h"
#include "phz/views/desk/HandcardBox.h"
#include "phz/views/desk/ShowCardsLayout.h"
#include "phz/views/effect/EffectLayout.h"
#include "phz/views/emoji/PHZExpressionLayer.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/panel/func/game/EatCardLv1.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "phz/views/settlement/PHZResultCardBox.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
constexpr long long kCode = 654321;

Json dec(int id, int type, long long guid, std::vector<int> cards = {}, std::vector<int> keyCards = {}) {
    return {{"id", id}, {"type", type}, {"guid", guid}, {"cards", cards}, {"keyCards", keyCards}};
}

class TableScreenTest : public RoundTestBed {
protected:
    void SetUp() override {
        ASSERT_TRUE(connectTo(peer));
        phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(kCode)}});
        ASSERT_TRUE(waitForTable());
        scene = dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
        ASSERT_NE(scene, nullptr);
        layers = phz::PHZTableLayers::of(*scene);
        ASSERT_NE(layers, nullptr);
        advance(3);  // the deal
    }
    ~TableScreenTest() override { peer.stop(); }

    // The bodies of requests on `path` received since the last call, once `expected` are in.
    std::vector<Json> sent(const std::string& path, std::size_t expected = 1) {
        const auto bodies = [&] {
            std::vector<Json> out;
            for (const peer::PeerRecord& r : peer.received())
                if (r.path == path) out.push_back(Json::parse(r.json));
            return out;
        };
        hd_.pumpUntil([&] { return expected > 0 && bodies().size() >= expected; }, 1.f / 60, expected ? 600 : 100);
        std::vector<Json> out = bodies();
        peer.clearReceived();
        return out;
    }
    void trustee(bool on) {
        phz::PHZWatcher::dispatch("room.takenOver",
                                  {{"room", {{"code", kCode}, {"players", {{{"guid", 1001}, {"takenOver", on}}}}}}});
    }
    void offer(const Json& offers) {
        const long long now = TimeUtils::getServerTime() * 1000;
        game().onPlayerObserve({{"room",
                                 {{"code", kCode},
                                  {"playingGuid", 1001},
                                  {"makeStartTime", now},
                                  {"makeTime", 15},
                                  {"finalDecisions", Json::array()},
                                  {"players",
                                   {{{"guid", 1001}, {"decisions", offers}, {"takenOver", false}},
                                    {{"guid", 1002}, {"decisions", Json::array()}},
                                    {{"guid", 1003}, {"decisions", Json::array()}}}}}}});
    }
    // The chi chooser once it is on screen with its options.
    phz::EatCardLv1* chooser() {
        auto open = [] { return dynamic_cast<phz::EatCardLv1*>(PanelManager::getInstance().getPanel("EatCardLv1")); };
        hd_.pumpUntil([&] { return open() && open()->getCard() != 0; }, 1.f / 60);
        return open() && open()->getCard() != 0 ? open() : nullptr;
    }
    eng::Image shoot(const std::string& name) {
        hd_.stepFrames(1, 0.f);
        return shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table", name);
    }

    peer::PeerServer peer;
    PHZGameScene* scene = nullptr;
    phz::PHZTableLayers* layers = nullptr;
};

TEST_F(TableScreenTest, TheTrusteeOverlayTakesEveryTouchAndEndsTrustee) {
    phz::TuoGuanLayout* overlay = layers->tuoguan();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    trustee(true);
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->hasMask());
    shoot("trustee_overlay");
    (void)sent("room.takeOver", 0);

    // A touch on the hand reaches nothing but the trustee request.
    hd_.tap({667, 120});
    const std::vector<Json> asked = sent("room.takeOver");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (Json{{"takenOver", false}, {"code", kCode}}));
    EXPECT_EQ(scene->getHand()->getTouchCard()->isVisible(), false);
    // Until the answer comes every touch asks again; so does the button.
    eng::Node* btn = overlay->layout()->getChildByPath("node/btn");
    hd_.tap(eng::test::HeadlessDirector::centreOf(*btn));
    EXPECT_EQ(sent("room.takeOver").size(), 1u);

    trustee(false);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->hasMask());
    hd_.tap({667, 120});
    EXPECT_TRUE(sent("room.takeOver", 0).empty());
}

TEST_F(TableScreenTest, TheChoiceBarSendsTheChosenOffer) {
    phz::ActionOptions* bar = layers->options();
    ASSERT_NE(bar, nullptr);
    offer(Json::array({dec(31, D::EAT, 1001, {}, {7}), dec(32, D::DISCARD, 1001, {7})}));
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->button("BtnHu")->isVisible());
    EXPECT_TRUE(bar->isEnabled("BtnChi"));
    EXPECT_FALSE(bar->isEnabled("BtnPeng"));
    EXPECT_TRUE(bar->isEnabled("BtnGuo"));
    const eng::Image shot = shoot("action_bar");

    // The bar stands clear of the hand: no button covers a card.
    for (const auto& column : scene->getHand()->getCardSet()) {
        for (const phz::HandCard* card : column) {
            for (const char* name : {"BtnChi", "BtnPeng", "BtnGuo"}) {
                EXPECT_FALSE(bar->button(name)->getWorldBoundingBox().intersectsRect(card->getWorldBoundingBox()))
                    << name << " covers a card of the hand";
            }
        }
    }
    // A choice out of use reads as such: its red caption and ring are greyed over.
    auto redPixels = [&](const char* name) {
        const eng::Rect box = bar->button(name)->getWorldBoundingBox();
        const int height = static_cast<int>(hd_.director().getDesignSize().height);
        int n = 0;
        for (int y = height - static_cast<int>(box.getMaxY()); y < height - static_cast<int>(box.getMinY()); ++y) {
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
                const auto p = shot.at(x, y);
                n += p.r > 150 && p.r > p.g + 80;
            }
        }
        return n;
    };
    EXPECT_GT(redPixels("BtnChi"), 8 * redPixels("BtnPeng") + 100);

    // A tap on the greyed Peng sends nothing and leaves the bar up.
    (void)sent("room.make", 0);
    hd_.tap(eng::test::HeadlessDirector::centreOf(*bar->button("BtnPeng")));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(sent("room.make", 0).empty());

    // Chi opens the chooser; closing it brings the same bar back.
    hd_.tap(eng::test::HeadlessDirector::centreOf(*bar->button("BtnChi")));
    phz::EatCardLv1* open = chooser();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getCard(), 7);
    EXPECT_FALSE(bar->isVisible());
    open->closeByButton();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled("BtnChi"));

    // Choosing down to a leaf sends one room_make with every chosen triple.
    hd_.tap(eng::test::HeadlessDirector::centreOf(*bar->button("BtnChi")));
    open = chooser();
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(open->levelShown().empty());
    std::vector<int> chosen;
    for (;;) {
        const auto& level = open->levelShown();
        chosen.insert(chosen.end(), level[0].eat.begin(), level[0].eat.end());
        const bool leaf = level[0].xiahuo.empty();
        open->choose(0);
        if (leaf) break;
    }
    const std::vector<Json> made = sent("room.make");
    ASSERT_EQ(made.size(), 1u);
    std::vector<int> cards;
    for (const Json& c : made[0]["decision"]["cards"])
        if (c.get<int>() != 0) cards.push_back(c.get<int>());
    EXPECT_EQ(cards, chosen);
    EXPECT_FALSE(bar->isVisible());

    // Another player's clock closes the bar and an open chooser, whose listener stays silent.
    offer(Json::array({dec(33, D::EAT, 1001, {}, {7}), dec(34, D::DISCARD, 1001, {7})}));
    hd_.tap(eng::test::HeadlessDirector::centreOf(*bar->button("BtnChi")));
    ASSERT_NE(chooser(), nullptr);
    EventUtils::dispatchEvent(E::EVENT_CUTDOWN, {{"player", {{"guid", "1002"}}}});
    advance(0.5);
    EXPECT_FALSE(PanelManager::getInstance().getPanel("EatCardLv1"));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(sent("room.make", 0).empty());
}

// The bar's pictures are made while the table loads: the frame of the push that first shows it,
// even with room for one picture a frame, has none left to wait, and what was hidden stays so.
TEST_F(TableScreenTest, TheChoiceBarsPicturesAreReadyBeforeItFirstShows) {
    phz::ActionOptions* bar = layers->options();
    ASSERT_NE(bar, nullptr);
    hd_.stepFrames(30, 1.f / 60);
    EXPECT_FALSE(bar->isVisible());
    for (const char* name : {"BtnHu", "BtnChi", "BtnPeng", "BtnGuo"})
        EXPECT_FALSE(bar->button(name)->getChildByName("grey")->isVisible()) << name;
    eng::Renderer& renderer = hd_.director().getRenderer();
    renderer.setUploadBudget(1);
    offer(Json::array({dec(41, D::HU, 1001, {7}), dec(42, D::BUMP, 1001, {7}), dec(43, D::DISCARD, 1001, {7})}));
    ASSERT_TRUE(bar->isVisible());
    hd_.stepFrames(1, 0.f);
    EXPECT_EQ(renderer.getDeferredUploads(), 0u);
    renderer.setUploadBudget(eng::Renderer::kDefaultUploadBudget);
}

// The desk cards' sheet is decoded in the background while the table loads, before any card of
// the round lies on the desk.
TEST_F(TableScreenTest, TheDeskCardsSheetIsReadyBeforeTheFirstCardLands) {
    for (int view = 1; view <= 3; ++view) {
        ASSERT_TRUE(layers->area(view)->discardNodes().empty() && layers->area(view)->cardNodes().empty()) << view;
    }
    const eng::TextureCache& cache = eng::DrawServices::of(hd_.director()).textures();
    const std::string sheet = "phz/game/card_desk/card_desk.png";
    hd_.pumpUntil([&] { return cache.getTextureForKey(sheet) != nullptr; }, 1.f / 60);
    EXPECT_NE(cache.getTextureForKey(sheet), nullptr);
}

TEST_F(TableScreenTest, EverySeatShowsItsGroupsDiscardsAndHuXi) {
    // The deal has come and gone beside the mode's screen, which stays.
    EXPECT_EQ(scene->getUILayerClsName(), std::optional<std::string>("SirenGameUI"));
    EXPECT_EQ(scene->getChildByName("SendCardAni"), nullptr);
    for (const char* guid : {"1001", "1002", "1003"}) {
        phz::PHZCardSetData* cards = data().getPlayerByGUid(guid)->getCardSetData();
        cards->addShowCards({3, 4, 5}, D::EAT);
        cards->addShowCards({9, 9, 9}, D::BUMP);
        cards->addShowCards({12, 12, 12, 12}, D::OPEN_GEST_H);
        cards->addShowCards(std::string(guid) == "1001" ? std::vector<int>{6, 6, 6} : std::vector<int>{0, 0, 0},
                            D::SWEEP);
        for (int v : {1, 11, 2, 17, 8, 10, 20}) cards->discardCard(v);
    }
    EventUtils::dispatchEvent(E::EVENT_SENDINFO, Json());
    for (int view = 1; view <= 3; ++view) {
        phz::CardInfoItem* a = layers->area(view);
        ASSERT_NE(a, nullptr) << view;
        EXPECT_EQ(a->cardNodes().size(), 4u);
        EXPECT_EQ(a->discardNodes().size(), 7u);
        EXPECT_EQ(a->huText(),
                  std::to_string(data().getPlayerByViewId(view)->getCardSetData()->getTotalHuCount()) + "胡");
        // The own wei shows translucent backs over its faces, the others' three backs.
        const auto wei = a->groupCards(4);
        ASSERT_EQ(wei.size(), 3u);
        EXPECT_EQ(wei[0]->backLayer().getOpacity(), view == 1 ? 100 : 255);
        EXPECT_EQ(wei[0]->getCardVal(), view == 1 ? 6 : 0);
    }
    layers->showCards()->showMoCard(14, {0, 375 - 215}, data().getMyPlayer(), true);
    EXPECT_FLOAT_EQ(layers->showCards()->actionCard().getScale(), phz::ShowCardsLayout::kOwnScale);
    shoot("desk_groups");
}

TEST_F(TableScreenTest, EachEffectAndEmojiMidMotion) {
    struct Shot {
        int view, kind;
        const char* key;
        const char* name;
    };
    const Shot shots[] = {
        {1, phz::EffectLayout::NORMAL_EFF, "4", "chi"},
        {2, phz::EffectLayout::NORMAL_EFF, "5", "peng"},
        {3, phz::EffectLayout::NORMAL_EFF, "6", "pao"},
        {1, phz::EffectLayout::NORMAL_EFF, "10", "wei"},
        {2, phz::EffectLayout::NORMAL_EFF, "11", "chouwei"},
        {3, phz::EffectLayout::NORMAL_EFF, "12", "ti"},
        {1, phz::EffectLayout::NORMAL_EFF, "99", "shoudi"},
        {2, phz::EffectLayout::CHONGZHAO_EFF, "", "bakuai"},
        {3, phz::EffectLayout::HU_EFF, "1", "hu"},
        {2, phz::EffectLayout::HU_EFF, "3", "zimo"},
        {1, phz::EffectLayout::HU_EFF, "4", "slwk"},
        {1, phz::EffectLayout::HU_EFF, "5", "tianhu"},
        {1, phz::EffectLayout::HU_EFF, "6", "dihu"},
        {3, phz::EffectLayout::FANGPAO_EFF, "", "fangpao"},
        {1, phz::EffectLayout::HUANGZHUANG, "", "huangzhuang"},
    };
    const eng::Image before = shoot("table_idle");
    for (const Shot& s : shots) {
        layers->effects()->playEffectByName(s.view, s.kind, s.key);
        advance(0.25);
        const eng::Image mid = shoot(std::string("effect_") + s.name);
        EXPECT_GT(changedPixels(before, mid, 0, 0, mid.width(), mid.height()), 2000) << s.name;
        advance(5);
    }
    // A bomb thrown from the own seat to the right seat, through the round engine's push.
    phz::PHZWatcher::dispatch("room.emoji",
                              {{"room", {{"code", kCode}}}, {"id", 1}, {"sender", 1001}, {"receiver", 1002}});
    advance(0.45);
    EXPECT_GE(layers->emoji()->getChildrenCount(), 2u);
    shoot("emoji_bomb");
}

}  // namespace

namespace {

// At every replay speed the discard appears when the flying card lands, never before it.
TEST_F(TableScreenTest, TheRevealAfterACardFlightFollowsTheFlightsTimeScale) {
    phz::CardInfoItem* area = layers->area(2);
    phz::ShowCardsLayout* shown = layers->showCards();
    ASSERT_TRUE(area && shown);
    int discards = 0;
    for (double scale : {2.0, 1.0, 0.25}) {
        data().setTimeScale(scale);
        const phz::PHZPlayerData* other = data().getPlayerByGUid("1002");
        shown->showPlayCard(9, {0, 0}, {0, 0}, other, true);
        EventUtils::dispatchEvent(E::EVENT_NOTIFYDISCARD, {{"player", {{"guid", "1002"}}}, {"cardVal", 9}});
        ++discards;
        ASSERT_EQ(area->discardNodes().size(), static_cast<std::size_t>(discards));
        const phz::DeskCard& card = *area->discardNodes().back();
        const double flight = phz::PHZTableLayers::kShowDelay * scale;
        advance(flight - 2.0 / 60);
        EXPECT_FALSE(card.isVisible()) << "scale " << scale << ": the card is still in the air";
        EXPECT_TRUE(shown->actionCard().isVisible()) << "scale " << scale;
        advance(3.0 / 60);
        EXPECT_TRUE(card.isVisible()) << "scale " << scale << ": shown as the card lands";
        EXPECT_FALSE(shown->actionCard().isVisible()) << "scale " << scale;
    }
    data().setTimeScale(1);
}

}  // namespace

namespace {

// A round's result after its hu clears the hand, the ting marks and the desk groups on the next
// frame, keeps the discards and takes the trustee overlay down; without a hu or a draw since the
// table was built the table stays as it is under the result.
TEST_F(TableScreenTest, TheRoundResultClearsTheTableOnTheNextFrameOnlyAfterAHuOrADraw) {
    for (bool hu : {false, true}) {
        phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(kCode)}});
        advance(3);
        phz::CardInfoItem* area = layers->area(2);
        ASSERT_NE(area, nullptr);
        data().getPlayerByGUid("1002")->getCardSetData()->addShowCards({9, 9, 9}, D::BUMP);
        EventUtils::dispatchEvent(E::EVENT_BUMP,
                                  {{"player", {{"guid", "1002"}}}, {"findList", {9, 9}}, {"actionId", D::BUMP}});
        area->addDiscard(5);
        trustee(true);
        advance(0.5);
        ASSERT_EQ(area->cardNodes().size(), 1u);
        if (hu) EventUtils::dispatchEvent(E::EVENT_HU, {{"player", {{"guid", "1002"}}}, {"data", {{"huType", 1}}}});
        EventUtils::dispatchEvent(E::EVENT_SETTLEMENT_A, Json::object());
        EXPECT_FALSE(scene->getHand()->getCardSet().empty()) << "nothing changes in the same frame";
        hd_.stepFrames(2);
        EXPECT_FALSE(layers->tuoguan()->isVisible());
        EXPECT_EQ(scene->getHand()->getCardSet().empty(), hu) << "hu " << hu;
        EXPECT_EQ(area->cardNodes().empty(), hu) << "hu " << hu;
        EXPECT_EQ(area->discardNodes().size(), 1u) << "the discards stay";
        trustee(false);
    }
}

// Each deal starts every seat's area empty: nothing of the round before stays, not even a reveal
// still waiting for its card's flight; a table of another size lays its areas out for its seats.
TEST_F(TableScreenTest, EachDealStartsTheSeatsAreasEmpty) {
    data().getPlayerByGUid("1002")->getCardSetData()->addShowCards({9, 9, 9}, D::BUMP);
    EventUtils::dispatchEvent(E::EVENT_BUMP,
                              {{"player", {{"guid", "1002"}}}, {"findList", {9, 9}}, {"actionId", D::BUMP}});
    layers->area(2)->addDiscard(5);
    ASSERT_EQ(layers->area(2)->cardNodes().size(), 1u);
    auto box = [this](int view) {
        return dynamic_cast<phz::HandcardBox*>(
            scene->getChildByName(phz::PHZTableLayers::HAND_BOX + std::to_string(view)));
    };
    ASSERT_NE(box(2), nullptr);
    box(2)->refreCard(*data().getPlayerByGUid("1002")->getCardSetData());
    ASSERT_FALSE(box(2)->groups().empty());
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(kCode, 2)}});
    advance(3);
    ASSERT_NE(box(2), nullptr);
    EXPECT_TRUE(box(2)->groups().empty()) << "the open hand of the round before is gone";
    for (int view = 1; view <= 3; ++view) {
        const phz::CardInfoItem* a = layers->area(view);
        ASSERT_NE(a, nullptr) << view;
        EXPECT_TRUE(a->cardNodes().empty()) << view;
        EXPECT_TRUE(a->discardNodes().empty()) << view;
        EXPECT_EQ(a->huText(), "0胡") << view << ": the reveal of the round before is dropped";
    }
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats(kCode, 3)}});
    advance(3);
    EXPECT_EQ(layers->area(3), nullptr);
    EXPECT_EQ(box(3), nullptr);
    for (int view = 1; view <= 2; ++view) {
        const auto* place = phz::GameTableUIConfig::get().playCardPos(2, view);
        ASSERT_TRUE(place && layers->area(view)) << view;
        EXPECT_TRUE(layers->area(view)->isLaidOutFor(place->direction, place->anchor)) << view;
    }
}

// The card-box event draws the recorded hand into the node its path names.
TEST_F(TableScreenTest, TheCardBoxEventDrawsTheRecordedHandIntoItsParent) {
    eng::Node& parent = scene->addChild(std::make_unique<eng::Node>(), 9, "boxParent");
    const Json hand = {{"handCards", {{1, 2, 3}}}, {"deskCards", {{11, 12, 13}}}, {"huCard", 2}};
    EventUtils::dispatchEvent(E::EVENT_SHOW_CARDBOX, {{"data", hand.dump()}, {"parent", "boxParent"}});
    hd_.stepFrames(1);
    ASSERT_EQ(parent.getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<phz::PHZResultCardBox*>(parent.getChildren().front().get()), nullptr);
    EventUtils::dispatchEvent(E::EVENT_SHOW_CARDBOX, {{"data", "not json"}, {"parent", "boxParent"}});
    EXPECT_EQ(parent.getChildren().size(), 1u) << "a text that does not decode draws nothing";
}

}  // namespace

namespace {

TEST_F(TableScreenTest, TheTablePlaysItsOwnMusic) {
    EXPECT_EQ(AudioManager::getPreviousMusic(), phz::resIndex::AUDIO_GAME_BGM);
}

// The own winning card of a hu of flyType 1 joins the hand's last column with its hu mask, and
// the large card flies there; another seat's goes to that seat's play point.
TEST_F(TableScreenTest, AnOwnHuOfFlyTypeOneJoinsTheHandWithItsMask) {
    phz::HandCardsLayout* hand = scene->getHand();
    phz::ShowCardsLayout* shown = layers->showCards();
    ASSERT_TRUE(hand && shown && !hand->getCardSet().empty());
    auto masked = [&] {
        std::vector<int> values;
        for (const auto& col : hand->getCardSet())
            for (const phz::HandCard* c : col)
                if (const eng::Node* m = c->face().getChildByName(phz::HandCard::HU_MASK); m && m->isVisible())
                    values.push_back(c->getCardVal());
        return values;
    };
    ASSERT_TRUE(masked().empty());
    constexpr int kHuCard = 17;
    // The round engine puts the winning card into the own hand's model before the event.
    phz::PHZCardSetData* own = data().getPlayerByGUid("1001")->getCardSetData();
    std::vector<std::vector<int>> columns;
    for (const phz::CardList& col : own->getCardList()) columns.push_back(col.getCardList());
    while (!columns.empty() && columns.back().empty()) columns.pop_back();
    columns.push_back({kHuCard});
    own->updateCardSet(columns);
    EventUtils::dispatchEvent(
        E::EVENT_HU, {{"player", {{"guid", "1001"}}}, {"data", {{"flyType", 1}, {"huType", 1}, {"cardId", kHuCard}}}});
    advance(0.4);
    const eng::Vec2 target = shown->actionCard().getPosition();
    EXPECT_EQ(masked(), (std::vector<int>{kHuCard}));
    EXPECT_FALSE(shown->actionCard().isVisible());
    const phz::HandCard* huCard = nullptr;
    for (const auto& col : hand->getCardSet())
        for (const phz::HandCard* c : col)
            if (c->getCardVal() == kHuCard) huCard = c;
    ASSERT_NE(huCard, nullptr);
    const auto* row = phz::GameTableUIConfig::get().playCardPos(data().getPlayerNum(), 1);
    ASSERT_NE(row, nullptr);
    const eng::Vec2 playPoint = row->playCardPos;
    EXPECT_GT(target.distance(playPoint), 1.f) << "the card flies to the hand, not to the seat's play point";
}

// Decisions of another seat leave the card the player is dragging in the finger; the own
// seat's drop it.
TEST_F(TableScreenTest, OnlyTheOwnSeatsDecisionsCancelTheOwnDrag) {
    phz::HandCardsLayout* hand = scene->getHand();
    ASSERT_NE(hand, nullptr);
    const phz::HandCard* free = nullptr;
    for (const auto& col : hand->getCardSet())
        if (!col.empty() && !col.back()->getIsLock()) free = col.back();
    ASSERT_NE(free, nullptr) << "a card that may leave its column";
    const eng::Vec2 card = free->getParent()->convertToWorldSpace(free->getPosition());
    hand->setEnableTouchCard(true);  // as on the own turn
    hd_.director().dispatchTouch(eng::TouchPhase::Began, 0, card);
    hd_.director().dispatchTouch(eng::TouchPhase::Moved, 0, card + eng::Vec2{0, 60});
    ASSERT_NE(hand->getTouchCard(), nullptr);
    ASSERT_TRUE(hand->getTouchCard()->isVisible());
    EventUtils::dispatchEvent(E::EVENT_ACTIONCOME, {{"player", {{"guid", "1002"}}}});
    EXPECT_TRUE(hand->getTouchCard()->isVisible()) << "another seat's decisions";
    EventUtils::dispatchEvent(E::EVENT_ACTIONCOME, {{"player", {{"guid", "1001"}}}});
    EXPECT_FALSE(hand->getTouchCard()->isVisible()) << "the own seat's decisions";
    hd_.director().dispatchTouch(eng::TouchPhase::Ended, 0, card + eng::Vec2{0, 60});
}

}  // namespace
