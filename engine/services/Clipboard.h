#pragma once

#include <string>

namespace eng {

// Text clipboard. Goes through SDL's clipboard while SDL's video subsystem runs; without it
// (headless runs) a process-local clipboard stands in, so a copy can still be read back.
// Main thread only.
class Clipboard {
public:
    void setText(const std::string& text);
    std::string getText() const;

private:
    std::string local_;
};

}  // namespace eng
