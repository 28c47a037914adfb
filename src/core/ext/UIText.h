#pragma once

#include "engine/draw/TextStyle.h"

namespace eng {
class Text;
}

// What the system adds to text widgets: the layout settings of the inner label, passed on
// as given; nothing happens once the inner label no longer exists. Main thread only.
class UIText {
public:
    static void setHorizontalAlignment(eng::Text& text, eng::TextHAlignment alignment);
    static void setVerticalAlignment(eng::Text& text, eng::TextVAlignment alignment);
    static void setOverflow(eng::Text& text, eng::LabelOverflow overflow);
    static void enableWrap(eng::Text& text, bool wrap);
    // The size of the area the text is laid out in; 0 leaves that side as large as the text.
    static void setDimensions(eng::Text& text, eng::Size dimensions);
};
