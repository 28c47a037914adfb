// The rule list over client templates: build and initialisation order, items shown and hidden
// with the item they depend on, the two forms, and the widgets' own rules.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "club/config/ClubEventConfig.h"
#include "club/views/rule/ClubRuleItemCascadeRadioGroup.h"
#include "club/views/rule/ClubRuleItemCheckBoxGroup.h"
#include "club/views/rule/ClubRuleItemConsumption.h"
#include "club/views/rule/ClubRuleItemInputNumber.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "club/views/rule/ClubRuleItemPopRadioGroup.h"
#include "club/views/rule/ClubRuleItemRadioGroupText.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "core/event/EventUtils.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// A radio field in the server's form. The name of a choice is its value as JSON text, so the
// values {2, 3} give choices named "2" and "3".
Json radio(const char* title, const char* field, Json values, Json extra = Json::object()) {
    Json e{{"name", title}, {"field", field}, {"present", 1}, {"value", Json::array()}};
    for (const Json& v : values) e["value"].push_back({{"name", v.dump()}, {"value", v}});
    // Merged last, so extra can add keys such as group, parent or colNum and can also replace the
    // ones set above.
    e.update(extra);
    return e;
}

// Wraps the fields in the smallest server template, without payments, and runs it through the real
// conversion, so the tests see the form the client works with.
Json clientOf(Json fields) {
    Json server{{"_id", "t"}, {"name", "t"}, {"payments", Json::array()}, {"fields", std::move(fields)}};
    return ClubRuleTemplateConvert::s2cTemplate("t", server);
}

Json peerClient() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    const Json scenario = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    // The first template of the demo club. The tests below address its items by position in the
    // converted "list", so reordering its fields in club.json changes which items they get.
    Json server = scenario["club"]["templates"][0];
    return ClubRuleTemplateConvert::s2cTemplate("t-phz", server);
}

template <class W>
W& widget(ClubRuleItemList& list, const std::string& field) {
    // The field must belong to a widget of type W. A nested field is given with dots, as in
    // "ziPai.xing".
    auto* w = dynamic_cast<W*>(list.findByField(field));
    EXPECT_NE(w, nullptr) << field;
    return *w;
}

class ClubRuleItemListTest : public ::testing::Test {
protected:
    // A null saved form stands for a club without stored rules, so the items start from their
    // defaults.
    std::unique_ptr<ClubRuleItemList> make(const Json& client, const Json& saved = nullptr) {
        return std::make_unique<ClubRuleItemList>(client, eng::Size(1018, 530), saved);
    }
    // Declared before the resource files because they are built with its director, and members are
    // constructed in the order of declaration.
    eng::test::HeadlessDirector headless;
    res_test::ResTestFiles files{headless.director()};
};

TEST_F(ClubRuleItemListTest, InitialisationRunsFromTheLastBlockFirstItemsInOrder) {
    Json fields = Json::array();
    // Titles carry block and position: b2i1 is the first item of group 2, with the field f21.
    for (int b = 1; b <= 2; ++b)
        for (int i = 1; i <= 3; ++i)
            fields.push_back(radio(("b" + std::to_string(b) + "i" + std::to_string(i)).c_str(),
                                   ("f" + std::to_string(b) + std::to_string(i)).c_str(), {1, 2}, {{"group", b}}));
    auto list = make(clientOf(fields));
    // Initialisation takes the last block first but keeps the order inside a block, while the list
    // on screen still begins with b1i1.
    EXPECT_EQ(list->initOrder(), (std::vector<std::string>{"b2i1", "b2i2", "b2i3", "b1i1", "b1i2", "b1i3"}));
    EXPECT_EQ(list->shownTitles().front(), "b1i1");
    // Without a default or a saved value an item takes its first choice, here 1.
    EXPECT_EQ(list->getUserRuleConfigToServer(),
              (Json{{"f11", 1}, {"f12", 1}, {"f13", 1}, {"f21", 1}, {"f22", 1}, {"f23", 1}}));
    // Three lines of 80 in each of two blocks, with 4 at both ends and 6 between the blocks: 494
    // in all.
    EXPECT_EQ(list->contentHeight(), 4 + 3 * 80 + 6 + 3 * 80 + 4);
}

TEST_F(ClubRuleItemListTest, ADependentItemFollowsItsControllingItem) {
    // The key "3" in parent names the value of c at which the item shows. The title inside parent
    // is not the item's own, which stays "dep".
    const Json fields = Json::array({
        radio("dep", "d", {0, 1}, {{"parent", {{"field", "c"}, {"3", true}, {"title", "hidden"}}}}),
        radio("ctl", "c", {2, 3}, {{"defaultValue", 3}}),
        radio("dep2", "e", {5}, {{"parent", {{"field", "c"}, {"3", true}}}}),
    });
    const Json client = clientOf(fields);
    EXPECT_EQ(make(client)->shownTitles(), (std::vector<std::string>{"dep", "ctl", "dep2"})) << "default 3 shows it";
    // The saved 2 wins over the default 3, so both dependent items start hidden.
    auto list = make(client, Json{{"c", 2}});
    EXPECT_EQ(list->shownTitles(), (std::vector<std::string>{"ctl"}));
    auto& ctl = widget<ClubRuleItemRadioGroup>(*list, "c");
    // choose() counts from 0, so 1 picks the value 3. The items return to their template places,
    // "dep" before the item that controls it.
    ctl.choose(1);
    EXPECT_EQ(list->shownTitles(), (std::vector<std::string>{"dep", "ctl", "dep2"})) << "first in its block again";
    // Choosing the same value again raises the change again and must not add the dependent items a
    // second time.
    ctl.choose(1);
    EXPECT_EQ(list->shownTitles().size(), 3u) << "shown once";
    ctl.choose(0);
    EXPECT_EQ(list->shownTitles(), (std::vector<std::string>{"ctl"}));
    EXPECT_EQ(list->getUserRuleConfigToServer(), (Json{{"c", 2}})) << "hidden items keep no value";
}

TEST_F(ClubRuleItemListTest, FormsOfTheDemoTemplate) {
    auto list = make(peerClient());
    const Json server = list->getUserRuleConfigToServer();
    EXPECT_EQ(server["totalRound"], 8);
    // Three seats by default. The items that depend on the seat count, checked below, rest on this
    // value.
    EXPECT_EQ(server["maxPlayers"], 3);
    EXPECT_EQ(server["paymentType"], 30);
    EXPECT_EQ(server["extraCostAmount"], 0);
    EXPECT_EQ(server["game"], "phz") << "the text item's fixed fields";
    // Arrays compare in order, so this also fixes the sequence in which the entries are sent.
    EXPECT_EQ(server["ziPai"]["rules"], (Json{3, 1, 5})) << "fixed entries and the checked default";
    EXPECT_EQ(server["ziPai"]["qiHu"], 10);
    EXPECT_FALSE(server["ziPai"].contains("chou")) << "hidden for three seats";
    EXPECT_FALSE(server["ziPai"].contains("piao"));
    EXPECT_EQ(server["baseScore"], 1);

    ClubRuleItemCheckBoxGroup* boxes = nullptr;
    // This group is looked up by its title, not by a field.
    for (ClubRuleItemBase* w : list->ruleItems())
        if (w->ruleItem()["title"] == "飘分") boxes = dynamic_cast<ClubRuleItemCheckBoxGroup*>(w);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->rowTexts(0), (std::vector<std::string>{"飘2分"})) << "the $ name from the value map";
    // Row 0, box 0. Checking the box sends its score as an object and adds piaoScore beside it.
    boxes->tap(0, 0);
    const Json withPiao = list->getUserRuleConfigToServer();
    EXPECT_EQ(withPiao["ziPai"]["piao"], (Json{{"score", 2}}));
    EXPECT_EQ(withPiao["ziPai"]["piaoScore"], 2) << "the box's extra value";
    // The same choices in the other form: a box is stored as true here, and the value derived from
    // it is left out because it can be worked out again.
    const Json client = list->getUserRuleConfigToClient();
    EXPECT_EQ(client["ziPai"]["piao"], true) << "the client form keeps box states";
    EXPECT_FALSE(client["ziPai"].contains("piaoScore"));
    EXPECT_EQ(client["ziPai"]["rules"], (Json{{"1", true}, {"3", true}, {"5", true}})) << "unset boxes have no state";

    // Two seats: the dependent draw rule appears and the radio-with-text shows its fixed text.
    widget<ClubRuleItemRadioGroup>(*list, "maxPlayers").choose(0);
    // Two seats were just chosen, so the item shows a fixed text and still gives a value, 3, to
    // the server.
    auto& xing = widget<ClubRuleItemRadioGroupText>(*list, "ziPai.xing");
    EXPECT_TRUE(xing.showsFixedText());
    const Json two = list->getUserRuleConfigToServer();
    EXPECT_EQ(two["ziPai"]["xing"], 3);
    EXPECT_EQ(two["ziPai"]["chou"], 0);

    // Restored from the client form: the same choices come back.
    auto restored = make(peerClient(), list->getUserRuleConfigToClient());
    // The comparison runs after the seat change and with the 飘分 box checked, so it covers
    // dependent items and box states as well as plain choices.
    EXPECT_EQ(restored->getUserRuleConfigToServer(), list->getUserRuleConfigToServer());
}

// These widgets are built on their own, without a list, so each is given its starting form by hand
// where it needs one.
TEST_F(ClubRuleItemListTest, WidgetRules) {
    // Six choices with colNum 4: two lines; choices 5 and 6 start the second line.
    Json six = radio("six", "s", {1, 2, 3, 4, 5, 6}, {{"colNum", 4}});
    // The conversion returns blocks of items, so [0][0] is the one item of the one block.
    ClubRuleItemRadioGroup grid(ClubRuleTemplateConvert::s2cFields(Json::array({six}))[0][0], false);
    // Six choices at four to a line make two lines of 80.
    EXPECT_EQ(grid.height(), 160);
    const auto at = grid.captionPositions();
    // Index 4 is the fifth choice: it shares the first choice's column and stands lower, as y
    // grows upwards.
    EXPECT_EQ(at[4].x, at[0].x);
    EXPECT_LT(at[4].y, at[0].y);
    Json zero = six;
    zero["colNum"] = 0;
    EXPECT_EQ(ClubRuleItemRadioGroup(ClubRuleTemplateConvert::s2cFields(Json::array({zero}))[0][0], false).lineCount(),
              2)
        << "colNum 0 reads as 4";

    // A stepper at its bound still raises the change.
    int changes = 0;
    // Counts the changes that the stepper raises. The tag is removed at the end of the test
    // because the listener holds a reference to this local.
    EventUtils::registeEventListener("T", clubEventConfig::RULE_ITEM_CHANGED, [&changes](Json&) { ++changes; });
    ClubRuleItemInputNumber number({{"type", 4}, {"field", "n"}, {"range", {{"min", 0}, {"max", 5}}}}, false);
    // 9 lies above the range of 0 to 5 and is cut to 5 on reading, so the next tap starts at the
    // upper bound.
    number.initWithUserRuleConfig({{"n", 9}});
    EXPECT_EQ(number.number(), 5) << "brought to the bound";
    number.tapAdd();
    EXPECT_EQ(number.number(), 5);
    EXPECT_EQ(changes, 1);

    // A pop-up item configured with a value no choice has shows the first choice.
    ClubRuleItemPopRadioGroup pop(
        {{"type", 8}, {"field", "p"}, {"values", {{{"title", "a"}, {"value", 1}}, {{"title", "b"}, {"value", 2}}}}},
        false);
    // The choices have the values 1 and 2, so the configured 7 matches neither.
    pop.initWithUserRuleConfig({{"p", 7}});
    EXPECT_EQ(pop.getValue(false), 1);

    // A cascade remembers the second-level choice under each first-level entry.
    Json cascade = peerClient()["list"][1][2];
    ClubRuleItemCascadeRadioGroup two(cascade, false);
    // With an empty form the first entry is chosen, and it has no second level.
    two.initWithUserRuleConfig(Json::object());
    EXPECT_EQ(two.getValue(false), 10) << "an entry without second-level choices gives its own value";
    two.chooseFirst(1);
    EXPECT_EQ(two.getValue(false), 153) << "the entry's default the first time";
    // Picks 151 in place of the default 153, then leaves the entry and comes back to it, so the
    // value below can only come from what was remembered.
    two.chooseSecond(0);
    two.chooseFirst(0);
    two.chooseFirst(1);
    EXPECT_EQ(two.getValue(false), 151) << "remembered";

    // An extra cost of 2 over a cost of 4 shows 6, and follows the rounds; an unpriced
    // combination hides the cost.
    const Json client = peerClient();
    // The price table is passed in from the template, since the base cost depends on rounds, seats
    // and payment and not on this item alone.
    ClubRuleItemConsumption extra(client["list"][0][3], false, client["consumption"]);
    extra.initWithUserRuleConfig({{"totalRound", 8}, {"maxPlayers", 3}, {"paymentType", 10}, {"extraCostAmount", 2}});
    EXPECT_EQ(extra.shownCount(), 5) << "3 for 8 rounds, 3 seats, AA, plus 2";
    // Hands the widget the event a list would send. The shown 7 is a cost of 5 for 16 rounds plus
    // the extra 2, which stays as it was.
    extra.onRuleItemChanged({{"ruleItem", {{"field", "totalRound"}}}, {"value", 16}});
    EXPECT_EQ(extra.shownCount(), 7);
    // The table has no price for four seats, and the widget then gives no count at all instead of
    // showing the extra cost alone.
    extra.onRuleItemChanged({{"ruleItem", {{"field", "maxPlayers"}}}, {"value", 4}});
    EXPECT_EQ(extra.shownCount(), std::nullopt);
    EventUtils::removeAllListeners("T");
}

TEST_F(ClubRuleItemListTest, BadTemplatesAndFormsReadAsAbsent) {
    // These cover a template that is no object, one without a list, a list that is a string, and a
    // block whose entries are no objects. Each gives an empty form.
    const Json bad[] = {nullptr, "x", Json::object(), Json{{"list", "x"}, {"consumption", {}}},
                        Json{{"list", {{1, "a", nullptr}}}, {"consumption", Json::object()}}};
    for (const Json& t : bad) EXPECT_EQ(make(t)->getUserRuleConfigToServer(), Json::object()) << t.dump();
    // A form of the wrong type, a choice holding an object, and a number where nested rules
    // belong. The template is sound here, so the rounds fall back to the default 8.
    const Json forms[] = {"x", Json::array(), Json{{"totalRound", {{"a", 1}}}}, Json{{"ziPai", 3}}};
    for (const Json& f : forms)
        EXPECT_EQ(make(peerClient(), f)->getUserRuleConfigToServer()["totalRound"], 8) << f.dump();
}

}  // namespace
