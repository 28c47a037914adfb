/*
 * Forwards each layout setting to the text widget's inner label through one helper, which does
 * nothing without a label and otherwise updates the widget's layout after the change.
 */
#include "core/ext/UIText.h"

#include "engine/draw/Label.h"
#include "engine/ui/Text.h"

namespace {
// Runs the change on the inner label when it still exists, then lets the widget follow
// the label's new size.
template <class F>
void withLabel(eng::Text& text, F&& change) {
    eng::Label* label = text.getVirtualRenderer();
    if (!label) return;
    // The change has to come first, since the layout update works from the label's new state.
    change(*label);
    text.updateLabelLayout();
}
}  // namespace

void UIText::setHorizontalAlignment(eng::Text& text, eng::TextHAlignment alignment) {
    // Capturing by reference is enough, as withLabel runs the lambda before it returns.
    withLabel(text, [&](eng::Label& label) { label.setHorizontalAlignment(alignment); });
}

void UIText::setVerticalAlignment(eng::Text& text, eng::TextVAlignment alignment) {
    withLabel(text, [&](eng::Label& label) { label.setVerticalAlignment(alignment); });
}

void UIText::setOverflow(eng::Text& text, eng::LabelOverflow overflow) {
    withLabel(text, [&](eng::Label& label) { label.setOverflow(overflow); });
}

void UIText::enableWrap(eng::Text& text, bool wrap) {
    withLabel(text, [&](eng::Label& label) { label.enableWrap(wrap); });
}

void UIText::setDimensions(eng::Text& text, eng::Size dimensions) {
    withLabel(text, [&](eng::Label& label) { label.setDimensions(dimensions.width, dimensions.height); });
}
