#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "sdk/NativeBridge.h"

namespace eng {
class Director;
}

// A developer's stand-alone check of the native bridge's path utilities and of the embedded
// app runtime: one screen of buttons that show, hide, open and close sub-apps, with the
// results written to the log. Nothing in the client enters it; it runs in place of the
// normal start. Main thread only.
class SdkTestScene : public eng::Node {
public:
    static constexpr float SETUP_DELAY = 0.1f;
    static constexpr float HIDE_AFTER_OPEN = 5.f;
    static constexpr int TITLE_FONT_SIZE = 32;
    static constexpr const char* BUTTON_IMAGE = "sdk/test/sdk_btn.png";
    static constexpr const char* BUTTON_PRESSED_IMAGE = "sdk/test/sdk_btn_pressed.png";

    // Runs an empty test scene on the director; its buttons appear SETUP_DELAY later.
    static SdkTestScene& start(eng::Director& director);

    // The instance the last "打开App" opened (0 until one answered).
    const Json& currentApp() const { return currentApp_; }
    // Columns of the button grid on this platform.
    static int columns();

private:
    struct Action {
        const char* title;
        void (SdkTestScene::*run)();
    };

    void setup();
    void listenToApp();
    void addPanel();
    void copyFiles();
    static void logPathUtilities();
    void addButtons();
    void addButton(int index, const Action& action);

    void showIM();
    void hideIM();
    void openApp();
    void closeApp();
    void hideApp();
    void showApp();
    // {id = the current app} with a callback that dumps the answer.
    NativeParams appParams() const;

    Json currentApp_ = 0;
};
