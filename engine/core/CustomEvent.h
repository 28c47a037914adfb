#pragma once

#include <any>
#include <string>
#include <utility>

namespace eng {

// An event of the system's own, known by its name, carrying one value of the sender's
// choosing. Listeners read the value with std::any_cast, so a value of another type than
// the one expected is seen as absent instead of being misread.
class CustomEvent {
public:
    explicit CustomEvent(std::string name, std::any userData = {})
        : name_(std::move(name)), userData_(std::move(userData)) {}

    const std::string& getEventName() const { return name_; }
    std::any& getUserData() { return userData_; }
    const std::any& getUserData() const { return userData_; }

private:
    std::string name_;
    std::any userData_;
};

}  // namespace eng
