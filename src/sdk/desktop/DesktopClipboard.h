#pragma once

#include "sdk/NativeBridge.h"

// The desktop build's clipboard: the engine's real one stands where the phone's clipboard
// class would answer. Answers come on the next tick, as the bridge delivers native answers.
class DesktopClipboard {
public:
    // Answers {text}: the clipboard's text.
    static void read(NativeParams params);
    // Copies `text`; answers {result "ok"}.
    static void write(NativeParams params);
};
