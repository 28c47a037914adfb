#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"

namespace eng {
class Node;
}

// How every month-card screen shows a card: its picture and the time it has left. Cards are
// the server's records; a field that is missing or of another type reads as absent.
namespace ClubMonthCardLook {
// "club/items/<itemId>.png"; empty without a usable item id.
std::string imageOf(const Json& itemId);
// Shows the card's picture on the sprite at the picture's full size; hides the sprite when the
// card names no item id or the picture is unknown.
void showImage(eng::Node* sprite, const Json& itemId);
// The end of the card in milliseconds (number or decimal text); 0 when absent.
int64_t expireMsOf(const Json& card);
// A card that never ran shows its whole duration (`keepDuration`), any other the time left
// to its end; "已到期" at zero or less.
std::string remainingText(const Json& card);
// The time left to the card's end alone.
std::string timeLeftText(const Json& card);
}  // namespace ClubMonthCardLook
