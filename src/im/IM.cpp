/*
 * Passes the unread count to and from the native chat app and keeps an enabled flag on the
 * director. A refused native call in either direction clears the flag, and in this class only
 * enable() sets it again. On the desktop, reading the count skips the native call and makes up a
 * number.
 */
#include "im/IM.h"

#include <random>
#include <stdexcept>

#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/NativeCall.h"

namespace {

// The flag lives on the director, so every test director starts enabled.
struct ImState {
    bool enabled = true;
    // Seeded once per director and drawn from only for the desktop's count.
    std::mt19937 random{std::random_device{}()};
};

ImState& state() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("IM needs a director");
    return director->getService<ImState>();
}

const NativeClass& imClass() {
    static const NativeClass cls{IM::ANDROID_CLASS, IM::IOS_CLASS};
    return cls;
}

}  // namespace

void IM::createState(eng::Director& director) {
    director.createService<ImState>();
}

bool IM::isEnabled() {
    return state().enabled;
}

void IM::disable() {
    state().enabled = false;
}

void IM::enable() {
    state().enabled = true;
}

void IM::setIMUnreadMessageNumber(int count) {
    // While disabled, the count is dropped and not kept for a later enable().
    if (!isEnabled()) return;
    const ExpressCall call =
        NativeCall::plain(imClass(), "setIMUnreadMessageNumber", {{{"unreadMessageNumber", count}}, nullptr});
    if (!call.ok) disable();
}

void IM::getIMUnreadMessageNumber(std::function<void(int)> callback) {
    NativeBridge& bridge = NativeBridge::getInstance();
    if (bridge.isDesktop()) {
        // Both ends are included, so 0 and 150 can come up. The number is drawn now and delivered
        // later.
        const int count = std::uniform_int_distribution<int>(0, DESKTOP_MAX_UNREAD)(state().random);
        bridge.async([callback = std::move(callback), count] {
            if (callback) callback(count);
        });
        return;
    }
    NativeParams params{Json::object(), [callback = std::move(callback)](const Json& retValue, const Json&) {
                            if (callback) callback(Record::integer(retValue, "imUnreadMessageNumber"));
                        }};
    if (!NativeCall::plain(imClass(), "getIMUnreadMessageNumber", std::move(params)).ok) disable();
}
