#pragma once

#include <cstdint>

#include "core/Json.h"

class Club;

// The month-card rules of the club's message layer that need no server: which item ids are
// month cards, which cards are still usable, which can serve a club and in what order they
// are offered. Cards are the server's records ({itemId, expireTime, isNew, level,
// maxMembers, keepDuration, ...}).
class ClubMonthCards {
public:
    static bool clubIsMonthCardType(int64_t itemId);
    // The cards whose `expireTime` (number or decimal text, turned into a number) is after
    // `nowMs`, in their order; a card without a readable time is dropped as well.
    static Json dropEnded(const Json& cards, int64_t nowMs);
    // Without a club the list itself; with one, a copy without the cards whose `maxMembers`
    // is below the club's `nowMember`.
    static Json clubFilterMonthCardsWithClub(const Json& cards, const Club* club);
    // Started cards first, earliest end first; then new cards by level, then by shorter
    // `keepDuration`. Sorts in place and gives the list back.
    static Json& clubSortMonthCards(Json& cards);
    // A new card's validity in milliseconds from its configuration's `keepDuration` (hours);
    // the card's own value stays when the configuration gives none.
    static void applyKeepDuration(Json& card, const Json* conf);
};
