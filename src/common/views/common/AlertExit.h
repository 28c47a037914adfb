#pragma once

#include "core/view/BaseNode.h"

namespace eng {
class Director;
}

// The one question whether to quit the game, on the scene manager's exit-alert layer above
// a dimmed screen. A second request closes it, as do its cancel and corner buttons and a
// tap that ends outside it; OK ends the application. Main thread only.
class AlertExit : public BaseNode {
public:
    // Makes the director's slot of the open alert (the common start does).
    static void createSlot(eng::Director& director);
    static constexpr uint8_t kMaskAlpha = 178;

    AlertExit();

    // Opens the exit alert when none is open, closes the open one otherwise.
    static void showAlert();
    static AlertExit* getLiveAlert();
    void close();

protected:
    void onLoad() override;

private:
    void bindButtons();
    bool onShadeTouch(const std::string& phase, float x, float y);
};
