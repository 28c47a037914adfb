/*
 * Routes room replies from the message center to the round controller by two ways. Most go through
 * dispatch, which finds the controller method by path and pushes reply and method to the
 * namespace's queue; room_sitDown calls the controller directly. Three further calls get an empty
 * handler, so nothing happens here when they arrive. Since the namespace is looked up again at
 * each step, a push that finds none is dropped.
 */
#include "phz/round/controller/PHZWatcher.h"

#include <map>

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"

namespace phz {
namespace {

using Handle = void (PHZGameController::*)(const Json&);

// The controller operation of every queued path.
const std::map<std::string, Handle>& queuedHandlers() {
    // The keys have to equal the k8sPath of the descriptors listed in registerHandlers, because
    // dispatch looks the handler up by that text.
    static const std::map<std::string, Handle> table = {
        {"room.init", &PHZGameController::onRoomInit},
        {"room.observe", &PHZGameController::onPlayerObserve},
        {"room.make", &PHZGameController::onPlayerDecisionData},
        {"room.finish", &PHZGameController::onSettlementNewMatch},
        {"room.takenOver", &PHZGameController::onCancelTrusteeship},
        {"room.offline", &PHZGameController::onDisconnect},
        {"room.emoji", &PHZGameController::onEmoji},
        {"room.location", &PHZGameController::onLocation},
    };
    return table;
}

// Runs the handler on the controller of the namespace as it is when the item runs.
PHZMQItemData::Callback bound(Handle handle) {
    // Only the member pointer is captured, so an item that runs after the namespace or its
    // controller is gone does nothing.
    return [handle](const Json& data) {
        if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) (ns->gameplayCtl.get()->*handle)(data);
    };
}

void ignore(int, const Json&, const Json&, const std::string&) {}

}  // namespace

// A path without a table entry is dropped without a log line, so a new queued push needs both a
// descriptor in registerHandlers and an entry in queuedHandlers.
void PHZWatcher::dispatch(const std::string& path, const Json& reply) {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns || !ns->mqCtl) return;
    auto it = queuedHandlers().find(path);
    if (it != queuedHandlers().end()) ns->mqCtl->push(reply, bound(it->second), path);
}

void PHZWatcher::registerHandlers() {
    MessageCenter& center = MessageCenter::getInstance();
    center.registerHandler(GROUP, &GrpcDefines::gameDispatcher_joinRoom, ignore);
    center.registerHandler(GROUP, &GrpcDefines::room_sitDown,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl)
                                   ns->gameplayCtl->onSitDown(reply);
                           });
    center.registerHandler(GROUP, &GrpcDefines::room_getPlayingRooms, ignore);
    // A return to a room in play reaches the game as the comeback event instead.
    center.registerHandler(GROUP, &GrpcDefines::room_sync, ignore);
    const CallDescriptor* queued[] = {&GrpcDefines::room_init,      &GrpcDefines::room_observe,
                                      &GrpcDefines::room_make,      &GrpcDefines::room_finish,
                                      &GrpcDefines::room_takenOver, &GrpcDefines::room_offline,
                                      &GrpcDefines::room_emoji,     &GrpcDefines::room_location};
    for (const CallDescriptor* d : queued) {
        // The lambda outlives this loop, so it captures its own copy of the path.
        const std::string path = d->k8sPath;
        center.registerHandler(
            GROUP, d, [path](int, const Json& reply, const Json&, const std::string&) { dispatch(path, reply); });
    }
}

}  // namespace phz
