/*
 * Keeps the text, font, size and colour in its own fields and passes them on to an inner label. A
 * font change replaces the label through buildLabel, while the other setters alter the existing
 * one. Changes that can affect the size end in updateLabelLayout, which fits the widget to the
 * label and centres it.
 */
#include "engine/ui/Text.h"

#include <memory>

#include "engine/draw/Label.h"

namespace eng {

namespace {
// The match is case-sensitive: "a.ttf" passes, "a.TTF" does not. The length check comes first
// because the unsigned subtraction would wrap for shorter names.
bool isTrueTypeFile(const std::string& name) {
    static const std::string kExt = ".ttf";
    return name.size() >= kExt.size() && name.compare(name.size() - kExt.size(), kExt.size(), kExt) == 0;
}
}  // namespace

Text::Text(Director& director, const std::string& text, const std::string& fontName, int fontSize)
    : director_(director), text_(text), fontName_(fontName), fontSize_(fontSize) {
    buildLabel();
}

void Text::buildLabel() {
    std::unique_ptr<Label> label = isTrueTypeFile(fontName_)
                                       ? Label::createWithTTF(director_, text_, fontName_, fontSize_)
                                       : Label::createWithSystemFont(director_, text_, fontName_, fontSize_);
    label->setTextColor(color_);
    // Layout settings live only in the label, so they are copied before the old one is removed;
    // style refers into it. A setting not copied here is lost on a font change. The first build
    // has no old label and keeps the defaults.
    if (Label* old = getVirtualRenderer()) {
        const TextStyle& style = old->getStyle();
        label->setHorizontalAlignment(style.hAlign);
        label->setVerticalAlignment(style.vAlign);
        label->setDimensions(style.dimensions.width, style.dimensions.height);
        label->setOverflow(style.overflow);
        label->enableWrap(style.wrap);
        label->setLineSpacing(style.lineSpacing);
        if (style.outlineWidth > 0) label->enableOutline(style.outlineColor, style.outlineWidth);
        removeChild(*old);
    }
    label_ = addChild(std::move(label)).getRef();
    updateLabelLayout();
}

Label* Text::getVirtualRenderer() const {
    return static_cast<Label*>(label_.get());
}

void Text::setString(const std::string& text) {
    text_ = text;
    if (Label* label = getVirtualRenderer()) label->setString(text);
    updateLabelLayout();
}

void Text::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    buildLabel();
}

void Text::setFontSize(int size) {
    fontSize_ = size;
    if (Label* label = getVirtualRenderer()) label->setFontSize(size);
    updateLabelLayout();
}

void Text::setTextColor(Color4B color) {
    color_ = color;
    if (Label* label = getVirtualRenderer()) label->setTextColor(color);
}

void Text::setContentSize(Size s) {
    // The base call turns size adoption off, so the layout step below keeps the given size and
    // only centres the label.
    Widget::setContentSize(s);
    updateLabelLayout();
}

void Text::updateLabelLayout() {
    Label* label = getVirtualRenderer();
    if (!label) return;
    // Must come before the box is read, as it may change it. It goes straight to
    // Node::setContentSize, so it neither re-enters this class's setContentSize nor turns adoption
    // off.
    adoptImageSize(label->getContentSize());
    const Size box = getContentSize();
    label->setPosition({box.width / 2, box.height / 2});
}

}  // namespace eng
