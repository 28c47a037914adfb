#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class Director;
}

// The alert: a level-2 panel with a text, an OK button and an optional cancel button. Every
// request opens a new one above the others. A button closes the alert (unless it keeps
// itself open) and only then runs its callback; a tap outside never closes it.
// Main thread only.
class AlertClose : public BasePanel {
public:
    // Makes the director's staging of alert callbacks (the common start does).
    static void createStaging(eng::Director& director);
    static constexpr const char* MODULE_PATH = "common.views.common.AlertClose";
    using Callback = std::function<void()>;

    struct Args {
        std::string text, okText, cancelText;
        Callback okFn, cancelFn;
        bool noClose = false;
        bool keepAlert = false;
    };

    explicit AlertClose(Args args);

    // Registers the panel class under its module path (once).
    static void registerClass();
    // Panel arguments travel as records: the callbacks wait here under a number that the
    // record carries until the panel is built.
    static Json packArgs(Args args);

    std::string tipTxt, okTxt, cancelTxt;
    Callback okFunc, cancelFunc;
    bool keepAlert = false;

protected:
    void onLoad() override;

private:
    static Args unpackArgs(const Json& record);
    void bindButton(const char* name, const std::string& text, Callback* callback);
    void onButton(Callback* callback);
};
