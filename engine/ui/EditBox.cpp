/*
 * Runs a text field over SDL text input: the model holds the text and the composition, and
 * refresh() copies them into two labels, of which draw() shows one. A tap reaches openKeyboard(),
 * which registers the key, touch and composition listeners. These feed the input methods, which
 * change the model, refresh and then notify the listener. The editing flag gates this input, so
 * whatever arrives outside an editing session is dropped. closeKeyboard() undoes it all, whether
 * called for an outside touch, the return key or leaving the tree.
 */
#include "engine/ui/EditBox.h"

#include <SDL_events.h>
#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Label.h"

namespace eng {

namespace {

// The director turns committed text into text input; the IME's composition comes
// only as SDL events, so an editing box watches for them while it edits. Watchers
// run inside the main thread's event polling.
int watchComposition(void* box, SDL_Event* event) {
    // Goes through setComposition() rather than the model, so the editing check and the label
    // refresh apply. SDL ignores the return value of an event watch.
    if (event->type == SDL_TEXTEDITING) static_cast<EditBox*>(box)->setComposition(event->edit.text);
    return 0;
}

}  // namespace

EditBox::EditBox(Director& director, Size size, const std::string& background, TextureResType type)
    : director_(director) {
    setTouchEnabled(true);
    Widget::setContentSize(size);
    textLabel_ = Label::createWithSystemFont(director, "", "", kDefaultFontSize);
    placeholderLabel_ = Label::createWithSystemFont(director, "", "", kDefaultFontSize);
    // Anchored at the middle of the left edge, which matches the position draw() gives: the
    // padding across and half the height up.
    for (Label* l : {textLabel_.get(), placeholderLabel_.get()}) l->setAnchorPoint({0, 0.5f});
    setBackground(background, type);
}

EditBox::~EditBox() {
    // The SDL watch and both listeners hold a raw pointer to this box, so they must be gone before
    // it is. No ENDED is sent from here.
    stopListening();
}

void EditBox::setBackground(const std::string& name, TextureResType type) {
    background_.load(director_, name, type);
    // The insets are kept in the box, so they can be set before or after the image and survive a
    // change of image.
    background_.setScale9(true, insets_);
}

void EditBox::setBackgroundCapInsets(Rect insets) {
    insets_ = insets;
    background_.setScale9(true, insets_);
}

void EditBox::setText(const std::string& text) {
    model_.setText(text);
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setFontSize(int size) {
    textLabel_->setFontSize(size);
}
void EditBox::setFontColor(Color4B color) {
    fontColor_ = color;
}
void EditBox::setPlaceholderFontSize(int size) {
    placeholderLabel_->setFontSize(size);
}
void EditBox::setPlaceholderFontColor(Color4B color) {
    placeholderColor_ = color;
}

// A composition hides the placeholder too, although it is not yet part of the text.
bool EditBox::showsPlaceholder() const {
    return model_.getText().empty() && model_.getComposition().empty();
}

std::string EditBox::shownText() const {
    return showsPlaceholder() ? placeholder_ : model_.displayText();
}

// Must run after each change to the text, composition, input flag or placeholder, since draw()
// does not read the strings again. One label is always emptied while the other is filled.
void EditBox::refresh() {
    textLabel_->setString(showsPlaceholder() ? std::string() : model_.displayText());
    placeholderLabel_->setString(showsPlaceholder() ? placeholder_ : std::string());
}

void EditBox::send(EventType type) {
    if (listener_) listener_(*this, type);
}

void EditBox::onReleased() {
    openKeyboard();
}

void EditBox::openKeyboard() {
    // Only a box on screen edits: its listeners end with the tree it is in.
    if (editing_ || !isRunning()) return;
    // Set before BEGAN goes out, so a handler that calls openKeyboard() again returns at once
    // instead of registering a second set of listeners.
    editing_ = true;
    listenWhileEditing();
    placeImeWindow();
    SDL_StartTextInput();
    send(EventType::BEGAN);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    // Cleared first, so a nested call, for instance from the ENDED handler, does nothing.
    editing_ = false;
    stopListening();
    SDL_StopTextInput();
    // An unfinished composition is discarded, not committed. Through the model directly, because
    // setComposition() of the box already refuses input here.
    if (!model_.getComposition().empty()) {
        model_.setComposition("");
        refresh();
    }
    send(EventType::ENDED);
}

void EditBox::listenWhileEditing() {
    KeyListener keys;
    keys.onTextInput = [this](const std::string& text) { insertText(text); };
    keys.onKeyPressed = [this](int key) {
        if (key == SDLK_BACKSPACE) deleteBackward();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) pressReturn();
    };
    keyListener_ = director_.addKeyListener(std::move(keys), this);
    // A touch anywhere outside the box ends editing; it is never claimed here.
    TouchListener outside;
    outside.onTouchBegan = [this](const Touch& t) {
        if (!hitTest(t.location)) closeKeyboard();
        return false;
    };
    outsideTouchListener_ = director_.getTouchDispatcher().addFixedPriorityListener(std::move(outside), -1, this);
    SDL_AddEventWatch(watchComposition, this);
    watching_ = true;
}

// Tells SDL where the field is, so the IME can place its window by it. Frame y grows downwards, so
// the upper corner has the smaller y: corners at (100, 300) and (400, 260) give x 100, y 260,
// width 300, height 40.
void EditBox::placeImeWindow() {
    const Vec2 lowerLeft = director_.convertToFrame(convertToWorldSpace({0, 0}));
    const Vec2 upperRight =
        director_.convertToFrame(convertToWorldSpace({getContentSize().width, getContentSize().height}));
    SDL_Rect r{static_cast<int>(lowerLeft.x), static_cast<int>(upperRight.y),
               static_cast<int>(upperRight.x - lowerLeft.x), static_cast<int>(lowerLeft.y - upperRight.y)};
    SDL_SetTextInputRect(&r);
}

// Can be called repeatedly: the flag and the zero ids mark what is not registered, and all are
// reset at the end.
void EditBox::stopListening() {
    if (watching_) SDL_DelEventWatch(watchComposition, this);
    watching_ = false;
    if (keyListener_ != 0) director_.removeKeyListener(keyListener_);
    if (outsideTouchListener_ != 0) director_.getTouchDispatcher().removeListener(outsideTouchListener_);
    keyListener_ = outsideTouchListener_ = 0;
}

void EditBox::onWidgetExit() {
    closeKeyboard();
}

void EditBox::insertText(const std::string& committed) {
    if (!editing_) return;
    // Read before commit(), which clears the composition. If the mode refuses every character, the
    // text stays the same but the labels must still lose the composition; CHANGED is then not
    // sent.
    const bool hadComposition = !model_.getComposition().empty();
    const bool changed = model_.commit(committed);
    if (changed || hadComposition) refresh();
    if (changed) send(EventType::CHANGED);
}

void EditBox::setComposition(const std::string& composing) {
    if (!editing_) return;
    model_.setComposition(composing);
    refresh();
}

void EditBox::deleteBackward() {
    // The model refuses while a composition is open or the text is empty, and then no CHANGED is
    // sent.
    if (!editing_ || !model_.backspace()) return;
    refresh();
    send(EventType::CHANGED);
}

void EditBox::pressReturn() {
    if (!editing_) return;
    // RETURN goes out while the box still counts as editing; ENDED follows from closeKeyboard(),
    // unless the handler has closed it already.
    send(EventType::RETURN);
    closeKeyboard();
}

void EditBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    const Rect box(0, 0, s.width, s.height);
    background_.draw(renderer, nodeToWorld, box, WidgetImage::lookOf(*this));
    const bool placeholder = showsPlaceholder();
    Label& label = placeholder ? *placeholderLabel_ : *textLabel_;
    // The colour tints the label node, which works for every label kind.
    const Color4B c = placeholder ? placeholderColor_ : fontColor_;
    label.setPosition({kTextPadding, s.height / 2});
    label.setColor({c.r, c.g, c.b});
    // The labels are not children of the box, so its opacity is multiplied in by hand: alpha 200
    // at displayed opacity 128 gives 100.
    label.setOpacity(static_cast<uint8_t>(c.a * getDisplayedOpacity() / 255));
    // Text longer than the box is cut at its edges; the push and pop must stay paired around the
    // visit.
    renderer.pushClipRect(nodeToWorld.apply(box));
    label.visit(renderer, nodeToWorld);
    renderer.popClipRect();
}

}  // namespace eng
