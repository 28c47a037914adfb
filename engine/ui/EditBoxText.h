#pragma once
// The text rules of an edit box, apart from drawing and input plumbing: what a
// committed string may add under the input mode and the maximum length, and the
// IME composition that is shown but not part of the text until it is committed.
#include <string>
#include <string_view>

namespace eng {

// Numbering of the platform's edit box, as layout records give it.
enum class EditInputMode {
    ANY = 0,
    EMAIL_ADDRESS = 1,
    NUMERIC = 2,
    PHONE_NUMBER = 3,
    URL = 4,
    DECIMAL = 5,
    SINGLE_LINE = 6
};
enum class EditInputFlag {
    PASSWORD = 0,
    SENSITIVE = 1,
    INITIAL_CAPS_WORD = 2,
    INITIAL_CAPS_SENTENCE = 3,
    INITIAL_CAPS_ALL_CHARACTERS = 4,
    DEFAULT = 5
};
enum class EditReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };

class EditBoxText {
public:
    // Maximum length in characters; 0 or less means unlimited.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(EditInputMode mode) { mode_ = mode; }
    EditInputMode getInputMode() const { return mode_; }
    void setInputFlag(EditInputFlag flag) { flag_ = flag; }
    EditInputFlag getInputFlag() const { return flag_; }

    // Programmatic text: cut to the maximum length, not filtered by the mode.
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

    // Committed input (typed, pasted or an IME commit): characters the mode refuses
    // are dropped, the rest appended while the maximum length allows. Ends any
    // composition. Returns true when the text changed.
    bool commit(std::string_view input);
    // IME preedit text: shown after the text, never counted or filtered.
    void setComposition(std::string_view composing) { composition_ = composing; }
    const std::string& getComposition() const { return composition_; }
    // Removes the last character (or does nothing while composing: the IME owns it).
    bool backspace();

    // What the box shows: password text as one mask per character, then the composition.
    std::string displayText() const;

    bool accepts(std::string_view character, bool decimalPointSeen) const;

private:
    std::string text_;
    std::string composition_;
    int maxLength_ = 0;
    EditInputMode mode_ = EditInputMode::ANY;
    EditInputFlag flag_ = EditInputFlag::DEFAULT;
};

}  // namespace eng
