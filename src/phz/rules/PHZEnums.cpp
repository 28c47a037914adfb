/*
 * Translates between protocol codes, client values and the Chinese labels shown to players. Input
 * without a match gets a fallback, such as an empty optional, 0, "AA" or plain digits, instead of
 * an error.
 */
#include "phz/rules/PHZEnums.h"

#include <array>
#include <utility>

namespace phz::enums {
namespace {

// Both lookups scan this one table, so they stay inverse as long as no expression or id repeats.
// The numbers differ on the two sides: FUN is 5 but has id 3.
constexpr std::array<std::pair<int, int>, 8> kExpressionIds{{
    {EXPRESSION::ZHADAN, 1},
    {EXPRESSION::QINWEN, 2},
    {EXPRESSION::XIANHUA, 5},
    {EXPRESSION::QIAODA, 6},
    {EXPRESSION::FUN, 3},
    {EXPRESSION::ANGRY, 4},
    {EXPRESSION::SAD, 7},
    {EXPRESSION::HURRYUP, 8},
}};

}  // namespace

std::optional<int> CONVERTO_GAME_TYPE(int roomType, int configType) {
    // A private room is decided by its type alone; configType is ignored.
    if (roomType == ROOM_TYPE::PRIVATE) return GAME_TYPE::BATTLE;
    if (roomType == ROOM_TYPE::MIX && configType == MATCH_TYPE::GOLD) return GAME_TYPE::RATE;
    if (roomType == ROOM_TYPE::MATCH && configType == MATCH_TYPE::TIMER) return GAME_TYPE::TIME_MATCH;
    return std::nullopt;
}

std::string PAYMENT_TYPE_CN(int paymentType) {
    switch (paymentType) {
        case PAYMENT_TYPE::BIG_WINNER:
            return "大赢家支付";
        case PAYMENT_TYPE::OWNER:
            return "房主支付";
        case PAYMENT_TYPE::CLUB_MONTH:
            return "月卡支付";
        default:
            return "AA";
    }
}

int EXPRESSION_TO_ID(int expression) {
    for (const auto& [e, id] : kExpressionIds) {
        if (e == expression) return id;
    }
    return 0;
}

int IDTOEXPRESSION(int emojiId) {
    for (const auto& [e, id] : kExpressionIds) {
        if (id == emojiId) return e;
    }
    return 0;
}

}  // namespace phz::enums

namespace phz::enums {

std::string NUM_CN(int number) {
    static constexpr const char* kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (number < 0 || number > 99) return std::to_string(number);
    if (number < 10) return kDigits[number];
    // The tens digit is spoken only from 20 on: 12 gives "十二", 20 "二十" and 35 "三十五".
    std::string text = number >= 20 ? std::string(kDigits[number / 10]) + "十" : "十";
    if (number % 10 != 0) text += kDigits[number % 10];
    return text;
}

}  // namespace phz::enums
