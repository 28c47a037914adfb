// The mall's shared drawing: prices in every style, with and without a running discount, the
// goods pictures and the item rows of the detail panels.
#include <gtest/gtest.h>

#include <memory>

#include "common/controller/ItemController.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/ListView.h"
#include "lobby/model/MallData.h"
#include "lobby/run.h"
#include "lobby/views/panel/mall/MallPropItem.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "platform/PlatformManager.h"
#include "support/engine/HeadlessDirector.h"

namespace {

namespace H = MallUIHelper;
using P = H::PriceType;

// Draws prices, pictures and item rows into bare nodes and reads back their children, with no
// panel or peer involved. The constructor brings up the managers, the item names and a server time
// at which the sample discount runs; tests that need it over move that time forward. The goods
// come from discounted(), which builds a record and then attaches the activity, and the named
// children "icon", "price" and "struck" are what most checks look at.
class MallUIHelperTest : public testing::Test {
protected:
    MallUIHelperTest() {
        AppConfig::applyDesignResolution(hd_.director());
        SceneManager::getInstance().init(&hd_.scene());
        ScheduleUtils::getInstance().init(hd_.scene());
        PlatformManager::getInstance().init();
        common::run();
        lobby::run();
        // Noon on 1 June lies between the activity's begin and end in discounted(), so the reduced
        // price applies until a test sets a later time.
        TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-06-01 12:00:00"));
        ItemController::getInstance().processItemConfig({{"itemConfList",
                                                          {{{"itemId", 0}, {"name", "金币"}},
                                                           {{"itemId", 19}, {"name", "元宝"}},
                                                           {{"itemId", 108}, {"name", "V币"}}}}},
                                                        "");
    }
    // A goods priced 100 V币, at 0.85 while its activity runs (to the end of June).
    static std::unique_ptr<MallData> discounted(const Json& extra = Json::object()) {
        // Two gains and one cost: 100 of item 108, which the activity brings down to 85. No icon
        // is named, so the goods' own picture is the default one.
        Json record = {{"mallId", 1},
                       {"goodsName", "金币"},
                       {"gainItem", {{{"itemId", 0}, {"num", 10000}}, {{"itemId", 19}, {"num", 6}}}},
                       {"costItem", {{{"itemId", 108}, {"num", 100}}}}};
        // Replaces whole top-level keys: a costItem passed in takes the place of the default list
        // instead of adding to it.
        record.update(extra);
        auto goods = std::make_unique<MallData>(record);
        // The activity is a separate record carrying the same mallId. Its dates are fixed, so
        // whether it runs depends on the server time set by the test.
        goods->updateActivityData({{"mallId", 1},
                                   {"beginTime", "2026-01-01 00:00:00"},
                                   {"endTime", "2026-06-30 00:00:00"},
                                   {"discount", 0.85},
                                   {"totalNum", -1},
                                   {"icon", "common/items/19.png"}});
        return goods;
    }
    // Null both when no direct child has that name and when the child is not a label, which lets
    // tests use it to check that nothing was drawn.
    static eng::Label* label(eng::Node& node, const char* name) {
        return dynamic_cast<eng::Label*>(node.getChildByName(name));
    }
    static std::string textureOf(eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->key() : std::string("<none>");
    }

    // As a member it exists before the constructor's body runs, which hands its director and scene
    // to the managers, and it lives as long as the test.
    eng::test::HeadlessDirector hd_;
};

TEST_F(MallUIHelperTest, EveryStyleDrawsIconPriceAndStruckCostWhereItShowsIt) {
    struct Style {
        int style;
        // The gap stands between icon and price and, when the struck cost is in the same line,
        // once more between price and struck cost.
        float icon, gap;
        int priceFont, struckFont;  // 0: no struck cost
        eng::Color3B priceColour, struckColour;
        uint8_t struckOpacity;
        bool stacked;
    };
    const eng::Color3B brown{104, 56, 21}, button{142, 82, 41}, desk{64, 73, 81};
    // A TWO_ style has the icon, gap and price font of its ONE_ partner but no struck cost, and
    // ONE_HOT alone is stacked. The last row passes a bare 99 and still expects a complete price
    // with icon and struck cost.
    const Style styles[] = {
        {P::ONE_NORMAL, 50, 5, 26, 22, brown, brown, 128, false}, {P::TWO_NORMAL, 50, 5, 26, 0, brown, brown, 0, false},
        {P::ONE_HOT, 35, 0, 22, 18, brown, brown, 153, true},     {P::TWO_HOT, 35, 0, 22, 0, brown, brown, 0, false},
        {P::ONE_BUY, 50, 5, 28, 26, button, button, 153, false},  {P::TWO_BUY, 50, 5, 28, 0, button, button, 0, false},
        {P::ONE_RCM, 40, 0, 24, 20, brown, brown, 153, false},    {P::TWO_RCM, 40, 0, 24, 0, brown, brown, 0, false},
        {P::ONE_BIG, 60, 5, 30, 24, button, button, 153, false},  {P::TWO_BIG, 60, 5, 30, 0, button, button, 0, false},
        {P::DESK, 50, 5, 26, 22, desk, brown, 128, false},        {99, 50, 0, 24, 20, brown, brown, 153, false},
    };
    const auto goods = discounted();
    eng::Node node;
    for (const Style& s : styles) {
        // Three pieces at 100 cost 300 in full, and 300 × 0.85 = 255. The same node is drawn into
        // for every style, so leftovers from the style before would show.
        H::processPrice(&node, goods->getFirstCostItem(), s.style, 3);
        eng::Label* price = label(node, "price");
        eng::Node* icon = node.getChildByName("icon");
        ASSERT_NE(price, nullptr) << s.style;
        ASSERT_NE(icon, nullptr) << s.style;
        EXPECT_EQ(price->getString(), "255") << "3 × 85: " << s.style;
        EXPECT_EQ(price->getFontSize(), s.priceFont) << s.style;
        EXPECT_EQ(price->getColor(), s.priceColour) << s.style;
        eng::Label* struck = label(node, "struck");
        // Fails for a missing struck cost as well as for an unwanted one. It also protects the
        // stacked branch below, which uses the pointer without testing it.
        ASSERT_EQ(struck != nullptr, s.struckFont != 0) << s.style;
        const float pw = price->getContentSize().width;
        float sw = 0;
        if (struck) {
            EXPECT_EQ(struck->getString(), "300") << s.style;
            EXPECT_EQ(struck->getFontSize(), s.struckFont) << s.style;
            EXPECT_EQ(struck->getColor(), s.struckColour) << s.style;
            EXPECT_EQ(struck->getOpacity(), s.struckOpacity) << s.style;
            sw = struck->getContentSize().width;
            eng::Node* strike = struck->getChildByName("strike");
            ASSERT_NE(strike, nullptr);
            // The line is stretched by its scale, so its drawn width is content width times scale.
            // It is as wide as the text but at least 30, so a text 20 wide still gets a line of
            // 30.
            EXPECT_FLOAT_EQ(strike->getContentSize().width * strike->getScaleX(), std::max(sw, 30.f)) << s.style;
        }
        // Left to right from minus half the whole width; the stacked style puts the struck
        // cost above the price in one column.
        const float column = s.stacked ? std::max(pw, sw) : pw;
        // For ONE_NORMAL with a price 40 wide and a struck cost 30 wide the total is 50 + 5 + 40 +
        // 5 + 30 = 130. Positions are centres: the icon at -65 + 25 = -40, the price at -65 + 55 +
        // 20 = 10 and the struck cost at 50, whose right edge is 65.
        const float total = s.icon + s.gap + column + (struck && !s.stacked ? s.gap + sw : 0);
        EXPECT_FLOAT_EQ(icon->getPosition().x, -total / 2 + s.icon / 2) << s.style;
        EXPECT_FLOAT_EQ(price->getPosition().x, -total / 2 + s.icon + s.gap + column / 2) << s.style;
        if (s.stacked) {
            // The two labels are set off from the middle by half the price's height, the price
            // down and the struck cost up, and share one x so that the narrower is centred on the
            // wider.
            EXPECT_FLOAT_EQ(price->getPosition().y, -price->getContentSize().height / 2);
            EXPECT_FLOAT_EQ(struck->getPosition().y, price->getContentSize().height / 2);
            EXPECT_FLOAT_EQ(struck->getPosition().x, price->getPosition().x);
        } else if (struck) {
            EXPECT_FLOAT_EQ(struck->getPosition().x, -total / 2 + s.icon + s.gap + pw + s.gap + sw / 2) << s.style;
        }
    }
    // Icon, price and struck cost of the last style. Twelve draws without emptying would have left
    // far more.
    EXPECT_EQ(node.getChildrenCount(), 3u) << "each draw empties the node first";

    // Once the activity is over the next draw shows the plain cost.
    TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-07-01 12:00:00"));
    // The same cost item is used again, so the discount must be judged at drawing time and not
    // stored with the goods. Leaving out the count prices a single piece.
    H::processPrice(&node, goods->getFirstCostItem(), P::ONE_NORMAL);
    EXPECT_EQ(label(node, "price")->getString(), "100");
    EXPECT_EQ(label(node, "struck"), nullptr);
    // A missing cost item leaves the node as it is.
    H::processPrice(&node, nullptr, P::ONE_NORMAL);
    // Still the text of the draw before, which shows that the null check comes ahead of the
    // emptying.
    EXPECT_EQ(label(node, "price")->getString(), "100");
}

TEST_F(MallUIHelperTest, AMoneyPriceReadsInYuanWithoutAnIconBox) {
    // 30 元 (3000 fen) at 0.85 while the activity runs: 25.5 元, the 30 struck through.
    const auto goods = discounted({{"costItem", {{{"itemId", ItemController::RMB_ID}, {"num", 3000}}}}});
    eng::Node node;
    struct Case {
        int style, count;
        const char *price, *struck;
    };
    // 3 × 25.5 = 76.5 with no struck cost in a TWO_ style; 2 × 25.5 = 51 with 2 × 30 = 60 struck.
    // Whole amounts are written without decimals.
    for (const Case c : {Case{P::ONE_NORMAL, 1, "￥ 25.5", "￥ 30"}, Case{P::TWO_BUY, 3, "￥ 76.5", nullptr},
                         Case{P::ONE_HOT, 2, "￥ 51", "￥ 60"}}) {
        H::processPrice(&node, goods->getFirstCostItem(), c.style, c.count);
        eng::Label* price = label(node, "price");
        ASSERT_NE(price, nullptr) << c.style;
        EXPECT_EQ(price->getString(), c.price) << c.style;
        EXPECT_EQ(node.getChildByName("icon"), nullptr) << c.style;
        eng::Label* struck = label(node, "struck");
        ASSERT_EQ(struck != nullptr, c.struck != nullptr) << c.style;
        if (struck) EXPECT_EQ(struck->getString(), c.struck) << c.style;
        // With no icon the price stands centred on its own.
        const float left = price->getPosition().x - price->getContentSize().width / 2;
        // A struck cost in the same line pushes the price left of the centre, so that case is left
        // out. In ONE_HOT it stands above, and the price stays centred in the column.
        if (!struck || c.style == P::ONE_HOT) EXPECT_FLOAT_EQ(left, -price->getContentSize().width / 2) << c.style;
    }
}

TEST_F(MallUIHelperTest, PicturesFollowTheRegionTheLabelPlaceAndTheActivity) {
    const std::string fallback = "item_default.png";
    // The month card's goods show its first gain's icon; others their own picture even with
    // the flag, the default one while they name none.
    const auto monthCard = discounted({{"region", {{{"regionId", 7}}}}});
    // Differs from the month card's goods in its region, 2 instead of 7, so a different picture
    // below comes from the region and nothing else.
    const auto other = discounted({{"region", {{{"regionId", 2}}}}});
    eng::Node holder;
    // The last argument is the flag that asks for the first gain's icon. The three calls cover
    // flag with region 7, flag with another region, and region 7 without the flag.
    H::processMallIcon(&holder, monthCard.get(), eng::Size{100, 100}, true);
    H::processMallIcon(&holder, other.get(), eng::Size{100, 100}, true);
    H::processMallIcon(&holder, monthCard.get(), eng::Size{100, 100}, false);
    std::vector<eng::Node*> pictures;
    // Children stand in the order they were added, so index 0 to 2 match the three calls. The
    // holder keeps owning them; these are plain pointers.
    for (const auto& child : holder.getChildren()) pictures.push_back(child.get());
    ASSERT_EQ(pictures.size(), 3u) << "the holder is not emptied";
    // The first gain is item 0, hence its 0.png. The other two goods name no icon of their own and
    // end at the default picture.
    EXPECT_NE(textureOf(pictures[0]).find("items/0.png"), std::string::npos) << textureOf(pictures[0]);
    EXPECT_NE(textureOf(pictures[1]).find(fallback), std::string::npos) << textureOf(pictures[1]);
    EXPECT_NE(textureOf(pictures[2]).find(fallback), std::string::npos);
    // The fallback picture (150 wide) is fitted to the given width.
    EXPECT_FLOAT_EQ(pictures[1]->getContentSize().width * pictures[1]->getScaleX(), 100);

    // One activity picture: at the label place for "left", at the corner for "right", only
    // while the activity runs.
    struct Case {
        const char* label;
        bool labelShown, cornerShown;
    };
    for (const Case c : {Case{"left", true, false}, Case{"right", false, true}, Case{"none", false, false}}) {
        const auto goods = discounted({{"label", c.label}});
        eng::Node labelNode, cornerNode;
        // A child put in beforehand shows that the label place is emptied: a count of 1 for "left"
        // means it was replaced, and 0 for "right" and "none" means it was removed though nothing
        // took its place.
        labelNode.addChild(std::make_unique<eng::Node>());
        H::processMallLabel(&labelNode, goods.get(), eng::Size{40, 40});
        H::processMallCorner(&cornerNode, goods.get(), eng::Size{40, 40});
        EXPECT_EQ(labelNode.getChildrenCount(), c.labelShown ? 1u : 0u) << c.label;
        EXPECT_EQ(cornerNode.getChildrenCount(), c.cornerShown ? 1u : 0u) << c.label;
    }
    // The label "right" drew a corner picture in the loop above, so the empty corner below is due
    // to the date alone.
    TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-07-01 12:00:00"));
    const auto ended = discounted({{"label", "right"}});
    eng::Node corner;
    H::processMallCorner(&corner, ended.get());
    EXPECT_EQ(corner.getChildrenCount(), 0u);
}

TEST_F(MallUIHelperTest, ThePropListHasOneRowPerItemOfItsKind) {
    // Item 77 is not in the configuration loaded by the constructor, so the list also has to cope
    // with a gain that has no name or picture data.
    const auto goods = discounted(
        {{"gainItem", {{{"itemId", 0}, {"num", 10000}}, {{"itemId", 19}, {"num", 6}}, {{"itemId", 77}, {"num", 1}}}}});
    // Gives each gain its configuration by item id. The entry is copied into a shared pointer, so
    // the goods do not depend on the controller's own storage, and an unknown id passes null on to
    // readConfig.
    goods->updateConfigs([](int itemId) {
        const Json* config = ItemController::getInstance().getItemConfigByID(itemId);
        return MallItemData::readConfig(config ? std::make_shared<const Json>(*config) : nullptr);
    });
    // One list serves both kinds. Three rows after the second pass, not six, show that filling it
    // clears the earlier rows.
    eng::ListView list;
    for (const int kind : {H::PropType::SML, H::PropType::BIG}) {
        H::processPropList(&list, goods->getGainItems(), kind);
        const std::vector<eng::Node*> rows = list.getItems();
        ASSERT_EQ(rows.size(), 3u);
        auto* first = dynamic_cast<MallPropItem*>(rows[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getKind(), kind);
        // The item without configuration still gets its row, in its place at the end, rather than
        // being skipped.
        EXPECT_EQ(dynamic_cast<MallPropItem*>(rows[2])->getItemId(), 77);
        eng::Node* root = first->layout();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(dynamic_cast<eng::Label*>(root->getChildByName("name"))->getString(), "金币");
        EXPECT_EQ(dynamic_cast<eng::Label*>(root->getChildByName("count"))->getString(), "10000");
        const eng::Node* icon = root->getChildByPath("icon/itemIcon");
        ASSERT_NE(icon, nullptr);
        // The icon is scaled to the width its kind of row allows, so content width times scale is
        // compared and not the picture's own size.
        const float box = kind == H::PropType::BIG ? MallPropItem::BIG_ICON : MallPropItem::SML_ICON;
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), box) << kind;
        EXPECT_GT(first->getContentSize().width, box) << "the row's box holds its frame";
    }
    // With no items the list must end up empty; keeping the old rows would show another goods'
    // contents.
    H::processPropList(&list, {}, H::PropType::SML);
    EXPECT_TRUE(list.getItems().empty());
}

}  // namespace
