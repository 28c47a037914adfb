#pragma once

#include "core/Json.h"

// The awards of a finished table or a final record, merged for the screens: one entry
// {type, gains: {itemId, amount, name}} per award kind and item, amounts added up, the rank
// awards first. The lists given are left as they are, so merging one list twice gives the same.
struct TimerAwardMerge {
    static Json merge(const Json& awards);
};
