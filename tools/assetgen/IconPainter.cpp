/*
 * Turns a free name into a small vector symbol and draws it inside a box. symbolFor settles the
 * name first, by exact symbol, known word, contained word or hash, and glyph then sends the result
 * to a drawer from the painters table, to PictogramPainter or to the star and polygon code. The
 * drawers place their strokes and corners as fractions of the box, with y down, so a symbol scales
 * with it. Some take the caller's colour while the coins, the ingot and the bank note bring their
 * own. Nothing is kept between calls except constant tables built on first use.
 */
#include "assetgen/IconPainter.h"

#include "assetgen/ArtSpec.h"
#include "assetgen/PictogramPainter.h"

#include <cmath>
#include <map>
#include <vector>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

using Points = std::vector<std::pair<float, float>>;

// Corners of a regular polygon or star, centred in the box and sized by its shorter side. With
// innerRatio 0 it has n corners; above 0 it has twice as many and each odd one is pulled inwards.
// Five points at 0.45 in a box of 100 by 60 give ten corners, at radii 30 and 13.5 in turn.
Points ring(RectF b, int n, float rotation, float innerRatio) {
    Points pts;
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::min(b.w, b.h) / 2;
    const int count = innerRatio > 0 ? n * 2 : n;
    for (int i = 0; i < count; ++i) {
        // The quarter turn taken off puts corner 0 at the top, as y grows downwards. The rotation
        // is in radians and is added to that.
        const float a = rotation + 2 * kPi * i / count - kPi / 2;
        const float rr = (innerRatio > 0 && i % 2 == 1) ? r * innerRatio : r;
        pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return pts;
}

// Takes the points by value, so a caller can pass a braced list or move its own vector in.
void fillPoints(Canvas& c, Points pts, RectF b, Color color) {
    c.fill(polygon(std::move(pts)), b, solid(color));
}

// Works in the largest centred square of the box, so the note keeps its proportions in a wide or
// tall one. The check mark and the cross do the same.
void note(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    const float x = b.x + (b.w - s) / 2, y = b.y + (b.h - s) / 2;
    c.fillCircle(x + s * 0.3f, y + s * 0.78f, s * 0.17f, solid(col));
    c.line(x + s * 0.45f, y + s * 0.78f, x + s * 0.45f, y + s * 0.12f, s * 0.09f, col);
    c.line(x + s * 0.45f, y + s * 0.14f, x + s * 0.8f, y + s * 0.32f, s * 0.1f, col);
}

// Both strokes share the point (0.42, 0.8); move it in one line only and the tick comes apart.
void check(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    const float x = b.x + (b.w - s) / 2, y = b.y + (b.h - s) / 2;
    c.line(x + s * 0.14f, y + s * 0.52f, x + s * 0.42f, y + s * 0.8f, s * 0.16f, col);
    c.line(x + s * 0.42f, y + s * 0.8f, x + s * 0.88f, y + s * 0.2f, s * 0.16f, col);
}

void cross(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    const float x = b.x + (b.w - s) / 2, y = b.y + (b.h - s) / 2;
    c.line(x + s * 0.2f, y + s * 0.2f, x + s * 0.8f, y + s * 0.8f, s * 0.16f, col);
    c.line(x + s * 0.8f, y + s * 0.2f, x + s * 0.2f, y + s * 0.8f, s * 0.16f, col);
}

// Each arm reaches 0.35 of the shorter side from the centre, so both bars are 0.7 long whatever
// the box's shape.
void plus(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    c.line(cx - s * 0.35f, cy, cx + s * 0.35f, cy, s * 0.18f, col);
    c.line(cx, cy - s * 0.35f, cx, cy + s * 0.35f, s * 0.18f, col);
}

// The order matters: the head covers the flat top of the triangle, and the lighter hole goes on
// last. At the triangle's top edge, 0.42, the head is about 0.31 wide to each side against the
// triangle's 0.3, so its corners stay hidden.
void pin(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    const float cx = b.x + b.w / 2, top = b.y + (b.h - s) / 2;
    fillPoints(c, {{cx - s * 0.3f, top + s * 0.42f}, {cx + s * 0.3f, top + s * 0.42f}, {cx, top + s}}, b, col);
    c.fillCircle(cx, top + s * 0.35f, s * 0.32f, solid(col));
    c.fillCircle(cx, top + s * 0.35f, s * 0.12f, solid(col.lighter(0.8f)));
}

// A frame, two peaks in a single outline and a sun. Line widths, the frame's inset and the sun's
// radius follow the width alone, while positions follow both sides, so a box that isn't square
// stretches the peaks but leaves the sun round.
void picture(Canvas& c, RectF b, Color col) {
    c.strokeRoundRect(b.inset(b.w * 0.06f), b.w * 0.08f, std::max(2.0f, b.w * 0.07f), col);
    fillPoints(c,
               {{b.x + b.w * 0.15f, b.y + b.h * 0.82f},
                {b.x + b.w * 0.42f, b.y + b.h * 0.42f},
                {b.x + b.w * 0.6f, b.y + b.h * 0.65f},
                {b.x + b.w * 0.7f, b.y + b.h * 0.52f},
                {b.x + b.w * 0.86f, b.y + b.h * 0.82f}},
               b, col);
    c.fillCircle(b.x + b.w * 0.7f, b.y + b.h * 0.3f, b.w * 0.09f, solid(col));
}

// The centres lie at 0.2, 0.5 and 0.8 of the width, while the radius follows the shorter side, so
// a wide box spreads the dots without making them larger.
void dots(Canvas& c, RectF b, Color col) {
    const float s = std::min(b.w, b.h);
    for (int i = 0; i < 3; ++i) {
        c.fillCircle(b.x + b.w * (0.2f + 0.3f * i), b.y + b.h / 2, s * 0.11f, solid(col));
    }
}

// The outline stretches with the box; the hole near the pointed end is sized by the shorter side
// and so stays round. It is painted in a lighter tint of the colour, not cut out.
void tag(Canvas& c, RectF b, Color col) {
    fillPoints(c,
               {{b.x + b.w * 0.1f, b.y + b.h * 0.2f},
                {b.x + b.w * 0.65f, b.y + b.h * 0.2f},
                {b.x + b.w * 0.92f, b.y + b.h * 0.5f},
                {b.x + b.w * 0.65f, b.y + b.h * 0.8f},
                {b.x + b.w * 0.1f, b.y + b.h * 0.8f}},
               b, col);
    c.fillCircle(b.x + b.w * 0.64f, b.y + b.h * 0.5f, std::min(b.w, b.h) * 0.08f, solid(col.lighter(0.85f)));
}

// Keeps its gold whatever colour is asked for; the parameter is there only to fit the Painter
// signature. The radius is 0.46 of the shorter side and not 0.5, which leaves room for the rim's
// stroke inside the box. The gradient's centre is moved up and to the left to look lit from there.
void coin(Canvas& c, RectF b, Color) {
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::min(b.w, b.h) * 0.46f;
    c.fillCircle(cx, cy, r, radial({255, 236, 140, 255}, {206, 140, 20, 255}, cx - r * 0.3f, cy - r * 0.3f, r * 1.5f));
    c.stroke(circle(cx, cy, r), b, std::max(2.0f, r * 0.08f), {150, 96, 10, 255});
    c.stroke(circle(cx, cy, r * 0.72f), b, std::max(1.5f, r * 0.05f), {190, 128, 20, 255});
    IconPainter::star(c, {cx - r * 0.45f, cy - r * 0.45f, r * 0.9f, r * 0.9f}, 5, 0.45f, {170, 108, 14, 255});
}

// Body, dome, then outline: the dome hides part of the body's top edge and the outline is drawn
// over both. The points are copied into the first polygon and not moved, because the outline needs
// them again.
void ingot(Canvas& c, RectF b, Color) {
    const float x = b.x, y = b.y, w = b.w, h = b.h;
    Points body = {{x + w * 0.08f, y + h * 0.42f}, {x + w * 0.3f, y + h * 0.55f},  {x + w * 0.7f, y + h * 0.55f},
                   {x + w * 0.92f, y + h * 0.42f}, {x + w * 0.78f, y + h * 0.85f}, {x + w * 0.22f, y + h * 0.85f}};
    c.fill(polygon(body), b, vertical({255, 226, 110, 255}, {200, 130, 20, 255}, y + h * 0.4f, y + h * 0.85f));
    c.fillCircle(x + w * 0.5f, y + h * 0.45f, w * 0.2f,
                 radial({255, 244, 180, 255}, {224, 160, 30, 255}, x + w * 0.45f, y + h * 0.38f, w * 0.25f));
    c.stroke(polygon(body), b, std::max(1.5f, w * 0.02f), {150, 90, 10, 255});
}

// V币, the premium currency: a silver-blue coin with its V.
void vcoin(Canvas& c, RectF b, Color) {
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::min(b.w, b.h) * 0.46f;
    c.fillCircle(cx, cy, r, radial({214, 232, 255, 255}, {70, 110, 200, 255}, cx - r * 0.3f, cy - r * 0.3f, r * 1.5f));
    c.stroke(circle(cx, cy, r), b, std::max(2.0f, r * 0.08f), {40, 70, 150, 255});
    c.stroke(circle(cx, cy, r * 0.72f), b, std::max(1.5f, r * 0.05f), {60, 96, 180, 255});
    // Half-size of the V. Its farthest corners, at (s, 0.8s) from the centre, are about 1.28s =
    // 0.64r away, so they stay within the inner ring at 0.72r; a larger factor would soon run into
    // it.
    const float s = r * 0.5f;
    fillPoints(c,
               {{cx - s, cy - s * 0.8f},
                {cx - s * 0.55f, cy - s * 0.8f},
                {cx, cy + s * 0.35f},
                {cx + s * 0.55f, cy - s * 0.8f},
                {cx + s, cy - s * 0.8f},
                {cx + s * 0.2f, cy + s * 0.9f},
                {cx - s * 0.2f, cy + s * 0.9f}},
               b, {255, 255, 255, 255});
}

// A voucher: a ticket with notched ends and a star on it.
void voucher(Canvas& c, RectF b, Color col) {
    // The ticket takes the middle 0.6 of the height at full width, and what is printed on it is
    // measured from this rectangle, not from the box.
    const RectF t{b.x, b.y + b.h * 0.2f, b.w, b.h * 0.6f};
    c.fillRoundRect(t, t.h * 0.12f, solid(col));
    const float notch = t.h * 0.16f;
    const Color cut{0, 0, 0, 0};
    for (const float y : {t.y + t.h * 0.5f}) {
        c.fillCircle(t.x, y, notch, solid(cut));
        c.fillCircle(t.x + t.w, y, notch, solid(cut));
    }
    c.fillRoundRect({t.x + t.w * 0.68f, t.y + t.h * 0.12f, std::max(1.5f, t.w * 0.02f), t.h * 0.76f}, 0,
                    solid(col.darker(0.35f)));
    // The star's box is square, with both sides taken from the ticket's height, so the star keeps
    // its size when the ticket gets wider.
    IconPainter::star(c, {t.x + t.w * 0.16f, t.y + t.h * 0.14f, t.h * 0.72f, t.h * 0.72f}, 5, 0.45f,
                      {255, 214, 60, 255});
}

// Money counted in fen: a green bank note.
void banknote(Canvas& c, RectF b, Color) {
    // 0.22 above and below leaves a centred note of 0.56 of the height. The medallion's radius
    // follows the note's height, so it stays round and within the note's edges.
    const RectF n{b.x, b.y + b.h * 0.22f, b.w, b.h * 0.56f};
    c.fillRoundRect(n, n.h * 0.1f, vertical({150, 214, 150, 255}, {70, 150, 80, 255}, n.y, n.y + n.h));
    c.strokeRoundRect(n, n.h * 0.1f, std::max(1.5f, n.h * 0.05f), {40, 100, 50, 255});
    const float cx = n.x + n.w / 2, cy = n.y + n.h / 2;
    c.fillCircle(cx, cy, n.h * 0.3f, solid({226, 246, 220, 255}));
    c.stroke(circle(cx, cy, n.h * 0.3f), b, std::max(1.5f, n.h * 0.04f), {40, 100, 50, 255});
}

// An eight-pointed star with shallow notches (0.78) passes for teeth at icon size; the hub is a
// lighter disc painted on top, so what lies behind the icon doesn't show through it.
void gear(Canvas& c, RectF b, Color col) {
    IconPainter::star(c, b, 8, 0.78f, col);
    c.fillCircle(b.x + b.w / 2, b.y + b.h / 2, std::min(b.w, b.h) * 0.18f, solid(col.lighter(0.85f)));
}

// A broad arrow pointing back (left), or onwards (right) as its mirror.
void arrowPointing(Canvas& c, RectF b, Color col, bool onwards) {
    // Mirrors the horizontal fractions only: the tip at 0.15 of the width moves to 0.85 when
    // pointing onwards. One list of corners thus serves both directions, and a change to it keeps
    // them alike.
    auto x = [&](float f) { return b.x + b.w * (onwards ? 1.f - f : f); };
    fillPoints(c,
               {{x(0.15f), b.y + b.h * 0.5f},
                {x(0.55f), b.y + b.h * 0.15f},
                {x(0.55f), b.y + b.h * 0.35f},
                {x(0.88f), b.y + b.h * 0.35f},
                {x(0.88f), b.y + b.h * 0.65f},
                {x(0.55f), b.y + b.h * 0.65f},
                {x(0.55f), b.y + b.h * 0.85f}},
               b, col);
}

void arrow(Canvas& c, RectF b, Color col) {
    arrowPointing(c, b, col, false);
}

// The arrow turned round: onwards, to the next one.
void forward(Canvas& c, RectF b, Color col) {
    arrowPointing(c, b, col, true);
}

// A triangle pointing down: a list's sort order, mirrored for the other direction.
void down(Canvas& c, RectF b, Color col) {
    fillPoints(c,
               {{b.x + b.w * 0.12f, b.y + b.h * 0.3f},
                {b.x + b.w * 0.88f, b.y + b.h * 0.3f},
                {b.x + b.w * 0.5f, b.y + b.h * 0.8f}},
               b, col);
}

// Samples the well-known parametric heart curve at 48 steps. The curve spans 32 units across and
// about 29 in height, so dividing by 34 keeps it inside the box, and hy is subtracted because the
// curve has y up. At t = 0 hy is 5, which puts the notch at about 0.30 of the height; at t = pi it
// is -17, which puts the tip at 0.95.
void heart(Canvas& c, RectF b, Color col) {
    Points pts;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * kPi * i / 48;
        const float hx = 16 * std::pow(std::sin(t), 3.0f);
        const float hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.emplace_back(b.x + b.w / 2 + hx / 34 * b.w, b.y + b.h * 0.45f - hy / 34 * b.h);
    }
    fillPoints(c, std::move(pts), b, col);
}

void speaker(Canvas& c, RectF b, Color col) {
    const float x = b.x, y = b.y, w = b.w, h = b.h;
    fillPoints(c,
               {{x + w * 0.1f, y + h * 0.38f},
                {x + w * 0.3f, y + h * 0.38f},
                {x + w * 0.58f, y + h * 0.12f},
                {x + w * 0.58f, y + h * 0.88f},
                {x + w * 0.3f, y + h * 0.62f},
                {x + w * 0.1f, y + h * 0.62f}},
               b, col);
    for (int i = 0; i < 2; ++i) {
        // The radii are 0.2 and 0.34 of the width around a centre at 0.55, so the outer wave, 0.04
        // thick to each side, ends at 0.93 and stays inside the box.
        const float r = w * (0.2f + 0.14f * i);
        // A ring as a distance function, negative inside the band: the distance from the circle of
        // radius r, less half the thickness. It captures by value, so each shape keeps its own r.
        Shape arc = [=](float px, float py) {
            const float d = std::fabs(std::hypot(px - (x + w * 0.55f), py - (y + h / 2)) - r) - w * 0.04f;
            // Left of 0.62 of the width, the distance to that vertical edge takes over when
            // larger. It is positive there, which cuts the ring down to the waves in front of the
            // cone.
            return px < x + w * 0.62f ? std::max(d, x + w * 0.62f - px) : d;
        };
        c.fill(arc, b, solid(col));
    }
}

using Painter = void (*)(Canvas&, RectF, Color);

// The names here are symbols in their own right: a new entry is recognised by isSymbol and drawn
// by glyph with no further change. "star", "diamond" and "hexagon" are absent because glyph draws
// them through the public functions, and isSymbol lists them by hand.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> all = {
        {"note", note},       {"check", check},     {"cross", cross},       {"plus", plus},   {"pin", pin},
        {"picture", picture}, {"dots", dots},       {"tag", tag},           {"coin", coin},   {"ingot", ingot},
        {"gear", gear},       {"arrow", arrow},     {"forward", forward},   {"heart", heart}, {"speaker", speaker},
        {"vcoin", vcoin},     {"voucher", voucher}, {"banknote", banknote}, {"down", down},
    };
    return all;
}

// A name that is itself a symbol draws that symbol, whatever its hash would pick.
bool isSymbol(const std::string& name) {
    return painters().count(name) || PictogramPainter::draws(name) || name == "star" || name == "diamond" ||
           name == "hexagon";
}

}  // namespace

void IconPainter::star(Canvas& c, RectF b, int points, float innerRatio, Color color) {
    fillPoints(c, ring(b, points, 0, innerRatio), b, color);
}

void IconPainter::regular(Canvas& c, RectF b, int sides, float rotation, Color color) {
    fillPoints(c, ring(b, sides, rotation, 0), b, color);
}

// Matches the whole id, so "1080" is not taken for "108". An unknown id gives nothing, and the
// choice of a fallback is left to the caller.
std::optional<std::string> IconPainter::itemSymbol(const std::string& itemId) {
    // The items every edition knows by id (the coin gold, 元宝, money, V币, the score, 福卡).
    static const std::map<std::string, std::string> known = {{"0", "coin"},    {"19", "ingot"},  {"106", "banknote"},
                                                             {"108", "vcoin"}, {"2623", "star"}, {"12291", "voucher"}};
    const auto it = known.find(itemId);
    return it == known.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Tries the surest match first: the name itself, then a whole word, then a word inside the name,
// then the hash. The same name gives the same symbol each time.
std::string IconPainter::symbolFor(const std::string& name) {
    if (isSymbol(name)) return name;
    // Order decides when several words fit. "set_music" holds both "music" and "set" and becomes a
    // note because "music" comes first; "background" must stay ahead of "back", or a name such as
    // "background_2" would become an arrow.
    static const std::vector<std::pair<const char*, const char*>> words = {
        {"music", "note"}, {"sound", "speaker"}, {"eff", "speaker"},    {"apply", "check"},  {"background", "picture"},
        {"bg", "picture"}, {"disolve", "cross"}, {"dissolve", "cross"}, {"location", "pin"}, {"other", "dots"},
        {"more", "dots"},  {"tag", "tag"},       {"set", "gear"},       {"add", "plus"},     {"back", "arrow"},
        {"0", "coin"},     {"19", "ingot"},      {"2623", "star"},      {"gold", "ingot"},   {"gem", "diamond"},
        {"coin", "coin"},
    };
    for (const auto& [word, symbol] : words) {
        if (name == word) {
            return symbol;
        }
    }
    for (const auto& [word, symbol] : words) {
        // Words of one or two letters count only as whole names, handled by the loop above.
        // Otherwise "0" would turn a name such as "btn_10" into a coin.
        if (std::string(word).size() > 2 && name.find(word) != std::string::npos) {
            return symbol;
        }
    }
    // The hash picks by position, so adding, removing or reordering entries changes the icons of
    // names that reach this point. Each entry must be a symbol glyph can draw.
    static const std::vector<const char*> pool = {"star", "diamond", "hexagon", "heart", "gear",
                                                  "plus", "tag",     "pin",     "note",  "dots"};
    return pool[stableHash(name) % pool.size()];
}

void IconPainter::glyph(Canvas& c, const std::string& name, RectF b, Color col) {
    const std::string symbol = symbolFor(name);
    if (auto it = painters().find(symbol); it != painters().end()) {
        it->second(c, b, col);
    } else if (PictogramPainter::draws(symbol)) {
        PictogramPainter::draw(c, symbol, b, col);
    } else if (symbol == "star") {
        star(c, b, 5, 0.45f, col);
    } else if (symbol == "diamond") {
        regular(c, b, 4, 0, col);
    } else {
        // Only "hexagon" gets here, since symbolFor returns nothing but drawable names. A new
        // symbol without a drawer would silently come out as a hexagon too.
        regular(c, b, 6, 0, col);
    }
}

}  // namespace assetgen
