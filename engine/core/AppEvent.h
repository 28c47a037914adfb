#pragma once

namespace eng {

// Application notifications, delivered on the main thread between frames.
// BackKey is sent when the back key (Escape) is released.
enum class AppEvent { Background, Foreground, Resize, BackKey, Quit };

}  // namespace eng
