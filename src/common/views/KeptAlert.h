#pragma once

#include <functional>
#include <memory>
#include <string>

// An alert that code may close again: one button, no close cross, remembered until it is
// closed by its button or by close(). Opening it again closes the one before. The alert is
// built asynchronously; a close() before it is on screen removes it as soon as it arrives.
// Main thread only.
class KeptAlert {
public:
    KeptAlert() = default;
    KeptAlert(const KeptAlert&) = delete;
    KeptAlert& operator=(const KeptAlert&) = delete;

    void open(const std::string& text, const std::string& button, std::function<void()> onButton);
    void close();
    bool isOpen() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
