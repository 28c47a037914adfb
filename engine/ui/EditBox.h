#pragma once
// A one-field text input on SDL text input. A tap on the box starts editing (and
// the platform's text input, with its IME); a tap elsewhere, the return key or
// closeKeyboard() ends it. Committed text passes the rules of EditBoxText (input
// mode, maximum length in characters); IME composition is shown after the text
// and counts only once committed. Listeners hear BEGAN, CHANGED, RETURN and ENDED.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color4B.h"
#include "engine/ui/EditBoxText.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class Director;
class Label;

class EditBox : public Widget {
public:
    enum class EventType { BEGAN, CHANGED, ENDED, RETURN };
    using EventFn = std::function<void(EditBox&, EventType)>;

    static constexpr float kTextPadding = 4.f;
    static constexpr int kDefaultFontSize = 20;

    // `background` is a nine-slice image (empty for none).
    EditBox(Director& director, Size size, const std::string& background = {},
            TextureResType type = TextureResType::LOCAL);
    ~EditBox() override;

    void setBackground(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void setBackgroundCapInsets(Rect insets);

    void setText(const std::string& text);
    const std::string& getText() const { return model_.getText(); }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontSize(int size);
    void setFontColor(Color4B color);
    void setPlaceholderFontSize(int size);
    void setPlaceholderFontColor(Color4B color);
    void setMaxLength(int characters) {
        model_.setMaxLength(characters);
        refresh();
    }
    int getMaxLength() const { return model_.getMaxLength(); }
    void setInputMode(EditInputMode mode) { model_.setInputMode(mode); }
    EditInputMode getInputMode() const { return model_.getInputMode(); }
    void setInputFlag(EditInputFlag flag) {
        model_.setInputFlag(flag);
        refresh();
    }
    EditInputFlag getInputFlag() const { return model_.getInputFlag(); }
    void setReturnType(EditReturnType type) { returnType_ = type; }
    EditReturnType getReturnType() const { return returnType_; }

    void addEventListener(EventFn fn) { listener_ = std::move(fn); }

    bool isEditing() const { return editing_; }
    void openKeyboard();
    void closeKeyboard();

    // Input while editing (what SDL text input, its IME and the keys deliver).
    void insertText(const std::string& committed);
    void setComposition(const std::string& composing);
    void deleteBackward();
    void pressReturn();

    // What the box shows now (the text, masked for passwords, or the placeholder).
    std::string shownText() const;
    bool showsPlaceholder() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onReleased() override;
    void onWidgetExit() override;

private:
    void refresh();
    void send(EventType type);
    void listenWhileEditing();
    void stopListening();
    void placeImeWindow();

    Director& director_;
    EditBoxText model_;
    WidgetImage background_;
    Rect insets_;
    std::string placeholder_;
    std::unique_ptr<Label> textLabel_;
    std::unique_ptr<Label> placeholderLabel_;
    Color4B fontColor_{255, 255, 255, 255};
    Color4B placeholderColor_{170, 170, 170, 255};
    EditReturnType returnType_ = EditReturnType::DEFAULT;
    EventFn listener_;
    bool editing_ = false;
    std::uint64_t keyListener_ = 0;
    std::uint64_t outsideTouchListener_ = 0;
    bool watching_ = false;
};

}  // namespace eng
