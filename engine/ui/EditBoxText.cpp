/*
 * Holds the committed text and the open composition, and decides what input may add. Typed input
 * goes through commit(), which asks accepts() about each character; setText() skips that filter
 * but keeps the length limit. Lengths count UTF-8 characters, not bytes.
 */
#include "engine/ui/EditBoxText.h"

#include "engine/text/Utf8.h"

namespace eng {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNewline(std::string_view ch) {
    return ch == "\n" || ch == "\r";
}

}  // namespace

void EditBoxText::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // Lowering the limit cuts text that is already there; the composition is left alone.
    if (maxLength_ > 0) text_ = utf8::prefix(text_, static_cast<std::size_t>(maxLength_));
}

void EditBoxText::setText(std::string_view text) {
    text_ = maxLength_ > 0 ? utf8::prefix(text, static_cast<std::size_t>(maxLength_)) : utf8::sanitize(text);
}

bool EditBoxText::accepts(std::string_view ch, bool decimalPointSeen) const {
    if (ch.empty()) return false;
    const char c = ch[0];
    // The digit modes take one-byte characters only, so a digit from another script is refused.
    const bool single = ch.size() == 1;
    switch (mode_) {
        case EditInputMode::ANY:
            return true;
        case EditInputMode::NUMERIC:
            return single && isDigit(c);
        case EditInputMode::DECIMAL:
            return single && (isDigit(c) || (c == '.' && !decimalPointSeen));
        case EditInputMode::PHONE_NUMBER:
            return single && (isDigit(c) || std::string_view("+*#-() ").find(c) != std::string_view::npos);
        default:
            // The remaining modes refuse just line breaks; the form of an address is not checked.
            return !isNewline(ch);
    }
}

bool EditBoxText::commit(std::string_view input) {
    composition_.clear();
    const std::string before = text_;
    std::size_t count = utf8::length(text_);
    // Carried along the loop so that one commit cannot bring two points either: "1.2.3" into an
    // empty DECIMAL text gives "1.23".
    bool pointSeen = text_.find('.') != std::string::npos;
    for (const std::string& ch : utf8::split(input)) {
        if (maxLength_ > 0 && count >= static_cast<std::size_t>(maxLength_)) break;
        // Refused characters do not use up length: with NUMERIC and a maximum of 3, "a1b2c34"
        // gives "123".
        if (!accepts(ch, pointSeen)) continue;
        pointSeen = pointSeen || ch == ".";
        text_ += ch;
        ++count;
    }
    return text_ != before;
}

bool EditBoxText::backspace() {
    if (!composition_.empty() || text_.empty()) return false;
    utf8::popBack(text_);
    return true;
}

std::string EditBoxText::displayText() const {
    std::string shown;
    if (flag_ == EditInputFlag::PASSWORD) {
        // One mask per character, not per byte; the composition follows unmasked.
        shown.append(utf8::length(text_), '*');
    } else {
        shown = text_;
    }
    return shown + composition_;
}

}  // namespace eng
