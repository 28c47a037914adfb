/*
 * Turns events into calls on the common views and controllers. A handler receives the whole event,
 * takes its payload through dataOf where it needs one, and either passes it straight on or checks
 * its shape first. Two requests are answered from here: the asker puts a callback token in the
 * payload and the answer returns through EventCallbacks, at once for the table cloth and through a
 * reply function for the room check. The handlers keep no state of their own.
 */
#include "common/EventsRegister.h"

#include "common/config/CMNEventConfig.h"
#include "common/controller/AnnouncementController.h"
#include "common/controller/AttiredController.h"
#include "common/controller/BroadController.h"
#include "common/controller/LocationController.h"
#include "common/controller/ReconnectController.h"
#include "core/event/EventCallbacks.h"

#include "common/views/DisplayUtils.h"
#include "common/views/common/AlertExit.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"

namespace {
constexpr const char* kTag = "COMMON_CUSTOM_EVENT";

// Gives the event's payload, or one shared null value when there is none, so that a handler can go
// straight to is_object(). The result refers into the event or to the static, so it must not be
// kept longer than the event.
const Json& dataOf(const Json& event) {
    static const Json none;
    auto it = event.find("data");
    return it == event.end() ? none : *it;
}
// The table cloth worn for a table type (else the type's default), answered at once to the
// asking screen: {id (null without one), tableType}.
void answerDeskInfo(const Json& data) {
    if (!data.is_object() || !data.contains("tableType") || !data["tableType"].is_number_integer()) return;
    // A missing callback reads as null. A token that EventCallbacks does not hold ends the request
    // here, before the cloth is looked up.
    if (!EventCallbacks::getInstance().has(data.value("callback", Json()))) return;
    const int tableType = data["tableType"].get<int>();
    const std::optional<int64_t> id = AttiredController::getInstance().getUsingDeskByTableType(tableType);
    EventCallbacks::getInstance().call(data["callback"], {{"id", id ? Json(*id) : Json()}, {"tableType", tableType}});
}
}  // namespace

void common::EventsRegister() {
    EventUtils::registeAllListeners(
        kTag,
        {
            EventUtils::createEventCustomListener(CORE_SHOW_LOADING,
                                                  [](Json& e) { DisplayUtils::showLoading(dataOf(e)); }),
            EventUtils::createEventCustomListener(CORE_HIDE_LOADING, [](Json&) { DisplayUtils::hideLoading(); }),
            EventUtils::createEventCustomListener(CORE_ALERT_EXIT, [](Json&) { AlertExit::showAlert(); }),
            EventUtils::createEventCustomListener(CORE_SHOW_TOAST,
                                                  [](Json& e) {
                                                      const Json& data = dataOf(e);
                                                      // Anything but a string under `str` shows no toast;
                                                      // get<std::string>() would throw on another type.
                                                      if (data.is_object() && data.contains("str") &&
                                                          data["str"].is_string()) {
                                                          DisplayUtils::showToast(data["str"].get<std::string>());
                                                      }
                                                  }),
            EventUtils::createEventCustomListener(CMNEventConfig::CMN_EVT_ONCELOCATION,
                                                  [](Json& e) { LocationController::onceLocation(dataOf(e)); }),
            EventUtils::createEventCustomListener(
                CMNEventConfig::CMN_EVT_CHECK_ROOM,
                [](Json& e) {
                    const Json& data = dataOf(e);
                    if (!data.is_object() || !EventCallbacks::getInstance().has(data.value("callback", Json()))) return;
                    // Copied, because the reply function may run after this handler has returned,
                    // when a reference into the event could no longer be used.
                    const Json token = data["callback"];
                    ReconnectController::getInstance().checkPlayingRoom(
                        [token](const Json& reply) { EventCallbacks::getInstance().call(token, reply); });
                }),
            EventUtils::createEventCustomListener(CMNEventConfig::CMN_ATTIRED_GET_DESKINFO,
                                                  [](Json& e) { answerDeskInfo(dataOf(e)); }),
            EventUtils::createEventCustomListener(
                CMNEventConfig::CMN_EVT_CLUBBROADPUSH,
                [](Json& e) { BroadController::getInstance().processClubBroadData(dataOf(e)); }),
            EventUtils::createEventCustomListener(
                CORE_GRPC_CONNECTED, [](Json&) { AnnouncementController::getInstance().tryGetNoticeAfterLogin(); }),
        });
}
