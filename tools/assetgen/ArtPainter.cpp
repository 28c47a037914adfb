/*
 * Turns one art request into a finished canvas. Control enters at paint, which sends the request
 * either to a painter class that claims its kind or to one of the drawing methods here, picked by
 * kind name. Those methods keep no state between pictures: each draws in layers from back to front
 * on the canvas it is given, so the order of the calls decides what stays visible. Pictures that
 * may be stretched first get their geometry from frameFor, which limits rounding, border and
 * shading to the bands that the insets keep fixed. Text goes through the one shared TextRenderer
 * and symbols through IconPainter.
 */
#include "assetgen/ArtPainter.h"

#include "assetgen/BadgePainter.h"
#include "assetgen/BoardPainter.h"
#include "assetgen/CardPainter.h"
#include "assetgen/ClothPainter.h"
#include "assetgen/ClubDeskPainter.h"
#include "assetgen/ClubListPainter.h"
#include "assetgen/FigurePainter.h"
#include "assetgen/IconPainter.h"
#include "assetgen/RuleMarkPainter.h"
#include "assetgen/TablePainter.h"
#include "assetgen/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

float fw(int v) {
    return static_cast<float>(v);
}

}  // namespace

// Works out how much rounding and border fit in the fixed bands. The insets rectangle is the
// stretchable middle, and what lies outside it on each side is a band. Without insets half the
// picture counts as the band, so only a side under 6 pixels comes out flat.
ArtPainter::Frame ArtPainter::frameFor(const ArtRequest& r, float preferred) {
    Frame f;
    const float w = fw(r.width), h = fw(r.height);
    // Pulled in by half a pixel on each side, so the outline runs through the centres of the
    // outermost pixels.
    f.body = {0.5f, 0.5f, w - 1, h - 1};
    float bandX = w / 2, bandY = h / 2;
    f.shadeBottom = h;
    f.bottomBand = h;
    if (r.insets) {
        const Insets& in = *r.insets;
        // The narrower of the two opposite bands decides, since the corners on both sides share
        // one radius. A width of 100 with x 20 and w 50 leaves bands of 20 and 30, so bandX is 20.
        bandX = fw(std::min(in.x, r.width - in.x - in.w));
        bandY = fw(std::min(in.y, r.height - in.y - in.h));
        f.shadeBottom = fw(in.y);
        f.bottomBand = fw(r.height - in.y - in.h);
    }
    // A band under 3 pixels is too thin to hold a rounded corner, so that axis is treated as
    // having none.
    f.flatX = bandX < 3;
    f.flatY = bandY < 3;
    // A flat axis gets a huge value so that it drops out of the minimum and only the axes with
    // real bands limit the radius. When both are flat, only the preferred radius and half the
    // shorter side do.
    const float band = std::min(f.flatX ? 1e9f : bandX, f.flatY ? 1e9f : bandY);
    // One pixel of the band stays free beyond the curve. With a band of 20 and a preferred radius
    // of 32 the result is 19.
    f.radius = std::clamp(std::min(preferred, band - 1), 0.0f, std::min(w, h) / 2);
    f.border = std::clamp(std::min(w, h) / 28, 1.5f, 5.0f);
    if (!f.flatX || !f.flatY) {
        // The border has to stay inside the band as well, or it would reach into the part that
        // stretches; it never falls below 1 pixel here.
        f.border = std::min(f.border, std::max(1.0f, band - 1));
    }
    return f;
}

// Picks the painter by kind, and the first match wins: cards, then the painter classes in the
// order below, then TablePainter, then the table of methods. A kind added to the table has no
// effect if one of those classes already claims it.
Canvas ArtPainter::paint(const ArtRequest& r) {
    using Draw = void (*)(ArtPainter&, Canvas&, const ArtRequest&);
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to plain
    // function pointers; the painter is therefore passed in as an argument.
    static const std::map<std::string, Draw> kinds = {
        {"button", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.button(c, q); }},
        {"round_button", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.roundButton(c, q, false); }},
        {"close", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.roundButton(c, q, true); }},
        {"checkbox_off", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.checkbox(c, q, false); }},
        {"checkbox_on", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.checkbox(c, q, true); }},
        {"switch_off", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.toggleSwitch(c, q, false); }},
        {"switch_on", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.toggleSwitch(c, q, true); }},
        {"divider", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.divider(c, q); }},
        {"spinner", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.spinner(c, q); }},
        {"ribbon", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.ribbon(c, q); }},
        {"stamp", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.stamp(c, q); }},
        {"item", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.item(c, q); }},
        {"icon", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.icon(c, q); }},
        {"horn", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.icon(c, q); }},
        {"photo", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.photo(c, q); }},
        {"avatar", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.avatar(c, q); }},
        {"backdrop", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.backdrop(c, q); }},
        {"progress_back", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.progress(c, q, false); }},
        {"progress_bar", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.progress(c, q, true); }},
        {"glow", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.glow(c, q); }},
        {"veil", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.veil(c, q); }},
        {"charmap", [](ArtPainter& p, Canvas& c, const ArtRequest& q) { p.charMap(c, q); }},
    };
    // Both card kinds come before the canvas is made because CardPainter returns a canvas of its
    // own.
    if (r.spec.kind == "card") {
        return CardPainter::face(text_, r.spec.cardValue, r.spec.cardStyle, r.width, r.height);
    }
    if (r.spec.kind == "card_back") {
        return CardPainter::back(r.spec.cardStyle, r.width, r.height);
    }
    Canvas c(r.width, r.height);
    if (BoardPainter::paints(r.spec.kind)) {
        BoardPainter::paint(text_, c, r);
        return c;
    }
    if (BadgePainter::paints(r.spec.kind)) {
        BadgePainter::paint(text_, c, r);
        return c;
    }
    if (RuleMarkPainter::paints(r.spec.kind)) {
        RuleMarkPainter::paint(c, r);
        return c;
    }
    if (ClothPainter::paints(r.spec.kind)) {
        ClothPainter::paint(c, r);
        return c;
    }
    if (FigurePainter::paints(r.spec.kind)) {
        FigurePainter::paint(c, r);
        return c;
    }
    if (ClubDeskPainter::paints(r.spec.kind)) {
        ClubDeskPainter::paint(c, r);
        return c;
    }
    if (ClubListPainter::paints(r.spec.kind)) {
        ClubListPainter::paint(c, r);
        return c;
    }
    auto it = kinds.find(r.spec.kind);
    // Asked before the table result is used, so TablePainter wins over an entry of the same name.
    if (TablePainter::paints(r.spec.kind)) {
        TablePainter::paint(text_, c, r);
    } else if (it != kinds.end()) {
        it->second(*this, c, r);
    } else {
        panel(c, r);  // "panel" and any kind not known here
    }
    return c;
}

// Sizes the text from the box: half its height but at least 8, with an outline of a fourteenth of
// that and at least 1. A box 60 high gives size 30 and outline 2. An empty caption draws nothing,
// so callers need not check.
void ArtPainter::caption(Canvas& c, const ArtRequest& r, RectF box, Color ink, Color edge) {
    if (r.spec.caption.empty()) {
        return;
    }
    TextStyle ts;
    ts.size = std::max(8, static_cast<int>(box.h * 0.5f));
    ts.color = ink;
    ts.outline = std::max(1, ts.size / 14);
    ts.outlineColor = edge;
    text_.drawCentered(c, r.spec.caption, box.x + box.w / 2, box.y + box.h / 2, ts, box.w * 0.82f);
}

// With no fixed band on either axis there is nowhere to put a corner, so such pictures go to strip
// instead. The rest get a shaded fill, a border and a thin light line inside it.
void ArtPainter::panel(Canvas& c, const ArtRequest& r) {
    const Frame f = frameFor(r, std::min(r.width, r.height) * 0.12f);
    if (f.flatX || f.flatY) {
        strip(c, r, f);
        return;
    }
    // Only the exact colour that ArtResolver lists as "dark" selects the dark look; any other tone
    // gives the cream panel and is otherwise ignored. The two colour values must be changed
    // together.
    const bool dark = r.spec.tone == Color{40, 44, 56, 255};
    const Color base = dark ? r.spec.tone.withAlpha(200) : Color{246, 234, 206, 255};
    const Color edge = dark ? Color{20, 22, 28, 230} : Color{150, 100, 56, 255};
    // With insets the gradient ends where the stretchable rows begin, so those rows share one
    // colour. Without them it runs over the upper half of the body.
    const float shadeEnd = r.insets ? f.shadeBottom : f.body.y + f.body.h * 0.5f;
    c.fillRoundRect(f.body, f.radius, vertical(base.lighter(0.3f), base, f.body.y, shadeEnd));
    c.strokeRoundRect(f.body, f.radius, f.border, edge);
    const float gap = f.border + 1;
    // The radius shrinks by the same gap as the rectangle, which keeps the inner line parallel to
    // the border round the corners.
    c.strokeRoundRect(f.body.inset(gap), std::max(0.0f, f.radius - gap), 1.0f, Color{255, 255, 255, 110});
}

// A picture that stretches along an axis without fixed bands: uniform along that axis,
// shaded across it (the toast and marquee frame is a dark band with soft ends).
void ArtPainter::strip(Canvas& c, const ArtRequest& r, const Frame& f) {
    const float w = fw(r.width), h = fw(r.height);
    // Without insets the whole picture counts as the middle, so neither fade below applies and the
    // strip is even throughout.
    const Insets in = r.insets.value_or(Insets{0, 0, r.width, r.height});
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            // Full strength in the middle comes to alpha 184. A pixel in both a side band and a
            // top or bottom band is multiplied by both fades, so corners are the faintest.
            float a = 0.72f;
            if (!f.flatX) {  // soft ends inside the fixed left and right bands
                const float px = x + 0.5f;
                if (px < in.x) {
                    // Rises from the outer edge to full strength at the end of the band. With a
                    // left band of 20 the first pixel has 0.5 / 20 of 0.72, which rounds to alpha
                    // 5. The floor of 1 keeps the divisor from reaching zero.
                    a *= px / std::max(1.0f, fw(in.x));
                } else if (px > in.x + in.w) {
                    a *= (w - px) / std::max(1.0f, w - fw(in.x + in.w));
                }
            }
            if (!f.flatY) {
                const float py = y + 0.5f;
                if (py < in.y) {
                    a *= py / std::max(1.0f, fw(in.y));
                } else if (py > in.y + in.h) {
                    a *= (h - py) / std::max(1.0f, h - fw(in.y + in.h));
                }
            }
            c.set(x, y, Color{20, 24, 34, static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255))});
        }
    }
}

// Builds the raised look from two shapes: a dark body, and a face that is shorter by the lip, so a
// dark edge shows below it. The outline comes after both and covers their rims, and the caption
// goes on last.
void ArtPainter::button(Canvas& c, const ArtRequest& r) {
    const Frame f = frameFor(r, r.height * 0.32f);
    const Color tone = r.spec.tone;
    // The face's lower corners begin lip plus radius above the bottom edge, and that sum has to
    // fit in the bottom band or the curve would be stretched. At height 100 with bands of 36 the
    // radius is 32, which leaves a lip of 4 instead of 8.
    const float lip = std::min(std::max(2.0f, r.height * 0.08f), std::max(1.0f, f.bottomBand - f.radius));
    c.fillRoundRect(f.body, f.radius, solid(tone.darker(0.4f)));
    RectF face = f.body;
    face.h -= lip;
    const float shadeEnd = r.insets ? f.shadeBottom : face.y + face.h;
    c.fillRoundRect(face, f.radius, vertical(tone.lighter(0.35f), tone.darker(0.05f), face.y, shadeEnd));
    if (!r.insets) {  // a gloss edge would cross the stretchable rows of a nine-slice button
        RectF gloss = face.inset(std::max(2.0f, f.border + 1));
        gloss.h *= 0.45f;
        c.fillRoundRect(gloss, std::max(0.0f, f.radius - 3), solid(Color{255, 255, 255, 55}));
    }
    c.strokeRoundRect(f.body, f.radius, std::max(1.5f, f.border * 0.7f), tone.darker(0.55f));
    // Centred on the face, not the body, so the text sits half a lip higher than the middle of the
    // picture.
    caption(c, r, face, {255, 255, 255, 255}, tone.darker(0.55f));
}

// Two discs make the edge: a dark one a pixel low and a lighter, smaller one a pixel high, which
// leaves a dark crescent underneath. The highlight's centre is moved up and left to suggest light
// from there.
void ArtPainter::roundButton(Canvas& c, const ArtRequest& r, bool close) {
    const float w = fw(r.width), h = fw(r.height);
    const float cx = w / 2, cy = h / 2, rad = std::min(w, h) / 2 - 1;
    const Color tone = close ? Color{206, 58, 48, 255} : r.spec.tone;
    c.fillCircle(cx, cy + 1, rad, solid(tone.darker(0.45f)));
    c.fillCircle(cx, cy - 1, rad - 1,
                 radial(tone.lighter(0.4f), tone.darker(0.1f), cx - rad * 0.3f, cy - rad * 0.4f, rad * 1.6f));
    c.stroke(circle(cx, cy - 1, rad - 1), {0, 0, w, h}, std::max(1.5f, rad * 0.08f), Color{255, 255, 255, 200});
    const RectF box{cx - rad * 0.55f, cy - 1 - rad * 0.55f, rad * 1.1f, rad * 1.1f};
    // A close button always shows the cross. Otherwise the glyph named in the spec is used, and
    // the request's key stands in when the spec names none.
    IconPainter::glyph(c, close ? "cross" : (r.spec.glyph.empty() ? r.key : r.spec.glyph), box, {255, 255, 255, 255});
}

// Works in the largest centred square, so a picture that isn't square gets empty margins. The two
// states are separate drawings: the box for off, and the tick without a box for on.
void ArtPainter::checkbox(Canvas& c, const ArtRequest& r, bool on) {
    const float s = fw(std::min(r.width, r.height));
    const RectF box{(r.width - s) / 2 + 2, (r.height - s) / 2 + 2, s - 4, s - 4};
    if (on) {
        // The negative inset undoes the margin of 2, so the tick may use the full square.
        IconPainter::glyph(c, "check", box.inset(-2), {40, 170, 70, 255});
        return;
    }
    c.fillRoundRect(box, s * 0.18f, vertical({255, 255, 255, 255}, {226, 220, 206, 255}, box.y, box.y + box.h));
    c.strokeRoundRect(box, s * 0.18f, std::max(2.0f, s * 0.06f), {130, 100, 70, 255});
}

// The knob sits at the right for on and at the left for off, and the label takes the space the
// knob leaves. At 80 by 32 the on knob is centred at 64 and its label at 24; for off they move to
// 16 and 56.
void ArtPainter::toggleSwitch(Canvas& c, const ArtRequest& r, bool on) {
    const float w = fw(r.width), h = fw(r.height);
    const RectF track{1, 1, w - 2, h - 2};
    const Color tone = on ? Color{62, 170, 84, 255} : Color{150, 150, 156, 255};
    c.fillRoundRect(track, h / 2, vertical(tone.darker(0.15f), tone.lighter(0.2f), 0, h));
    c.strokeRoundRect(track, h / 2, 1.5f, tone.darker(0.45f));
    const float kr = h / 2 - 3;
    const float kx = on ? w - h / 2 : h / 2;
    c.fillCircle(kx, h / 2, kr,
                 radial({255, 255, 255, 255}, {214, 214, 218, 255}, kx - kr * 0.3f, h / 2 - kr * 0.3f, kr * 1.5f));
    TextStyle ts;
    ts.size = std::max(8, static_cast<int>(h * 0.55f));
    ts.color = {255, 255, 255, 255};
    text_.drawCentered(c, on ? "开" : "关", on ? (w - h) / 2 : w - (w - h) / 2, h / 2, ts, w - h);
}

// Runs along the longer side, with a square counting as upright. Half a sine wave sets the alpha,
// so the line is strongest in the middle, at about 230, and fades out at both ends.
void ArtPainter::divider(Canvas& c, const ArtRequest& r) {
    const bool upright = r.height >= r.width;
    const int len = upright ? r.height : r.width;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            // Sampling at pixel centres keeps t strictly between 0 and 1, so the sine stays
            // positive and the alpha fits in a byte.
            const float t = (upright ? y + 0.5f : x + 0.5f) / len;
            const float a = std::sin(t * kPi);
            c.set(x, y, Color{170, 126, 80, static_cast<std::uint8_t>(std::lround(a * 230))});
        }
    }
}

void ArtPainter::spinner(Canvas& c, const ArtRequest& r) {
    const float cx = r.width / 2.0f, cy = r.height / 2.0f, rad = std::min(r.width, r.height) * 0.36f;
    for (int i = 0; i < 12; ++i) {
        // The quarter turn taken off puts dot 0 at the top, and the dots go clockwise from there:
        // dot 3 has angle 0 and lies to the right.
        const float a = 2 * kPi * i / 12 - kPi / 2;
        // Dividing by 11, not 12, lets the last dot reach full strength: dot 0 has alpha 40, dot 1
        // has 59 and dot 11 has 255.
        const auto alpha = static_cast<std::uint8_t>(40 + 215 * i / 11);
        c.fillCircle(cx + rad * std::cos(a), cy + rad * std::sin(a), rad * 0.17f, solid(Color{255, 255, 255, alpha}));
    }
}

// The notched tails are drawn first and reach 1.4 tail widths inwards, while the band starts at 1.
// The band thus covers their inner ends and seems to lie in front.
void ArtPainter::ribbon(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color red{196, 52, 44, 255};
    const float tail = std::min(w * 0.12f, h * 0.9f);
    c.fill(polygon({{0, h * 0.2f}, {tail * 1.4f, h * 0.2f}, {tail * 1.4f, h}, {0, h}, {tail * 0.5f, h * 0.6f}}),
           {0, 0, w, h}, solid(red.darker(0.3f)));
    c.fill(polygon(
               {{w, h * 0.2f}, {w - tail * 1.4f, h * 0.2f}, {w - tail * 1.4f, h}, {w, h}, {w - tail * 0.5f, h * 0.6f}}),
           {0, 0, w, h}, solid(red.darker(0.3f)));
    const RectF band{tail, 1, w - 2 * tail, h * 0.82f};
    c.fillRoundRect(band, h * 0.12f, vertical(red.lighter(0.25f), red.darker(0.1f), band.y, band.y + band.h));
    c.strokeRoundRect(band, h * 0.12f, 2.0f, Color{246, 208, 110, 255});
    caption(c, r, band, {255, 240, 200, 255}, red.darker(0.5f));
}

void ArtPainter::stamp(Canvas& c, const ArtRequest& r) {
    const Color red{200, 40, 40, 230};
    const RectF body = RectF{0, 0, fw(r.width), fw(r.height)}.inset(3);
    c.strokeRoundRect(body, r.height * 0.2f, std::max(2.0f, r.height * 0.07f), red);
    c.strokeRoundRect(body.inset(r.height * 0.12f), r.height * 0.14f, 1.5f, red);
    // The outline colour has alpha 0, so the lettering stays plain red like the two frames.
    caption(c, r, body, red, red.withAlpha(0));
}

// Layers a plain background for head pictures, a rounded tile and the symbol. The symbol comes
// from the item id for packaged items that IconPainter knows, and otherwise from the glyph in the
// spec.
void ArtPainter::item(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    // A packaged item picture is named by its item id ("108.png", "icon_item_19.png"): a
    // well-known item keeps its own symbol whatever glyph the art names, so no two share one.
    const std::string file = r.key.substr(r.key.rfind('/') + 1);
    const std::string stem = file.substr(0, file.find('.'));
    // The id is what follows the last underscore, or the whole stem if there is none:
    // "icon_item_19" gives "19" and "108" stays "108".
    const std::string id = stem.substr(stem.rfind('_') == std::string::npos ? 0 : stem.rfind('_') + 1);
    const bool packaged = r.key.find("/items/") != std::string::npos;
    const std::string symbol =
        packaged && IconPainter::itemSymbol(id) ? *IconPainter::itemSymbol(id) : IconPainter::symbolFor(r.spec.glyph);
    const Color tone = r.spec.tone;
    // A head picture is drawn through the round mask, which takes no alpha from the picture:
    // its corners are painted so no black shows round the tile.
    if (r.key.find("/head/") != std::string::npos) {
        c.fillRoundRect({0, 0, w, h}, 0, solid(tone.lighter(0.75f)));
    }
    // Money symbols are drawn straight onto the canvas; everything else gets the rounded tile
    // behind it.
    if (symbol != "coin" && symbol != "ingot" && symbol != "vcoin") {
        c.fillRoundRect({w * 0.06f, h * 0.06f, w * 0.88f, h * 0.88f}, w * 0.16f,
                        radial(tone.lighter(0.5f), tone.darker(0.1f), w * 0.4f, h * 0.35f, w * 0.7f));
    }
    const Color ink = symbol == "star" ? Color{255, 214, 60, 255} : Color{255, 255, 255, 255};
    IconPainter::glyph(c, symbol, {w * 0.16f, h * 0.16f, w * 0.68f, h * 0.68f}, ink);
}

// A horn always uses the speaker symbol in a fixed yellow and ignores the spec's glyph and tone.
// Other icons fall back to the request's key when no glyph is named.
void ArtPainter::icon(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const std::string name = r.spec.kind == "horn" ? "speaker" : (r.spec.glyph.empty() ? r.key : r.spec.glyph);
    const Color tone = r.spec.kind == "horn" ? Color{246, 190, 60, 255} : r.spec.tone;
    // A dark copy one pixel lower gives the symbol an edge on any background.
    IconPainter::glyph(c, name, {1, 2, w - 2, h - 2}, tone.darker(0.55f));
    IconPainter::glyph(c, name, {1, 1, w - 2, h - 2}, tone.lighter(0.15f));
}

void ArtPainter::photo(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    c.fillRoundRect({0, 0, w, h}, 0, vertical({196, 214, 232, 255}, {150, 170, 196, 255}, 0, h));
    IconPainter::glyph(c, "picture", {w * 0.2f, h * 0.22f, w * 0.6f, h * 0.56f}, {250, 250, 252, 255});
}

// A head and shoulders on a soft sky: the head of a player who has no picture of their own.
void ArtPainter::avatar(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    c.fillRoundRect({0, 0, w, h}, 0, vertical({208, 226, 240, 255}, {150, 178, 206, 255}, 0, h));
    const Color skin{250, 222, 196, 255}, shirt{74, 118, 170, 255}, hair{70, 52, 40, 255};
    const float cx = w / 2, unit = std::min(w, h);
    const float shoulderY = h * 0.98f, shoulderR = unit * 0.42f;
    // The shape is negative inside and positive outside. Dividing dy by 0.8 flattens the circle,
    // so the shoulders rise only 0.8 of their radius above shoulderY.
    Shape shoulders = [=](float x, float y) {
        const float dx = (x - cx) / 1.0f, dy = (y - shoulderY) / 0.8f;
        return std::hypot(dx, dy) - shoulderR;
    };
    c.fill(shoulders, {cx - shoulderR, shoulderY - shoulderR, 2 * shoulderR, shoulderR}, solid(shirt));
    c.fillRoundRect({cx - unit * 0.07f, h * 0.5f, unit * 0.14f, unit * 0.16f}, unit * 0.04f, solid(skin.darker(0.08f)));
    const float headY = h * 0.42f, headR = unit * 0.2f;
    // The hair is a larger disc set slightly higher than the face, so it shows as a cap. With a
    // head radius of 20 about 6 pixels stay visible at the top, while the face covers it at the
    // chin.
    c.fillCircle(cx, headY - headR * 0.12f, headR * 1.06f, solid(hair));
    c.fillCircle(cx, headY + headR * 0.08f, headR * 0.94f, radial(skin.lighter(0.2f), skin, cx, headY, headR));
}

void ArtPainter::backdrop(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    const Color top = r.spec.tone.darker(0.35f), bottom = r.spec.tone.darker(0.7f);
    c.fillRoundRect({0, 0, w, h}, 0, vertical(top, bottom, 0, h));
    // The light fades to alpha 0 exactly at the circle's radius, so the circle has no visible rim.
    c.fillCircle(w * 0.5f, h * 0.35f, std::max(w, h) * 0.5f,
                 radial(Color{255, 255, 255, 60}, Color{255, 255, 255, 0}, w * 0.5f, h * 0.35f, std::max(w, h) * 0.5f));
    // About eight rows of diamonds on tall pictures, but never closer than 40 pixels. A height of
    // 720 gives a step of 90 and eight rows; a height of 200 gives 40 and five.
    const float step = std::max(40.0f, h / 8);
    for (float y = step / 2; y < h; y += step) {
        // Odd rows start half a step in, which staggers the diamonds.
        for (float x = (static_cast<int>(y / step) % 2) * step / 2; x < w; x += step) {
            const float s = step * 0.18f;
            c.fill(polygon({{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}}), {x - s, y - s, 2 * s, 2 * s},
                   solid(Color{255, 255, 255, 22}));
        }
    }
}

// Bar and trough take the same frame, so at equal size and insets their outlines match. The
// colours are fixed and the spec's tone plays no part.
void ArtPainter::progress(Canvas& c, const ArtRequest& r, bool fill) {
    const Frame f = frameFor(r, r.height * 0.5f);
    if (fill) {
        const Color tone{86, 200, 90, 255};
        c.fillRoundRect(f.body, f.radius, vertical(tone.lighter(0.35f), tone.darker(0.2f), 0, f.shadeBottom));
        // As on a button, the gloss is left out with insets because its lower edge would fall in
        // the rows that stretch.
        if (!r.insets) {
            RectF gloss = f.body.inset(2);
            gloss.h *= 0.4f;
            c.fillRoundRect(gloss, std::max(0.0f, f.radius - 2), solid(Color{255, 255, 255, 70}));
        }
    } else {
        c.fillRoundRect(f.body, f.radius, vertical({30, 30, 36, 230}, {70, 66, 66, 230}, 0, f.shadeBottom));
        c.strokeRoundRect(f.body, f.radius, std::max(1.0f, f.border * 0.6f), Color{200, 170, 120, 255});
    }
}

void ArtPainter::glow(Canvas& c, const ArtRequest& r) {
    const float cx = r.width / 2.0f, cy = r.height / 2.0f, rad = std::min(r.width, r.height) / 2.0f;
    // The outer colour has alpha 0 and is reached at the disc's edge, so the light ends softly.
    c.fillCircle(cx, cy, rad, radial({255, 255, 255, 255}, {255, 220, 120, 0}, cx, cy, rad));
}

// An even grey over the whole of a button: laid on it, the button reads as out of use while
// its caption still shows through.
void ArtPainter::veil(Canvas& c, const ArtRequest& r) {
    const float w = fw(r.width), h = fw(r.height);
    c.fillRoundRect({0, 0, w, h}, std::min(w, h) * 0.14f, solid(Color{120, 120, 124, 255}));
}

// Cells left to right, top to bottom, holding '0', '1', ... in order.
void ArtPainter::charMap(Canvas& c, const ArtRequest& r) {
    // At least 1, since a cell size of 0 would keep the loops below from advancing.
    const int cw = std::max(1, r.spec.cellW), ch = std::max(1, r.spec.cellH);
    TextStyle ts;
    ts.size = std::max(8, ch * 3 / 4);
    ts.color = {255, 226, 120, 255};
    ts.outline = 1;
    ts.outlineColor = {90, 40, 10, 255};
    int index = 0;
    // Only whole cells are drawn; a remainder at the right or bottom stays empty. The index runs
    // on from row to row.
    for (int y = 0; y + ch <= r.height; y += ch) {
        for (int x = 0; x + cw <= r.width; x += cw, ++index) {
            // The 75 characters run from '0' to 'z' in ASCII order, and then start again at '0'.
            const std::string glyph(1, static_cast<char>('0' + index % 75));
            text_.drawCentered(c, glyph, x + cw / 2.0f, y + ch / 2.0f, ts, static_cast<float>(cw));
        }
    }
}

}  // namespace assetgen
