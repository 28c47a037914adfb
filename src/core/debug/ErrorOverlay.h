#pragma once

#include <string>

// The on-screen side of the error trap, on the running director: a translucent red layer
// over the whole screen with the trace in small print, removed after five seconds, and the
// copy of the trace to the clipboard. Both do nothing without a director. Main thread only.
class ErrorOverlay {
public:
    static constexpr int kZOrder = 999999;
    static constexpr float kSeconds = 5.f;

    static void show(const std::string& trace);
    // Gives whether the clipboard took the text.
    static bool copyToClipboard(const std::string& trace);
};
