#pragma once

#include <functional>
#include <string>
#include <string_view>

// The global error handler: every error that escapes a protected call ends here. It writes
// the message and the call trace to the release print (console and log file), reports it to
// the crash reporter and, for the first error of a run while DEBUG is above 0, shows the trace
// on screen for five seconds, copies it to the clipboard and then shows a toast saying so.
// Main thread only.
class ErrorTrap {
public:
    // How the first error is shown: the on-screen trace, the clipboard copy and the toast.
    // Each may be empty.
    struct Presenter {
        std::function<void(const std::string& trace)> showTrace;
        std::function<bool(const std::string& trace)> copyToClipboard;
        std::function<void(const std::string& text)> showToast;
    };

    ErrorTrap();
    explicit ErrorTrap(Presenter presenter) : presenter_(std::move(presenter)) {}

    // The handler that tryCall reports to.
    static ErrorTrap& getInstance();

    // Handles one error; gives the trace text (the message followed by the call trace).
    std::string trackback(std::string_view message);

    bool hasShownError() const { return shown_; }
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    Presenter& presenter() { return presenter_; }

    // The trace text for a message: the message, then the calls that led here.
    static std::string buildTrace(std::string_view message, int skipFrames);

private:
    void present(const std::string& trace);

    Presenter presenter_;
    bool shown_ = false;
};
