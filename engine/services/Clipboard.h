#pragma once

#include <string>

namespace eng {

// Text clipboard. Goes through SDL's clipboard while SDL's video subsystem runs; without it
// (headless runs) a process-local clipboard stands in, so a copy can still be read back.
// Other platforms' clipboards derive from it. Main thread only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Gives whether the clipboard took the text.
    virtual bool setText(const std::string& text);
    virtual std::string getText() const;

private:
    std::string local_;
};

}  // namespace eng
