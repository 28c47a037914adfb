#include "engine/draw/RichText.h"

#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TtfLineFont.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {

struct RichText::Piece {
    std::string text;
    const Element* element = nullptr;
    TTF_Font* font = nullptr;
    int x = 0;
    int width = 0;
};

struct RichText::Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

namespace {

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

}  // namespace

RichText::RichText(DrawServices& services) : services_(services) {}

RichText::~RichText() = default;

std::unique_ptr<RichText> RichText::create(Director& director) {
    return std::make_unique<RichText>(DrawServices::of(director));
}

void RichText::pushBackElement(Element element) {
    elements_.push_back(std::move(element));
    dirty_ = true;
}

void RichText::insertElement(Element element, int index) {
    index = std::clamp(index, 0, static_cast<int>(elements_.size()));
    elements_.insert(elements_.begin() + index, std::move(element));
    dirty_ = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(elements_.size())) return;
    elements_.erase(elements_.begin() + index);
    dirty_ = true;
}

void RichText::removeAllElements() {
    elements_.clear();
    dirty_ = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    adapt_ = ignore;
    dirty_ = true;
}

void RichText::setContentSize(Size size) {
    Node::setContentSize(size);
    dirty_ = true;
}

void RichText::setHorizontalAlignment(TextHAlignment h) {
    hAlign_ = h;
    dirty_ = true;
}

std::vector<RichText::Line> RichText::layout(float maxWidth) {
    std::vector<Line> lines(1);
    auto place = [&](const Element& e, TTF_Font* font, const std::string& text, bool space) {
        Line* line = &lines.back();
        int w = widthOf(font, text);
        if (space && line->pieces.empty()) return;
        if (!space && maxWidth > 0 && line->width + w > maxWidth && !line->pieces.empty()) {
            while (!line->pieces.empty() && line->pieces.back().text.find_first_not_of(' ') == std::string::npos) {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            lines.emplace_back();
            line = &lines.back();
        }
        line->pieces.push_back({text, &e, font, line->width, w});
        line->width += w;
    };
    for (const Element& e : elements_) {
        TTF_Font* font = services_.fonts().font(e.font, e.fontSize);
        if (!font) continue;
        std::size_t start = 0;
        for (;;) {
            std::size_t end = e.text.find('\n', start);
            std::string_view paragraph(e.text.data() + start, (end == std::string::npos ? e.text.size() : end) - start);
            lines.back().ascent = std::max(lines.back().ascent, TTF_FontAscent(font));
            lines.back().height = std::max(lines.back().height, TTF_FontLineSkip(font));
            for (const auto& token : TextLayout::tokenize(paragraph)) {
                if (!token.space && maxWidth > 0 && widthOf(font, token.text) > maxWidth) {
                    for (char32_t c : utf8::decode(token.text)) place(e, font, utf8::encode(c), false);
                } else {
                    place(e, font, token.text, token.space);
                }
                lines.back().ascent = std::max(lines.back().ascent, TTF_FontAscent(font));
                lines.back().height = std::max(lines.back().height, TTF_FontLineSkip(font));
            }
            if (end == std::string::npos) break;
            lines.emplace_back();
            start = end + 1;
        }
    }
    return lines;
}

void RichText::paint(const std::vector<Line>& lines, Size size) {
    const int w = static_cast<int>(std::ceil(size.width)), h = static_cast<int>(std::ceil(size.height));
    if (w <= 0 || h <= 0) {
        texture_.reset();
        return;
    }
    Image image(w, h);
    int top = 0;
    for (const Line& line : lines) {
        int shift = hAlign_ == TextHAlignment::Center  ? (w - line.width) / 2
                    : hAlign_ == TextHAlignment::Right ? w - line.width
                                                       : 0;
        for (const Piece& p : line.pieces) {
            const Element& e = *p.element;
            int baseline = top + line.ascent - TTF_FontAscent(p.font);
            TtfLineFont(p.font).drawLine(image, shift + p.x, baseline, p.text,
                                         {e.color.r, e.color.g, e.color.b, e.opacity});
        }
        top += line.height;
    }
    prescaled_.reset();
    if (texture_)
        texture_->setImage(std::move(image));
    else
        texture_ = std::make_shared<Texture2D>(std::move(image), "rich-text");
}

void RichText::formatText() {
    dirty_ = false;
    auto lines = layout(adapt_ ? 0.f : getContentSize().width);
    int width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    lineCount_ = elements_.empty() ? 0 : static_cast<int>(lines.size());
    textHeight_ = static_cast<float>(height);
    if (adapt_) Node::setContentSize({static_cast<float>(width), static_cast<float>(height)});
    paint(lines, getContentSize());
}

void RichText::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (dirty_) formatText();
    if (!texture_) return;
    prescaled_.drawOver(renderer, nodeToWorld, *this, *texture_);
}

}  // namespace eng
