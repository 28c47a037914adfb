/*
 * Turns JSON records into elements of the engine's rich text, filling gaps from the defaults given
 * at construction. Both setters clear the old elements, push the new runs and call formatText once
 * at the end.
 */
#include "core/component/RichText.h"

#include <algorithm>

#include "engine/draw/DrawServices.h"

namespace {

uint8_t channel(const Json& color, const char* key, uint8_t fallback) {
    const auto it = color.find(key);
    if (it == color.end() || !it->is_number()) return fallback;
    // Clamping must come before the cast, as converting an out-of-range double to uint8_t is
    // undefined: 300 gives 255, -5 gives 0 and 127.9 gives 127.
    return static_cast<uint8_t>(std::clamp(it->get<double>(), 0.0, 255.0));
}

}  // namespace

RichText::RichText(eng::Director& director, eng::Size size, int fontSize, eng::Color3B color, std::string font)
    : eng::RichText(eng::DrawServices::of(director)),
      defaultColor_(color),
      defaultFontSize_(fontSize),
      defaultFont_(std::move(font)) {
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

void RichText::clearElements() {
    removeAllElements();
    tagCounter_ = 0;
}

// Tags count from 0 in push order, so after three runs the counter is 3. A run that is not an
// object still takes a tag and adds an element without text.
void RichText::pushRun(const Json& run) {
    Element element;
    element.tag = tagCounter_++;
    element.color = defaultColor_;
    element.fontSize = defaultFontSize_;
    element.font = defaultFont_;
    if (run.is_object()) {
        element.text = run.value("str", std::string());
        if (auto c = run.find("color"); c != run.end() && c->is_object()) {
            // A channel missing from a given colour is 255, not the default colour's: only r = 10
            // gives (10, 255, 255).
            element.color = {channel(*c, "r", 255), channel(*c, "g", 255), channel(*c, "b", 255)};
            element.opacity = channel(*c, "a", 255);
        }
        if (auto f = run.find("font"); f != run.end() && f->is_string()) element.font = f->get<std::string>();
        if (auto s = run.find("fontSize"); s != run.end() && s->is_number()) element.fontSize = s->get<int>();
    }
    pushBackElement(std::move(element));
}

void RichText::setStringByTable(const Json& runs) {
    clearElements();
    if (runs.is_array()) {
        for (const Json& run : runs) pushRun(run);
    }
    formatText();
}

void RichText::setString(const std::string& text) {
    if (text == lastText_) return;
    clearElements();
    pushRun(Json{{"str", text}});
    lastText_ = text;
    formatText();
}
