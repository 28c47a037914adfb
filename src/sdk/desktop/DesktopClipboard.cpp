/*
 * Serves text reads and writes from the engine's clipboard service and hands each result to the
 * caller through the bridge's async queue.
 */
#include "sdk/desktop/DesktopClipboard.h"

#include "engine/core/Director.h"
#include "engine/services/Clipboard.h"

namespace {

eng::Clipboard& clipboard() {
    return eng::Director::getInstance()->getService<eng::Clipboard>();
}

void answer(NativeCallback callback, Json retValue) {
    if (!callback) return;
    NativeBridge::getInstance().async([callback = std::move(callback), retValue = std::move(retValue)] {
        // The callback gets the result twice, bare and wrapped under "retValue".
        callback(retValue, Json{{"retValue", retValue}});
    });
}

}  // namespace

void DesktopClipboard::read(NativeParams params) {
    answer(std::move(params.callback), Json{{"text", clipboard().getText()}});
}

void DesktopClipboard::write(NativeParams params) {
    const auto text = params.fields.find("text");
    // A missing or non-text `text` leaves the clipboard as it was.
    if (text != params.fields.end() && text->is_string()) clipboard().setText(text->get<std::string>());
    answer(std::move(params.callback), Json{{"result", "ok"}});
}
