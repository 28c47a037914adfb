#include "engine/draw/RichText.h"

#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/ScaledText.h"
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
    layoutDirty_ = true;
}

void RichText::insertElement(Element element, int index) {
    index = std::clamp(index, 0, static_cast<int>(elements_.size()));
    elements_.insert(elements_.begin() + index, std::move(element));
    layoutDirty_ = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(elements_.size())) return;
    elements_.erase(elements_.begin() + index);
    layoutDirty_ = true;
}

void RichText::removeAllElements() {
    elements_.clear();
    layoutDirty_ = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    adapt_ = ignore;
    layoutDirty_ = true;
}

void RichText::setContentSize(Size size) {
    const Size before = getContentSize();
    Node::setContentSize(size);
    // The lines depend only on the width they wrap in; a new height is painted, not laid out.
    if (!adapt_ && size.width != before.width) layoutDirty_ = true;
    paintDirty_ = true;
}

void RichText::setHorizontalAlignment(TextHAlignment h) {
    hAlign_ = h;
    paintDirty_ = true;
}

std::vector<RichText::Line> RichText::layout(float maxWidth) {
    std::vector<Line> lines(1);
    auto place = [&](const Element& e, TTF_Font* font, const std::string& text, bool space, int w) {
        Line* line = &lines.back();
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
                // Each token is measured once: shaping a piece of text is most of the layout's cost.
                const int w = widthOf(font, token.text);
                if (!token.space && maxWidth > 0 && w > maxWidth) {
                    for (char32_t c : utf8::decode(token.text)) {
                        const std::string letter = utf8::encode(c);
                        place(e, font, letter, false, widthOf(font, letter));
                    }
                } else {
                    place(e, font, token.text, token.space, w);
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

Image RichText::paintAt(int w, int h, float scale, Color4B tint) const {
    const Size size = getContentSize();
    const int ownWidth = static_cast<int>(std::ceil(size.width));
    if (w <= 0 || h <= 0 || ownWidth <= 0) return {};
    Image image(w, h);
    const bool unscaled = scale == 1.f;
    int top = 0;
    for (const Line& line : lines_) {
        int shift = hAlign_ == TextHAlignment::Center  ? (ownWidth - line.width) / 2
                    : hAlign_ == TextHAlignment::Right ? ownWidth - line.width
                                                       : 0;
        // The pieces of one run that share a line follow each other: they are drawn as one text,
        // since every piece drawn is a shaping, a surface and a conversion of its own (CJK text
        // is a piece per character).
        for (std::size_t i = 0; i < line.pieces.size();) {
            const Piece& first = line.pieces[i];
            std::string text = first.text;
            std::size_t next = i + 1;
            for (; next < line.pieces.size() && line.pieces[next].element == first.element; ++next)
                text += line.pieces[next].text;
            const Element& e = *first.element;
            TTF_Font* font = unscaled ? first.font
                                      : services_.fonts().font(
                                            e.font, std::max(1, static_cast<int>(std::lround(e.fontSize * scale))));
            i = next;
            if (!font) continue;
            // Runs of different sizes share the line's baseline, which scales with the line.
            const int baseline = static_cast<int>(std::lround((top + line.ascent) * scale)) - TTF_FontAscent(font);
            const int x = static_cast<int>(std::lround((shift + first.x) * scale));
            TtfLineFont(font).drawLine(image, x, baseline, text,
                                       scaled_text::tinted({e.color.r, e.color.g, e.color.b, e.opacity}, tint));
        }
        top += line.height;
    }
    return image;
}

void RichText::paint() const {
    if (!stale_) return;
    stale_ = false;
    const Size size = getContentSize();
    Image image = paintAt(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)), 1.f,
                          {255, 255, 255, 255});
    if (image.empty())
        texture_.reset();
    else if (texture_)
        texture_->setImage(std::move(image));
    else
        texture_ = std::make_shared<Texture2D>(std::move(image), "rich-text");
}

const std::shared_ptr<Texture2D>& RichText::getTexture() const {
    paint();
    return texture_;
}

// Lays out only after a change of the runs or of the width they wrap in, and paints only after
// that or a change of size or alignment: a block that is filled, measured and then given its
// height is laid out once and painted once.
void RichText::formatText() {
    if (layoutDirty_) {
        layoutDirty_ = false;
        lines_ = layout(adapt_ ? 0.f : getContentSize().width);
        textWidth_ = 0;
        int height = 0;
        for (const Line& line : lines_) {
            textWidth_ = std::max(textWidth_, line.width);
            height += line.height;
        }
        lineCount_ = elements_.empty() ? 0 : static_cast<int>(lines_.size());
        textHeight_ = static_cast<float>(height);
        paintDirty_ = true;
    }
    if (!paintDirty_) return;
    paintDirty_ = false;
    if (adapt_) Node::setContentSize({static_cast<float>(textWidth_), textHeight_});
    stale_ = true;
    ++generation_;
    // The picture changes under one name: its resized copy goes with it.
    prescaled_.reset();
}

// Only upright text scaled alike on both axes: a stretched or turned block keeps its resized
// picture.
bool RichText::drawScaled(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (lines_.empty() || textWidth_ <= 0) return false;
    const float pixelsPerPoint = getDirector() ? getDirector()->getScale() : 1.f;
    const std::optional<float> scale = scaled_text::paintScale(renderer, nodeToWorld, pixelsPerPoint);
    if (!scale) return false;
    const float ky = *scale;
    const Color4B tint = scaled_text::tintOf(*this);
    const Size size = getContentSize();
    const Size unscaled(std::ceil(size.width), std::ceil(size.height));
    std::uint64_t content = PrescaledTexture::mix(static_cast<std::uint64_t>(generation_), static_cast<double>(ky));
    content = PrescaledTexture::mix(
        content, static_cast<double>((std::uint32_t{tint.r} << 24) | (tint.g << 16) | (tint.b << 8) | tint.a));
    // In plain white at its own size the block's own picture is drawn as it is.
    const bool white = tint == Color4B{255, 255, 255, 255};
    auto make = [&](int w, int h) { return paintAt(w, h, ky, tint); };
    return prescaled_.draw(renderer, nodeToWorld, Rect(Vec2(), size), pixelsPerPoint, white ? unscaled : Size(-1, -1),
                           content, {255, 255, 255, 255}, BlendMode::Blend, make);
}

void RichText::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (layoutDirty_ || paintDirty_) formatText();
    if (drawScaled(renderer, nodeToWorld)) return;
    paint();
    if (!texture_) return;
    prescaled_.drawOver(renderer, nodeToWorld, *this, *texture_);
}

}  // namespace eng
