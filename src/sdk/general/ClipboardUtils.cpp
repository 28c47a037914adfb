#include "sdk/general/ClipboardUtils.h"

#include "sdk/NativeCall.h"
#include "sdk/desktop/DesktopClipboard.h"

namespace {

const NativeClass kClass{"com/mirowa/sdk/general/ClipboardUtils", "ClipboardUtils"};

}  // namespace

void ClipboardUtils::readFromClipboard(NativeParams params) {
    if (NativeBridge::getInstance().isDesktop()) return DesktopClipboard::read(std::move(params));
    NativeCall::plain(kClass, "readFromClipboard", std::move(params));
}

void ClipboardUtils::writeToClipboard(NativeParams params) {
    if (NativeBridge::getInstance().isDesktop()) return DesktopClipboard::write(std::move(params));
    NativeCall::plain(kClass, "writeToClipboard", std::move(params));
}
