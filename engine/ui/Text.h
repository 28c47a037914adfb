#pragma once
// A widget showing one text through an inner label, which it holds as its child and keeps
// centred in its box. Its size follows the label's unless the widget was given one. A
// font name ending in ".ttf" is a TrueType file; any other name uses the system font.
// The inner label may be removed like any child: the widget's own setters then only
// remember their values. Main thread only.
#include <string>

#include "engine/core/Color4B.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Widget.h"

namespace eng {

class Director;
class Label;

class Text : public Widget {
public:
    explicit Text(Director& director, const std::string& text = "", const std::string& fontName = "",
                  int fontSize = 20);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Builds a new inner label of the font, keeping the text, colour and layout.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return color_; }

    // The inner label; nullptr once it no longer exists.
    Label* getVirtualRenderer() const;
    // Re-fits the widget to the label; for callers that change the label directly.
    void updateLabelLayout();

    void setContentSize(Size s) override;

protected:
    void onAdaptSizeChanged() override { updateLabelLayout(); }

private:
    void buildLabel();

    Director& director_;
    std::string text_;
    std::string fontName_;
    int fontSize_;
    Color4B color_{255, 255, 255, 255};
    NodeRef label_;
};

}  // namespace eng
