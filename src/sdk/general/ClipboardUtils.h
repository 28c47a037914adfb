#pragma once

#include "sdk/NativeBridge.h"

// The clipboard. On the desktop build the engine's clipboard answers in place of the phone's.
class ClipboardUtils {
public:
    static void readFromClipboard(NativeParams params = {});
    // `type` "text", `text`: the text to copy.
    static void writeToClipboard(NativeParams params = {});
};
