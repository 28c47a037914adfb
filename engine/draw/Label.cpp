/*
 * A text node that lays its text out as soon as a property changes but paints the pixels only when
 * they are next needed. Setters change the stored text or style and go through refresh, which
 * computes the layout, the content size and a key for the pixels, then marks the texture stale.
 * Drawing first tries to paint the text at the exact scale it has on screen, and otherwise falls
 * back to the label's own texture, painted on demand and resized. Outline fonts and picture fonts
 * share this path through fontAt, which answers with a line font and the scale to apply to it. The
 * creation functions fill in font and style before the first setString, because that call does the
 * first layout.
 */
#include "engine/draw/Label.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/BitmapLineFont.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/ScaledText.h"
#include "engine/draw/TextRasterizer.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TtfLineFont.h"

#include <SDL_ttf.h>

#include <map>

namespace eng {
namespace {

// Keeps the trailing slash so a page file name can be appended directly: "fonts/a.fnt" gives
// "fonts/", and a key without a slash gives an empty string.
std::string folderOf(const std::string& key) {
    auto slash = key.find_last_of('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash + 1);
}

}  // namespace

// Line fonts owned by one label. The outline fonts are keyed by size and filled in by fontAt as
// the layout asks for them; bitmapSize is the size at which the bitmap font is drawn at scale 1.
struct Label::Fonts {
    std::map<int, std::unique_ptr<TtfLineFont>> ttf;
    std::unique_ptr<BitmapLineFont> bitmap;
    int bitmapSize = 0;
};

// Does no layout: a label built this way has nothing to show until setString or another setter
// reaches refresh.
Label::Label(DrawServices& services, Kind kind, std::string font, int fontSize)
    : services_(services), kind_(kind), fonts_(std::make_unique<Fonts>()) {
    style_.font = std::move(font);
    style_.fontSize = fontSize;
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

std::uint64_t Label::rasterizationCount() {
    Director* director = Director::getInstance();
    return director ? DrawServices::of(*director).rasterizations() : 0;
}

std::unique_ptr<Label> Label::createWithTTF(Director& director, const std::string& text, const std::string& fontFile,
                                            int fontSize, Size dimensions, TextHAlignment h, TextVAlignment v) {
    auto label = std::make_unique<Label>(DrawServices::of(director), Kind::TTF, fontFile, fontSize);
    // Written straight into the style instead of through the setters, each of which would run a
    // layout of its own.
    label->style_.dimensions = dimensions;
    label->style_.hAlign = h;
    label->style_.vAlign = v;
    label->setString(text);
    return label;
}

std::unique_ptr<Label> Label::createWithSystemFont(Director& director, const std::string& text,
                                                   const std::string& fontName, int fontSize) {
    auto label = std::make_unique<Label>(DrawServices::of(director), Kind::SystemFont, fontName, fontSize);
    label->setString(text);
    return label;
}

std::unique_ptr<Label> Label::createWithBMFont(Director& director, const std::string& fntFile,
                                               const std::string& text) {
    auto label = std::make_unique<Label>(DrawServices::of(director), Kind::BMFont, fntFile, 0);
    // Must come before setString: it sets the font size and the bitmap font that the first layout
    // reads.
    label->loadBitmapFont();
    label->setString(text);
    return label;
}

std::unique_ptr<Label> Label::createWithCharMap(Director& director, const std::string& imageFile, int cellWidth,
                                                int cellHeight, char32_t firstChar) {
    auto label = std::make_unique<Label>(DrawServices::of(director), Kind::CharMap, imageFile, cellHeight);
    auto image = label->services_.textures().addImage(imageFile);
    if (!image)
        logError("label: character map \"" + imageFile + "\" did not load");
    else
        label->fonts_->bitmap = BitmapLineFont::charMap(image, cellWidth, cellHeight, firstChar);
    label->fonts_->bitmapSize = cellHeight;
    label->setString("");
    return label;
}

// Any early return leaves the bitmap font null, and fontAt then answers with no font. A missing
// page is only logged, and the font is still built from the pages that did load.
void Label::loadBitmapFont() {
    auto text = services_.readText(style_.font);
    if (!text) {
        logError("label: bitmap font \"" + style_.font + "\" is missing");
        return;
    }
    auto config = BMFontConfig::parse(*text);
    if (!config) {
        logError("label: bitmap font \"" + style_.font + "\" does not parse: " + config.error());
        return;
    }
    std::map<int, std::shared_ptr<Texture2D>> pages;
    for (const auto& [id, file] : config->pages()) {
        auto page = services_.textures().addImage(folderOf(style_.font) + file);
        if (!page)
            logError("label: bitmap font \"" + style_.font + "\" names a missing page " + file);
        else
            pages[id] = std::move(page);
    }
    // Has to be read before the config is moved into the line font below. A font that states no
    // positive size is measured by its line height instead.
    fonts_->bitmapSize = config->fontSize() > 0 ? config->fontSize() : config->lineHeight();
    style_.fontSize = fonts_->bitmapSize;
    fonts_->bitmap = std::make_unique<BitmapLineFont>(std::move(*config), std::move(pages));
}

namespace {

std::uint64_t mixKey(std::uint64_t key, std::uint64_t value) {
    // splitmix64's finaliser over the running key: nearby values land far apart.
    std::uint64_t z = key ^ (value + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mixes the exact bit pattern, so even a tiny change of a dimension or spacing changes the key.
std::uint64_t mixKey(std::uint64_t key, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return mixKey(key, std::uint64_t{bits});
}

// One byte per channel, red highest: {255, 128, 0, 255} is mixed in as 0xFF8000FF.
std::uint64_t mixKey(std::uint64_t key, Color4B c) {
    return mixKey(key, (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
}

// Everything a label's rasterised pixels follow from: its kind, font, text and style.
std::uint64_t rasterKey(int kind, const std::string& text, const TextStyle& s) {
    std::uint64_t k = mixKey(0x6c6162656cull, std::uint64_t(kind));
    k = mixKey(k, std::hash<std::string>{}(s.font));
    // The length goes in beside the hash, so two strings whose hashes collide still mix
    // differently when their lengths differ.
    k = mixKey(k, std::uint64_t(s.font.size()));
    k = mixKey(k, std::hash<std::string>{}(text));
    k = mixKey(k, std::uint64_t(text.size()));
    k = mixKey(k, std::uint64_t(s.fontSize));
    k = mixKey(k, s.color);
    k = mixKey(k, std::uint64_t(s.outlineWidth));
    k = mixKey(k, s.outlineColor);
    // Each value has its own byte-wide place, which keeps the three apart as long as every
    // enumerator stays below 256.
    k = mixKey(k, (std::uint64_t(s.hAlign) << 16) | (std::uint64_t(s.vAlign) << 8) | std::uint64_t(s.overflow));
    k = mixKey(k, s.dimensions.width);
    k = mixKey(k, s.dimensions.height);
    k = mixKey(k, std::uint64_t(s.wrap));
    k = mixKey(k, s.lineSpacing);
    return k | 1u;  // zero means "no key"
}

}  // namespace

// A bitmap font exists at one size and is scaled: asked for 16 with a bitmapSize of 32, it comes
// back with scale 0.5. Outline fonts are opened at the asked size, so their scale is 1. The
// returned pointer belongs to fonts_ and dies when enableOutline clears the map.
TextRasterizer::SizedFont Label::fontAt(int size) const {
    if (kind_ == Kind::BMFont || kind_ == Kind::CharMap) {
        if (!fonts_->bitmap || fonts_->bitmapSize <= 0) return {};
        return {fonts_->bitmap.get(), static_cast<float>(size) / static_cast<float>(fonts_->bitmapSize)};
    }
    // The reference creates an empty slot on first use. If the face cannot be opened the slot
    // stays null, so a later call for that size tries again.
    auto& slot = fonts_->ttf[size];
    if (!slot) {
        const std::string& name = kind_ == Kind::SystemFont ? std::string() : style_.font;
        TTF_Font* face = services_.fonts().font(name, size);
        if (!face) return {};
        TTF_Font* outline = style_.outlineWidth > 0 ? services_.fonts().font(name, size, style_.outlineWidth) : nullptr;
        slot = std::make_unique<TtfLineFont>(face, outline, style_.outlineWidth, style_.outlineColor);
    }
    return {slot.get(), 1.f};
}

// Only TTF labels carry their text colour in the pixels. The other kinds are painted white, which
// is why setTextColor needs no refresh for them and their key does not vary with the colour.
TextStyle Label::paintedStyle() const {
    TextStyle style = style_;
    if (kind_ != Kind::TTF) style.color = {255, 255, 255, 255};
    return style;
}

void Label::refresh() {
    const TextStyle style = paintedStyle();
    layout_ = TextRasterizer::layout(text_, style, [this](int size) { return fontAt(size); });
    // A bitmap font's pixels also follow from how its picture is cut (cells, first character),
    // which the style does not hold: only outline fonts get a key.
    const bool keyed = kind_ == Kind::TTF || kind_ == Kind::SystemFont;
    rasterKey_ = keyed ? rasterKey(static_cast<int>(kind_), text_, style) : 0;
    renderedFontSize_ = layout_.fontSize;
    lineCount_ = static_cast<int>(layout_.lines.size());
    setContentSize(layout_.contentSize);
    // Painting waits for paint, so several changes between two draws cost several layouts but one
    // rasterization.
    stale_ = true;
    // Keyed copies follow the key; a bitmap font's picture changes under one name.
    if (rasterKey_ == 0) prescaled_.reset();
}

void Label::paint() const {
    if (!stale_) return;
    stale_ = false;
    const TextStyle style = paintedStyle();
    const TextRasterizer::SizedFont font =
        layout_.fontSize > 0 ? fontAt(layout_.fontSize) : TextRasterizer::SizedFont{};
    // Without a usable font the image is empty and the texture is dropped below, so a failed font
    // draws nothing rather than the previous text.
    Image image = font.font ? TextRasterizer::paint(layout_, style, *font.font) : Image();
    services_.countRasterization();
    if (image.empty())
        texture_.reset();
    else if (texture_)
        texture_->setImage(std::move(image));
    else
        texture_ = std::make_shared<Texture2D>(std::move(image), "label");
    if (texture_ && rasterKey_ != 0) texture_->setContentKey(rasterKey_);
}

Image Label::paintScaled(int width, int height, float scale, Color4B tint) const {
    const std::string& name = kind_ == Kind::SystemFont ? std::string() : style_.font;
    // Sizes are rounded but never reach zero: font size 20 at scale 1.5 opens size 30, and an
    // outline of 2 at scale 0.2 would round to 0 and is kept at 1.
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout_.fontSize) * scale)));
    const int outline =
        style_.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style_.outlineWidth * scale))) : 0;
    TTF_Font* face = services_.fonts().font(name, size);
    if (!face) return {};
    TTF_Font* outlined = outline > 0 ? services_.fonts().font(name, size, outline) : nullptr;
    // This font lives only for the call and is not put into fonts_, whose entries hold the
    // untinted outline colour and the unscaled outline width.
    const TtfLineFont font(face, outlined, outline, scaled_text::tinted(style_.outlineColor, tint));
    TextStyle style = paintedStyle();
    style.color = scaled_text::tinted(style.color, tint);
    services_.countRasterization();
    return TextRasterizer::paintScaled(layout_, style, font, width, height, scale);
}

// Only upright text scaled alike on both axes: a stretched or turned label keeps its resized picture.
bool Label::drawScaled(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (rasterKey_ == 0 || layout_.fontSize <= 0 || layout_.textWidth <= 0) return false;
    const float pixelsPerPoint = getDirector() ? getDirector()->getScale() : 1.f;
    const std::optional<float> scale = scaled_text::paintScale(renderer, nodeToWorld, pixelsPerPoint, layout_.scale);
    if (!scale) return false;
    const float ky = *scale;
    const Color4B tint = scaled_text::tintOf(*this);
    // Scale and tint are part of the pixels paintScaled makes, so both enter the key; otherwise a
    // picture made for another scale or colour could be taken for this one.
    std::uint64_t content = PrescaledTexture::mix(rasterKey_, static_cast<double>(ky));
    content = mixKey(content, tint);
    const Size unscaled(static_cast<float>(TextRasterizer::pixelWidth(layout_)),
                        static_cast<float>(TextRasterizer::pixelHeight(layout_)));
    // In plain white at its own size the label's own picture is drawn as it is.
    const bool white = tint == Color4B{255, 255, 255, 255};
    // Captures local variables by reference, so it must not be called after drawScaled returns.
    auto make = [&](int w, int h) { return paintScaled(w, h, ky, tint); };
    // The colour passed is plain white because the tint is already in the painted pixels; passing
    // it here too would apply it twice.
    return prescaled_.draw(renderer, nodeToWorld, Rect(Vec2(), getContentSize()), pixelsPerPoint,
                           white ? unscaled : Size(-1, -1), content | 1u, {255, 255, 255, 255}, BlendMode::Blend, make,
                           nullptr, true);
}

// Paints first if the text has changed. The pointer is null when there was nothing to paint.
const std::shared_ptr<Texture2D>& Label::getTexture() const {
    paint();
    return texture_;
}

void Label::setString(const std::string& text) {
    // Equal text is skipped only if the last layout found a font size, so the first call with an
    // empty string still lays out.
    if (text == text_ && renderedFontSize_ > 0) return;
    text_ = text;
    refresh();
}

// Shared by the setters whose change always needs a new layout; setting the present value again
// costs nothing.
template <class T>
void Label::restyle(T& field, const T& value) {
    if (field == value) return;
    field = value;
    refresh();
}

void Label::setFontSize(int size) {
    if (size > 0) restyle(style_.fontSize, size);
}

void Label::setTextColor(Color4B color) {
    if (color == style_.color) return;
    style_.color = color;
    if (kind_ == Kind::TTF) refresh();
}

void Label::enableOutline(Color4B color, int width) {
    if (style_.outlineColor == color && style_.outlineWidth == width) return;
    style_.outlineColor = color;
    style_.outlineWidth = width;
    // The cached line fonts were built with the old outline width and colour. They must go before
    // refresh, which would otherwise lay out with them again.
    fonts_->ttf.clear();
    if (kind_ == Kind::TTF || kind_ == Kind::SystemFont) refresh();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    restyle(style_.hAlign, h);
}

void Label::setVerticalAlignment(TextVAlignment v) {
    restyle(style_.vAlign, v);
}

void Label::setDimensions(float width, float height) {
    restyle(style_.dimensions, Size(width, height));
}

void Label::setOverflow(LabelOverflow overflow) {
    restyle(style_.overflow, overflow);
}

void Label::enableWrap(bool wrap) {
    restyle(style_.wrap, wrap);
}

void Label::setLineSpacing(float spacing) {
    restyle(style_.lineSpacing, spacing);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // When this succeeds the label's own texture is not painted at all and stays stale until
    // something asks for it.
    if (drawScaled(renderer, nodeToWorld)) return;
    paint();
    if (!texture_) return;
    prescaled_.drawOver(renderer, nodeToWorld, *this, *texture_);
}

}  // namespace eng
