#pragma once

namespace eng {
class Node;
}

// The hidden way into the environment switch: taps on a dialog's title, without press tint or
// click sound, counted from 0 while the dialog lives; the tap that passes 20 (the 21st) starts
// the count again and opens the switch panel. There is no time limit between taps.
class TitleTapCounter {
public:
    static constexpr int kTapsBeforeSwitch = 20;

    // Makes the title count into this counter; the counter must outlive the title's clicks
    // (both belong to one dialog).
    void attach(eng::Node& title);
    // One tap; whether it opened the switch.
    bool tap();
    int count() const { return count_; }

private:
    int count_ = 0;
};
