#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/util/Service.h"

namespace eng {
class Director;
}

// The global error handler: every error that escapes a protected call, or a callback that the
// engine runs, ends here. It writes the message and the call trace to the release print
// (console and log file), reports it to the crash reporter and, for the first error of a run
// while its debug level (DEBUG) is above 0, shows the trace on screen for five seconds, copies
// it to the clipboard and, when the clipboard took it, shows a toast saying so. The director's
// trap is made by the application's start, before the core's; lookups never make one. Main
// thread only.
class ErrorTrap : public Service<ErrorTrap> {
public:
    // How the first error is shown: the on-screen trace, the clipboard copy (giving whether
    // the clipboard took the text) and the toast. Each may be empty.
    struct Presenter {
        std::function<void(const std::string& trace)> showTrace;
        std::function<bool(const std::string& trace)> copyToClipboard;
        std::function<void(const std::string& text)> showToast;
    };

    // A trap of its own with the on-screen presenter; it is not the director's hook.
    ErrorTrap();
    explicit ErrorTrap(Presenter presenter) : presenter_(std::move(presenter)) {}
    // The director's trap (what getInstance() finds): installs itself as the director's error
    // hook and takes it out again when destroyed, with the director.
    explicit ErrorTrap(eng::Director& director);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // What tryCall reports to: the current director's trap once made (the start of the
    // program makes it); without one the error still reaches the release print and the
    // crash reporter. Gives the trace text.
    static std::string report(std::string_view message);

    // Handles one error; gives the trace text (the message followed by the call trace).
    std::string trackback(std::string_view message);

    bool hasShownError() const { return shown_; }
    // The run's debug level: 2 unless lowered (the host service lowers the director's trap to 0
    // in production); above 0 the first error is shown, above 10 voice results are toasted too.
    int getDebug() const { return debug_; }
    void setDebug(int level) { debug_ = level; }
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    Presenter& presenter() { return presenter_; }

    // The trace text for a message: the message, then the calls that led here.
    static std::string buildTrace(std::string_view message, int skipFrames);
    // The message for an error caught at one of the engine's callback boundaries.
    static std::string describe(std::string_view where, std::exception_ptr error);

private:
    // The part every error gets: the trace to the release print and the crash reporter.
    static std::string record(std::string_view message);
    void present(const std::string& trace);

    eng::Director* director_ = nullptr;
    Presenter presenter_;
    bool shown_ = false;
    int debug_ = 2;
};
