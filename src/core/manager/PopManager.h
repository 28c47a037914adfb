#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Director;
}

// A queue of pop-up panels shown one after another: the head item opens its panel, and the
// close of that panel (by index) opens the next. Static functions on the queue of the
// director alive in this process, so every test director starts empty. Main thread only.
class PopManager {
public:
    static constexpr const char* POP_CLOSE_EVENT = "pop_close_event";

    struct PopItem {
        std::function<void()> execute;  // opens one panel
        std::string panelIndex;         // the index that panel will have
    };

    // Listens to the close of panels under the tag "POP_EVENT".
    // Makes the director's queue (the core start does); init() starts following it.
    static void createQueue(eng::Director& director);
    static void init();
    static void startListener();
    static void addPop(const std::vector<PopItem>& items);
    static void insertPop(PopItem item);
    static void showPop();
    // For every closed panel: the queued item naming its index leaves the queue; when it was
    // the head, the next head is shown.
    static void showNextPop(const std::string& closedIndex);
    // The head item's panel index, or "".
    static std::string getCurPopIndex();
    // Empties the queue and clears the showing flag, so pop-ups queued later show at once.
    static void removeAllPop();
    static size_t size();
    static bool isShowing();
};
