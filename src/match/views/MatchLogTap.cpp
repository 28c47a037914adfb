/*
 * The click handler owns the tap counter through a shared pointer, so it outlives attach(), and
 * taps 10, 20, 30 and so on upload.
 */
#include "match/views/MatchLogTap.h"

#include <memory>

#include "common/controller/UploadController.h"
#include "core/ext/NodeEx.h"

void MatchLogTap::attach(eng::Node& node) {
    auto taps = std::make_shared<int>(0);
    NodeEx::addNodeClick(
        node,
        [taps] {
            if (++*taps % TAPS != 0) return;
            if (UploadController* upload = UploadController::find()) upload->uploadLogFile();
        },
        true, true);
}
