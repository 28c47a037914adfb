#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/Decision.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace phz {
namespace {

namespace DT = enums::DECISION_TYPE;

// The offered record goes back as sent (its JSON types, its empty ids, fields the client does
// not read), with the client's changes and without its empty lists.
TEST(Decision, SentBackAsTheOfferedRecord) {
    struct Case {
        const char* offered;
        void (*change)(Decision&);
        const char* sent;
    };
    const Case cases[] = {
        {R"({"id": 12, "type": 2, "guid": 1001, "cards": [], "keyCards": [7], "subTypes": [], "sender": ""})",
         [](Decision& d) { d.cards = {7}; },
         R"({"id": 12, "type": 2, "guid": 1001, "cards": [7], "keyCards": [7], "sender": ""})"},
        {R"({"id": 3, "type": 4, "guid": "u-7", "sender": 88, "cards": [2, 7, 10], "extra": {"k": 1}})",
         [](Decision& d) { d.cards = {2, 7, 10, 0, 2, 12, 12}; },
         R"({"id": 3, "type": 4, "guid": "u-7", "sender": 88, "cards": [2, 7, 10, 0, 2, 12, 12], "extra": {"k": 1}})"},
        // Changed ids keep the offered kind; a cleared one is left out.
        {R"({"id": 5, "type": 2, "guid": 1001, "sender": "9"})",
         [](Decision& d) {
             d.guid = "1002";
             d.sender.clear();
         },
         R"({"id": 5, "type": 2, "guid": 1002})"},
        {R"({"type": 2, "guid": "", "keyCards": []})", [](Decision&) {}, R"({"id": 0, "type": 2, "guid": ""})"},
    };
    for (const auto& c : cases) {
        Decision d = Decision::fromJson(nlohmann::json::parse(c.offered));
        c.change(d);
        const auto sent = d.toJson();
        EXPECT_EQ(sent, nlohmann::json::parse(c.sent)) << c.offered;
        // The types themselves, not only the values, must match.
        EXPECT_EQ(sent.dump(), nlohmann::json::parse(c.sent).dump()) << c.offered;
    }
    // A record that is not an object is sent as a fresh one of the fields.
    Decision fresh;
    fresh.type = 2;
    fresh.guid = "1001";
    fresh.cards = {7};
    EXPECT_EQ(fresh.toJson(), nlohmann::json::parse(R"({"id": 0, "type": 2, "guid": "1001", "cards": [7]})"));
}

TEST(Decision, HuSubTypeDefaultsToOne) {
    EXPECT_EQ(Decision::fromJson({{"type", DT::HU}}).huSubType(), 1);
    EXPECT_EQ(Decision::fromJson({{"type", DT::HU}, {"subTypes", {3}}}).huSubType(), enums::HUSUBTYPE::ZIMO);
    EXPECT_EQ(Decision::fromJson(nlohmann::json("not a record")).type, 0);
}

TEST(Enums, DecisionRunsAndTables) {
    // Nothing else may sit inside the two runs that the rules test by range.
    for (int t : {DT::MOCARD, DT::PUTCARD, DT::DISCARD, DT::EAT, DT::LCARDSTODES, DT::CHONGZHAO, DT::HU, DT::HUDIRECT,
                  DT::HUANGZHUANG, DT::DANGDI_START, DT::DANGDI_END, DT::ADDSCORE}) {
        EXPECT_FALSE(t >= DT::BUMP && t <= DT::OPEN_GEST_D_B) << t;
        EXPECT_FALSE(t >= DT::SWEEP && t <= DT::SWEEP_ALL_D) << t;
    }
    for (int e = enums::EXPRESSION::ZHADAN; e <= enums::EXPRESSION::HURRYUP; ++e) {
        EXPECT_EQ(enums::IDTOEXPRESSION(enums::EXPRESSION_TO_ID(e)), e);
    }
    EXPECT_EQ(enums::EXPRESSION_TO_ID(enums::EXPRESSION::QIAODA), 6);
    EXPECT_EQ(enums::NUM_CN(3), "三");
    EXPECT_EQ(enums::NUM_CN(12), "十二");
    EXPECT_EQ(enums::NUM_CN(40), "四十");
}

TEST(Enums, TableModeOfARoomAndPaymentLabels) {
    namespace GT = enums::GAME_TYPE;
    struct Case {
        int roomType;
        int configType;
        std::optional<int> mode;
    };
    for (const Case& c : std::vector<Case>{
             {enums::ROOM_TYPE::PRIVATE, 0, GT::BATTLE},
             {enums::ROOM_TYPE::PRIVATE, 7, GT::BATTLE},  // any private-room kind
             {enums::ROOM_TYPE::MIX, enums::MATCH_TYPE::GOLD, GT::RATE},
             {enums::ROOM_TYPE::MIX, enums::MATCH_TYPE::TIMER, std::nullopt},
             {enums::ROOM_TYPE::MATCH, enums::MATCH_TYPE::TIMER, GT::TIME_MATCH},
             {enums::ROOM_TYPE::MATCH, enums::MATCH_TYPE::GOLD, std::nullopt},
             {0, enums::MATCH_TYPE::GOLD, std::nullopt},
         }) {
        EXPECT_EQ(enums::CONVERTO_GAME_TYPE(c.roomType, c.configType), c.mode) << c.roomType << "/" << c.configType;
    }
    EXPECT_EQ(enums::PAYMENT_TYPE_CN(enums::PAYMENT_TYPE::AA), "AA");
    EXPECT_EQ(enums::PAYMENT_TYPE_CN(enums::PAYMENT_TYPE::OWNER), "房主支付");
    EXPECT_EQ(enums::PAYMENT_TYPE_CN(55), "AA");
}

}  // namespace
}  // namespace phz
