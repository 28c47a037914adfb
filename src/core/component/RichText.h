#pragma once

#include <string>

#include "core/Json.h"
#include "engine/core/Color3B.h"
#include "engine/draw/RichText.h"

namespace eng {
class Director;
}

// A fixed-size block of coloured text runs. Runs are given as records {str, color {r, g, b,
// a?}, font, fontSize}; missing fields take the widget's defaults, and a colour's `a` is the
// run's opacity. The text wraps within the widget's width. Main thread only.
class RichText : public eng::RichText {
public:
    RichText(eng::Director& director, eng::Size size, int fontSize = 20, eng::Color3B color = eng::Color3B::white(),
             std::string font = {});

    void setStringByTable(const Json& runs);
    void clearElements();
    // Shows the text as one run in the defaults; the same text again changes nothing.
    void setString(const std::string& text);
    int getTagCounter() const { return tagCounter_; }

private:
    void pushRun(const Json& run);

    eng::Color3B defaultColor_;
    int defaultFontSize_;
    std::string defaultFont_;
    int tagCounter_ = 0;
    std::string lastText_;
};
