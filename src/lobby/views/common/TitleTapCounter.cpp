/*
 * Counts taps on a title and opens the client change past the limit: tap 20 still returns false,
 * tap 21 goes through.
 */
#include "lobby/views/common/TitleTapCounter.h"

#include "common/controller/HostController.h"
#include "core/ext/NodeEx.h"

void TitleTapCounter::attach(eng::Node& title) {
    NodeEx::addNodeClick(
        title, [this] { tap(); }, true, true);
}

bool TitleTapCounter::tap() {
    if (++count_ <= kTapsBeforeSwitch) return false;
    count_ = 0;
    HostController::getInstance().openClientChange();
    return true;
}
