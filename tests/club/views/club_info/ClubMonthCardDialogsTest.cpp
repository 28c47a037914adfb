// The month-card dialogs against the peer: the kind of an equip, the shown times, the two
// choosers, the purchase offer's goods texts and the card equipped after a purchase.
#include "club/views/club_info/ClubInfoBed.h"
#include "club/views/panels/ClubEquipMonthCardInBagPanel.h"
#include "club/views/panels/ClubEquipMonthCardPanel.h"
#include "club/views/panels/ClubRecommendEquipMonthCardPanel.h"
#include "club/views/panels/ClubSelectEquipMonthCardClub.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "club/views/panels/month_card/ClubMonthCardTile.h"
#include "core/event/EventCallbacks.h"
#include "core/util/TimeUtils.h"

namespace {

// Turns an offset from the server's clock into the absolute milliseconds that expireTime holds; a
// negative offset gives a card that has already ended, so inMs(-10) lies ten seconds in the past.
int64_t inMs(int64_t seconds) {
    return (TimeUtils::getServerTime() + seconds) * 1000;
}

// Puts three cards into the login's bag before each test and opens the dialogs directly by module
// path, so most tests need no club info screen below them.
class ClubMonthCardDialogsTest : public ClubInfoBed {
protected:
    // The owner's cards: a new senior card, a running primary one and one too small for a club.
    static Json cards() {
        // A card marked isNew has not started: its time is the whole keepDuration, not an expiry
        // date. Thirty days are 2,592,000,000 ms, more than a 32-bit int holds, hence the LL.
        // Tests rely on the order here, with this card at index 1.
        Json fresh = card("g-new", 12066);
        fresh["isNew"] = 1;
        fresh["level"] = 3;
        fresh["keepDuration"] = 30LL * 86400000;
        Json small = card("g-small", 12067);
        // The seeded clubs have two members, so a limit of one makes this card unusable for them.
        small["maxMembers"] = 1;
        return Json{card("g-run"), fresh, small};
    }
    void SetUp() override { start(1334, cards()); }
    // Hides the base fixture's open() by club id, which has to be called as ClubInfoBed::open from
    // here. The name cls is how PanelManager finds the panel, path is what creates it. An older
    // panel of the same name must be closed first, or the wait could end on that one.
    template <class P>
    P* open(const char* cls, const std::string& path, const Json& params) {
        clubCreatePanel(path, params);
        EXPECT_TRUE(pumpUntil([cls] {
            BasePanel* p = PanelManager::getInstance().getPanel(cls);
            return p && p->isActive();
        }));
        advance(1.0);
        return dynamic_cast<P*>(PanelManager::getInstance().getPanel(cls));
    }
    // Takes the club's data from ClubManager at the time of the call, so an equip made earlier in
    // the test is reflected. The club id must be one the login has.
    ClubEquipMonthCardInBagPanel* inBag(int64_t clubId, const Json& newCard) {
        return open<ClubEquipMonthCardInBagPanel>(
            "ClubEquipMonthCardInBagPanel", ClubEquipMonthCardInBagPanel::MODULE_PATH,
            {{"club", ClubManager::getInstance().findClub(clubId)->root()}, {"newMonthCard", newCard}});
    }
    // Gives an empty vector when the layout has no list, so a test can check for no tiles without
    // a null check.
    static std::vector<eng::Node*> tiles(BasePanel& p) {
        auto* list = dynamic_cast<eng::ListView*>(clubGetChildByRoute(p.layout(), "node.list"));
        return list ? list->getItems() : std::vector<eng::Node*>{};
    }
    // The tile's own layout, where its routes start.
    static eng::Node* tileOf(BasePanel& p, std::size_t i) {
        auto* tile = dynamic_cast<BaseNode*>(tiles(p).at(i));
        return tile ? tile->layout() : nullptr;
    }
    // Waits for the panel to go, since closing may take some frames or an answer from the peer;
    // false means it was still there when the wait ended.
    bool closed(const char* cls) {
        return pumpUntil([cls] { return PanelManager::getInstance().getPanel(cls) == nullptr; });
    }
};

// The kind is a static function of two Json values, so it is checked without starting a client.
// Kind 1 adds time or fills an empty club, 2 exchanges the card and 3 refuses it.
TEST(ClubMonthCardKinds, ByMembersAndLevel) {
    const Json level1{{"itemId", 12064}, {"level", 1}};
    struct Case {
        const char* what;
        Json club;
        Json card;
        int kind;
    };
    // The member limit comes first: 501 members against 500 give 3 even at the same level, and so
    // do 9 against 5 without a card, while exactly 500 still fit. After that the level decides and
    // the item id does not: 12067 on 12064 adds, as both are level 1. Two cards that both lack a
    // level do not count as equal, so the same id gives 2 there.
    const Case cases[] = {
        {"at the limit, same level",
         {{"nowMember", 500}, {"monthCard", level1}},
         {{"itemId", 12064}, {"level", 1}, {"maxMembers", 500}},
         1},
        {"one over the limit",
         {{"nowMember", 501}, {"monthCard", level1}},
         {{"itemId", 12064}, {"level", 1}, {"maxMembers", 500}},
         3},
        {"same level, other id",
         {{"nowMember", 3}, {"monthCard", level1}},
         {{"itemId", 12067}, {"level", 1}, {"maxMembers", 500}},
         1},
        {"other level",
         {{"nowMember", 3}, {"monthCard", level1}},
         {{"itemId", 12065}, {"level", 2}, {"maxMembers", 500}},
         2},
        {"no card on the club", {{"nowMember", 3}}, {{"itemId", 12065}, {"level", 2}, {"maxMembers", 500}}, 1},
        {"no card, too many", {{"nowMember", 9}}, {{"itemId", 12065}, {"level", 2}, {"maxMembers", 5}}, 3},
        {"a card without level",
         {{"nowMember", 3}, {"monthCard", {{"itemId", 12064}}}},
         {{"itemId", 12064}, {"maxMembers", 9}},
         2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClubEquipMonthCardInBagPanel::operateTypeOf(c.club, c.card), c.kind) << c.what;
}

TEST_F(ClubMonthCardDialogsTest, RemainingTimes) {
    // Days are rounded up: thirty days and one second read 31, whereas exactly thirty days read 30
    // in the chooser tests. Below a minute the bare seconds are shown. 3725 seconds are 3600 + 2 *
    // 60 + 5, thus 01:02:05. A missing expireTime or one that is not a number counts as expired.
    const std::pair<Json, std::string> cases[] = {
        {{{"isNew", 1}, {"keepDuration", (30LL * 86400 + 1) * 1000}}, "31天"},
        {{{"isNew", 1}, {"keepDuration", 59000}}, "59"},
        {{{"expireTime", inMs(3725)}}, "01:02:05"},
        {{{"expireTime", inMs(-10)}}, "已到期"},
        {{{"itemName", "no time"}}, "已到期"},
        {{{"expireTime", "soon"}}, "已到期"},
    };
    for (const auto& [card, text] : cases) EXPECT_EQ(ClubMonthCardLook::remainingText(card), text) << card.dump();
}

TEST_F(ClubMonthCardDialogsTest, EquipConfirmationKindsAndTheirButtons) {
    // The new card is shown on the right and the club's own on the left, so the expired text and
    // the thirty days tell the two sides apart.
    Json ended = card("g-run");
    ended["expireTime"] = inMs(-60);
    ClubEquipMonthCardInBagPanel* p = inBag(kOwnLong, ended);
    ASSERT_NE(p, nullptr);
    eng::Node* root = p->layout();
    EXPECT_EQ(p->operateType(), ClubEquipMonthCardInBagPanel::ADD);
    EXPECT_EQ(labelText(root, "node.title"), "您是否确定要装备");
    EXPECT_EQ(labelText(root, "node.node.clubInfo"), "馆810003(ID: 810003)");
    EXPECT_EQ(labelText(root, "node.node.right.expireTime"), "剩余时间 已到期");
    EXPECT_EQ(labelText(root, "node.node.left.expireTime"), "剩余时间 30天");
    EXPECT_EQ(labelText(root, "node.node.hint"), "装备后, 月卡有效时间自动累加");
    EXPECT_TRUE(shown(root, "node.node.center.plus"));
    EXPECT_FALSE(shown(root, "node.node.center.exchange"));
    EXPECT_FALSE(shown(root, "node.btnConfrim2"));
    eng::Node* band = clubGetChildByRoute(root, "node.node.bottombg");
    // Kept for the refusal below, whose longer hint may make the band taller; the band has to grow
    // upwards from the same bottom edge.
    const float bottom = band->getPositionY();
    EXPECT_GE(band->getContentSize().height, 60.f);
    p->destroy(true, true);
    // The next confirmation has the same name, so this one must be gone before inBag() waits for
    // it.
    ASSERT_TRUE(closed("ClubEquipMonthCardInBagPanel"));

    // One place against two members gives the refusal, which replaces the confirm and cancel
    // buttons by a single one.
    Json tiny = card("g-small", 12067);
    tiny["maxMembers"] = 1;
    p = inBag(kOwnLong, tiny);
    root = p->layout();
    EXPECT_EQ(labelText(root, "node.title"), "无法装备");
    EXPECT_EQ(labelText(root, "node.node.hint"),
              "您当前选择装备的月卡为: 初级月卡, 可加人上限1人, 小于您当前竞技馆人数(2)人, 无法装备");
    EXPECT_TRUE(shown(root, "node.btnConfrim2"));
    EXPECT_FALSE(shown(root, "node.btnConfrim"));
    EXPECT_FALSE(shown(root, "node.btnCancel"));
    band = clubGetChildByRoute(root, "node.node.bottombg");
    EXPECT_FLOAT_EQ(band->getPositionY(), bottom) << "the band keeps its bottom edge";
    const float hintHeight = clubGetChildByRoute(root, "node.node.hint")->getContentSize().height;
    // The band is the hint plus 16 but at least 60: a hint 40 high leaves it at 60, one 50 high
    // makes it 66.
    EXPECT_FLOAT_EQ(band->getContentSize().height, std::max(60.f, hintHeight + 16));
    tap(clubGetChildByRoute(root, "node.btnConfrim2"));
    ASSERT_TRUE(closed("ClubEquipMonthCardInBagPanel"));
    // Nothing earlier in the test equips a card either, so the empty list shows that the button
    // just closes the dialog.
    EXPECT_TRUE(asks("club.useMonthCard").empty());

    // The same level 3 card is tried twice: on a club without a card it is added, on one with a
    // level 1 card it is an exchange.
    Json senior = card("g-new", 12066);
    senior["level"] = 3;
    p = inBag(kOwnNoCard, senior);
    EXPECT_EQ(p->operateType(), ClubEquipMonthCardInBagPanel::ADD) << "a card-less club takes the card";
    EXPECT_EQ(labelText(p->layout(), "node.node.left.name"), "暂无装备");
    EXPECT_FALSE(shown(p->layout(), "node.node.left.icon"));
    p->destroy(true, true);
    ASSERT_TRUE(closed("ClubEquipMonthCardInBagPanel"));
    p = inBag(kOwnLong, senior);
    EXPECT_EQ(labelText(p->layout(), "node.btnConfrim.txt"), "确定交换");
    EXPECT_TRUE(shown(p->layout(), "node.node.center.exchange"));
}

TEST_F(ClubMonthCardDialogsTest, ChoosersWithoutTilesAskForAChoice) {
    // Without monthCards in the parameters the list stays empty. With isExtraTime false the dialog
    // offers the button that enters the club; the next test passes true and gets the confirm
    // button instead.
    auto* cards =
        open<ClubEquipMonthCardPanel>("ClubEquipMonthCardPanel", ClubEquipMonthCardPanel::MODULE_PATH,
                                      {{"clubId", kOwnLong}, {"title1", "还未装备月卡"}, {"isExtraTime", false}});
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(tiles(*cards).empty());
    EXPECT_TRUE(shown(cards->layout(), "node.btnEnter"));
    EXPECT_FALSE(shown(cards->layout(), "node.btnConfirm"));
    EXPECT_EQ(labelText(cards->layout(), "node.btnEnter.txt"), "进入竞技馆");
    tap(clubGetChildByRoute(cards->layout(), "node.btnEnter"));
    EXPECT_NE(alertWith("请先选择月卡"), nullptr);
    // Closes the alert before the dialog below it is destroyed and the second chooser opens.
    press("请先选择月卡");
    cards->destroy(true, true);
    auto* clubs = open<ClubSelectEquipMonthCardClub>(
        "ClubSelectEquipMonthCardClub", ClubSelectEquipMonthCardClub::MODULE_PATH, {{"newMonthCard", card("g-run")}});
    ASSERT_NE(clubs, nullptr);
    EXPECT_TRUE(tiles(*clubs).empty());
    clubs->confirm();
    EXPECT_NE(alertWith("请先选择竞技馆"), nullptr);
}

TEST_F(ClubMonthCardDialogsTest, TheCardChooserEquipsTheTappedCard) {
    auto* p = open<ClubEquipMonthCardPanel>("ClubEquipMonthCardPanel", ClubEquipMonthCardPanel::MODULE_PATH,
                                            {{"clubId", kOwnLong}, {"monthCards", cards()}, {"isExtraTime", true}});
    // The chooser shows all the cards it is handed, even the one too small for the club; cards are
    // filtered before the choosers are offered, as the add-time test checks.
    ASSERT_EQ(tiles(*p).size(), 3u);
    EXPECT_EQ(labelText(tileOf(*p, 1), "node.time"), "剩余: 30天") << "a new card shows its whole duration";
    EXPECT_TRUE(shown(p->layout(), "node.btnConfirm"));
    // Two taps in a row show that the choice moves: the second card is selected and the first one
    // loses its mark.
    tap(tiles(*p)[0]);
    tap(tiles(*p)[1]);
    EXPECT_EQ(p->selectedCard()["userGoodsId"], "g-new");
    EXPECT_FALSE(static_cast<ClubMonthCardTile*>(tiles(*p)[0])->isSelected());
    tap(clubGetChildByRoute(p->layout(), "node.btnConfirm"));
    ASSERT_TRUE(closed("ClubEquipMonthCardPanel"));
    EXPECT_EQ(asks("club.useMonthCard").back()["userGoodsId"], "g-new");
    // The club is looked up again after the dialog has closed, so the check reads the data
    // ClubManager holds after the equip.
    EXPECT_EQ(ClubManager::getInstance().findClub(kOwnLong)->get("monthCard")["itemId"], 12066)
        << "the brief after the equip brought the new card";
}

TEST_F(ClubMonthCardDialogsTest, TheClubChooserWithAndWithoutACard) {
    // Both clubs are copied here, before any equip, and the same copies feed the second chooser
    // further down. The club without a card comes first, so tile 0 shows the empty state and tile
    // 1 a running card.
    const Json clubs{ClubManager::getInstance().findClub(kOwnNoCard)->root(),
                     ClubManager::getInstance().findClub(kOwnLong)->root()};
    auto* p =
        open<ClubSelectEquipMonthCardClub>("ClubSelectEquipMonthCardClub", ClubSelectEquipMonthCardClub::MODULE_PATH,
                                           {{"clubs", clubs}, {"newMonthCard", card("g-run")}});
    ASSERT_EQ(tiles(*p).size(), 2u);
    EXPECT_EQ(labelText(tileOf(*p, 0), "node.itemName"), "暂无装备");
    EXPECT_EQ(labelText(tileOf(*p, 0), "node.expireTime"), "--:--:--");
    EXPECT_FALSE(shown(tileOf(*p, 0), "node.icon"));
    EXPECT_TRUE(shown(tileOf(*p, 0), "node.empty"));
    EXPECT_EQ(labelText(tileOf(*p, 1), "node.expireTime"), "剩余时间 30天");
    EXPECT_EQ(labelText(tileOf(*p, 1), "node.clubId"), "ID: 810003");
    // The chosen club already has a card, so confirming asks once more in a second dialog instead
    // of equipping straight away.
    tap(tiles(*p)[1]);
    tap(clubGetChildByRoute(p->layout(), "node.btnConfirm"));
    auto* confirm = dynamic_cast<ClubEquipMonthCardInBagPanel*>(
        PanelManager::getInstance().getPanel("ClubEquipMonthCardInBagPanel"));
    // The lambda holds confirm by reference and looks it up on each pass, so after the wait it
    // points to the active dialog, whatever the first lookup gave.
    ASSERT_TRUE(pumpUntil([&confirm] {
        confirm = dynamic_cast<ClubEquipMonthCardInBagPanel*>(
            PanelManager::getInstance().getPanel("ClubEquipMonthCardInBagPanel"));
        return confirm && confirm->isActive();
    }));
    EXPECT_TRUE(isOpen("ClubSelectEquipMonthCardClub")) << "the chooser stays below";
    confirm->equip();
    ASSERT_TRUE(closed("ClubEquipMonthCardInBagPanel"));
    EXPECT_TRUE(closed("ClubSelectEquipMonthCardClub")) << "one success closes both";

    // The first chooser has closed, so p is set to a new one. Index 1 is the new senior card, and
    // the first tile is the club without a card.
    p = open<ClubSelectEquipMonthCardClub>("ClubSelectEquipMonthCardClub", ClubSelectEquipMonthCardClub::MODULE_PATH,
                                           {{"clubs", clubs}, {"newMonthCard", cards()[1]}});
    tap(tiles(*p)[0]);
    p->confirm();
    ASSERT_TRUE(closed("ClubSelectEquipMonthCardClub"));
    EXPECT_FALSE(isOpen("ClubEquipMonthCardInBagPanel")) << "a card-less club is equipped at once";
    const auto toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "装备成功"), toasts.end());
    EXPECT_EQ(asks("club.useMonthCard").back()["clubId"], kOwnNoCard);
}

TEST_F(ClubMonthCardDialogsTest, TheOffersGoodsTexts) {
    // Item 108 is the currency the offer can show a price in; 19 stands for any other cost item,
    // whose amount is replaced by a text. The name comes from itemConf, keyed by the item id as a
    // string.
    const Json vb{{"itemId", 108}, {"num", 300}};
    const Json gold{{"itemId", 19}, {"num", 300}};
    const Json gain{{"itemId", 12064}, {"num", 1}};
    const Json conf{{"12064", {{"name", "初级月卡"}}}};
    struct Case {
        Json goods, itemConf;
        std::string name, cost;
        bool icon;
    };
    // Name and cost are judged separately, so one can be missing while the other is shown; without
    // goods both give the same text. The icon follows the gained item, not its name: the fourth
    // row has no item configuration and still shows it. In the last row a string and a number
    // stand where arrays belong and are treated as missing.
    const Case cases[] = {
        {nullptr, conf, "无商品配置", "无商品配置", false},
        {{{"costItem", {vb}}}, conf, "无兑换配置", "300", false},
        {{{"gainItem", {gain}}, {"costItem", {vb}}}, conf, "初级月卡", "300", true},
        {{{"gainItem", {gain}}, {"costItem", {vb}}}, Json::object(), "无道具配置", "300", true},
        {{{"gainItem", {gain}}}, conf, "初级月卡", "无消耗配置", true},
        {{{"gainItem", {gain}}, {"costItem", {gold}}}, conf, "初级月卡", "非V币商品", true},
        {{{"gainItem", "none"}, {"costItem", 5}}, conf, "无兑换配置", "无消耗配置", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods.dump());
        auto* p = open<ClubRecommendEquipMonthCardPanel>(
            "ClubRecommendEquipMonthCardPanel", ClubRecommendEquipMonthCardPanel::MODULE_PATH,
            {{"club", ClubManager::getInstance().findClub(kOwnEnding)->root()},
             {"goodsInfo", c.goods},
             {"itemConf", c.itemConf}});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(labelText(p->layout(), "node.node.name"), c.name);
        EXPECT_EQ(labelText(p->layout(), "node.node.node.cost"), c.cost);
        EXPECT_EQ(shown(p->layout(), "node.node.icon"), c.icon);
        // Describes the club's current card, so it stays the same whatever the goods are.
        EXPECT_EQ(labelText(p->layout(), "node.name"), "您的竞技馆当前装备月卡: 初级月卡");
        p->destroy(true, true);
        // Each row opens a panel of the same name, so the previous one must be gone first.
        ASSERT_TRUE(closed("ClubRecommendEquipMonthCardPanel"));
    }
}

TEST_F(ClubMonthCardDialogsTest, AfterAPurchaseTheBoughtCardIsEquipped) {
    // The goods give item 12066, which among the login's cards is g-new; the running g-run is item
    // 12064.
    const Json goods{{"gainItem", {{{"itemId", 12066}, {"num", 1}}}}, {"costItem", {{{"itemId", 108}, {"num", 680}}}}};
    auto* p = open<ClubRecommendEquipMonthCardPanel>(
        "ClubRecommendEquipMonthCardPanel", ClubRecommendEquipMonthCardPanel::MODULE_PATH,
        {{"club", ClubManager::getInstance().findClub(kOwnEnding)->root()}, {"goodsInfo", goods}});
    tap(clubGetChildByRoute(p->layout(), "node.btnPurchase"));
    // The fixture's listener records the purchase instead of a mall carrying it out, so the test
    // plays the mall itself by calling the callback that came with the event.
    const auto buys = eventsNamed(LobbyEventConfig::LOBBY_EVT_BUY_GOODS);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].data["goodsInfo"], goods);
    EXPECT_TRUE(isOpen("ClubRecommendEquipMonthCardPanel")) << "the dialog waits for the mall";
    // The delivery calls back; the running primary card comes first in the standard order,
    // but the card just bought is the new senior one.
    ASSERT_TRUE(EventCallbacks::getInstance().call(buys[0].data["callback"]));
    ASSERT_TRUE(closed("ClubRecommendEquipMonthCardPanel"));
    EXPECT_EQ(asks("club.useMonthCard").back()["userGoodsId"], "g-new");
    EXPECT_EQ(asks("club.useMonthCard").back()["clubId"], kOwnEnding);

    // Goods giving 12066 rule out a; of the two cards left, c wins over the earlier b because it
    // is new. Goods without a gained item fall back to the first card, and an empty list gives
    // null.
    const Json list{card("a"), card("b", 12066), [] {
                        Json c = card("c", 12066);
                        c["isNew"] = 1;
                        return c;
                    }()};
    EXPECT_EQ(ClubRecommendEquipMonthCardPanel::cardToEquip(list, goods)["userGoodsId"], "c");
    EXPECT_EQ(ClubRecommendEquipMonthCardPanel::cardToEquip(list, Json::object())["userGoodsId"], "a");
    EXPECT_TRUE(ClubRecommendEquipMonthCardPanel::cardToEquip(Json::array(), goods).is_null());
}

TEST_F(ClubMonthCardDialogsTest, AddTimeOffersTheCardsOrTheMall) {
    // Named with its class because the template open() of this fixture hides it.
    ClubInfoBed::open(kOwnEnding);
    tap(clubGetChildByRoute(setting()->layout(), "node.monthCardNode.btnAddTime"));
    ASSERT_TRUE(pumpUntil([this] { return count(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS) == 1; }));
    const Json e = eventsNamed(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS)[0].data;
    EXPECT_EQ(e["isEnterClub"], false);
    EXPECT_EQ(e["clubId"], kOwnEnding);
    // Three cards are in the bag and two are offered, so the filter by member count runs before
    // the event is sent.
    ASSERT_EQ(e["monthCards"].size(), 2u) << "the card for one member cannot serve a club of two";
    EXPECT_EQ(e["monthCards"][0]["userGoodsId"], "g-run") << "started cards first";
}

// Has no SetUp(), so the test calls start() itself and the login's bag stays empty.
class ClubMonthCardNoCardsTest : public ClubInfoBed {};

TEST_F(ClubMonthCardNoCardsTest, AddTimeWithoutAnyCardOpensTheMallsCards) {
    start();
    open(kOwnNoCard);
    tap(clubGetChildByRoute(setting()->layout(), "node.monthCardNode.btnAddTime"));
    ASSERT_TRUE(pumpUntil([this] { return count(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL) == 1; }));
    // Checked after the mall event has arrived, when the choice between the two ways has been
    // made; before that a count of zero would prove nothing.
    EXPECT_EQ(count(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS), 0u);
}

}  // namespace
