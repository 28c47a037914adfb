/*
 * Maps a payment type to display text, with the month-card wording filled in by ClubLocalize; a
 * value that does not read as an integer is switched on as -1.
 */
#include "club/model/ClubFormatter.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "record/Record.h"

std::optional<std::string> ClubFormatter::getPaymentString(const Json& paymentType) {
    namespace P = clubConsts::PAYMENT_TYPE;
    switch (Record::toInt64(paymentType).value_or(-1)) {
        case P::AA:
            return "AA";
        case P::BIG_WINNER:
            return "大赢家";
        case P::OWNER:
            return "桌主";
        case P::CLUB_MONTH:
            return ClubLocalize::format("${monthCardAlias}模式");
        default:
            return std::nullopt;
    }
}
