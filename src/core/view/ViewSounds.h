#pragma once

#include <string>

// The sounds the core's views make: the click of a layout's buttons and the close of a panel.
// The core ships no sound files of its own; the program names them when it starts (an empty
// name plays nothing). They are a setting of the running director, like the rest of a run.
struct ViewSounds {
    std::string buttonClick;
    std::string panelClose;

    // The running director's sounds; none without a director or before they are installed.
    static const ViewSounds& get();
    // Sets the running director's sounds; nothing happens without a director.
    static void install(ViewSounds sounds);
};
