// The payment and desk-status texts.
#include <gtest/gtest.h>

#include "club/model/ClubDeskInfo.h"
#include "club/model/ClubFormatter.h"

// Runs two tables of JSON values through the payment text and the desk status text: the string
// "40" must read like the number 40, while a code or shape without a text gives nullopt or the
// unknown-status text.
TEST(ClubTexts, PaymentAndStatus) {
    const std::pair<Json, std::optional<std::string>> payments[] = {
        {10, "AA"},         {20, "大赢家"},          {30, "桌主"}, {40, "月卡模式"}, {"40", "月卡模式"},
        {50, std::nullopt}, {nullptr, std::nullopt},
    };
    for (const auto& [type, text] : payments) EXPECT_EQ(ClubFormatter::getPaymentString(type), text) << type.dump();
    const std::pair<Json, const char*> desks[] = {
        {{{"status", 1}}, "游戏中"},  {{{"status", 0}}, "空闲"}, {{{"status", 3}}, "未知状态"},
        {Json::object(), "未知状态"}, {"x", "未知状态"},
    };
    for (const auto& [desk, text] : desks) EXPECT_EQ(ClubDeskInfo::getStatusFormat(desk), text) << desk.dump();
}
