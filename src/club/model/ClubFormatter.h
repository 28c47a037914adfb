#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// The payment text of a room's payment type.
class ClubFormatter {
public:
    // "AA", "大赢家", "桌主", the month-card mode text; nullopt for any other value.
    static std::optional<std::string> getPaymentString(const Json& paymentType);
};
