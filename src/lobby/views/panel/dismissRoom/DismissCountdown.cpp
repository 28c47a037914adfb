/*
 * Writes the vote's remaining seconds into a dialog at start and again on a one-second schedule,
 * and takes the dialog out of its parent once the count is negative.
 */
#include "lobby/views/panel/dismissRoom/DismissCountdown.h"

#include <string>

#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/controller/LobbyRoomController.h"

void DismissCountdown::start(eng::Node& dialog, eng::Node* layout) {
    tick(dialog, layout);
    NodeEx::schedule(
        dialog,
        [ref = dialog.getRef(), layout = layout ? layout->getRef() : eng::NodeRef()] {
            // The schedule holds refs, so a dialog already gone is skipped.
            if (eng::Node* d = ref.get()) tick(*d, layout.get());
        },
        1.f);
}

void DismissCountdown::tick(eng::Node& dialog, eng::Node* layout) {
    const int64_t left = LobbyRoomController::getInstance().getVoteLeftTime();
    if (auto* time = layout ? dynamic_cast<eng::Label*>(layout->getChildByName("time")) : nullptr) {
        time->setString("（" + std::to_string(left) + "）");
    }
    if (left < 0) dialog.removeFromParent();
}
