/*
 * Paints small named pictures on a canvas out of filled shapes and lines. One table ties each name
 * to its drawing function, and both the query and the drawing call use it, so they agree on which
 * names exist. The drawing call fits a centred square into the box and passes it on with the ink
 * colour and a darker shade for details. The functions place their shapes in fractions of that
 * square, so a picture scales with its box and is not stretched.
 */
#include "assetgen/PictogramPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace {

// A square of side `s` at (x, y): the pictograms are drawn in its unit coordinates.
struct Square {
    float x, y, s;
    float X(float u) const { return x + u * s; }
    float Y(float v) const { return y + v * s; }
    // Lengths such as radii and line widths scale without the offset that X and Y add: with x = 10
    // and s = 50, X(0.1) is 15 but S(0.1) is 5.
    float S(float d) const { return d * s; }
    RectF rect(float u, float v, float w, float h) const { return {X(u), Y(v), S(w), S(h)}; }
};

using Draw = void (*)(Canvas&, const Square&, Color ink, Color detail);

void mail(Canvas& c, const Square& q, Color ink, Color detail) {
    c.fillRoundRect(q.rect(0.1f, 0.24f, 0.8f, 0.54f), q.S(0.06f), solid(ink));
    // The flap is two detail lines meeting at (0.5, 0.55). They must follow the body, which would
    // otherwise cover them.
    c.line(q.X(0.13f), q.Y(0.28f), q.X(0.5f), q.Y(0.55f), q.S(0.06f), detail);
    c.line(q.X(0.87f), q.Y(0.28f), q.X(0.5f), q.Y(0.55f), q.S(0.06f), detail);
}

void gift(Canvas& c, const Square& q, Color ink, Color detail) {
    c.fillRoundRect(q.rect(0.16f, 0.46f, 0.68f, 0.42f), q.S(0.04f), solid(ink));
    // The lid ends at v = 0.48 and the box starts at 0.46, so the overlap leaves no gap between
    // them.
    c.fillRoundRect(q.rect(0.1f, 0.32f, 0.8f, 0.16f), q.S(0.04f), solid(ink));
    c.line(q.X(0.5f), q.Y(0.33f), q.X(0.5f), q.Y(0.87f), q.S(0.08f), detail);
    for (const float u : {0.38f, 0.62f})
        c.stroke(circle(q.X(u), q.Y(0.22f), q.S(0.09f)), q.rect(0, 0, 1, 1), q.S(0.05f), ink);
}

void cart(Canvas& c, const Square& q, Color ink, Color detail) {
    c.line(q.X(0.06f), q.Y(0.2f), q.X(0.18f), q.Y(0.22f), q.S(0.06f), ink);
    c.fill(
        polygon({{q.X(0.16f), q.Y(0.3f)}, {q.X(0.9f), q.Y(0.3f)}, {q.X(0.8f), q.Y(0.62f)}, {q.X(0.28f), q.Y(0.62f)}}),
        q.rect(0, 0, 1, 1), solid(ink));
    c.line(q.X(0.3f), q.Y(0.46f), q.X(0.84f), q.Y(0.46f), q.S(0.04f), detail);
    for (const float u : {0.36f, 0.72f}) c.fillCircle(q.X(u), q.Y(0.78f), q.S(0.08f), solid(ink));
}

void list(Canvas& c, const Square& q, Color ink, Color detail) {
    c.fillRoundRect(q.rect(0.2f, 0.14f, 0.6f, 0.76f), q.S(0.06f), solid(ink));
    c.fillRoundRect(q.rect(0.36f, 0.08f, 0.28f, 0.12f), q.S(0.04f), solid(detail));
    for (const float v : {0.4f, 0.56f, 0.72f}) c.line(q.X(0.32f), q.Y(v), q.X(0.68f), q.Y(v), q.S(0.05f), detail);
}

void bag(Canvas& c, const Square& q, Color ink, Color detail) {
    Shape handle = [q](float x, float y) {
        // Signed distance to a ring, negative inside the band: radius 0.17 with half width 0.035
        // covers 0.135 to 0.205 from the centre. The max below cuts away everything under the
        // centre and leaves an arch.
        const float d = std::fabs(std::hypot(x - q.X(0.5f), y - q.Y(0.36f)) - q.S(0.17f)) - q.S(0.035f);
        return std::max(d, y - q.Y(0.36f));
    };
    c.fill(handle, q.rect(0, 0, 1, 1), solid(ink));
    // The body starts at v = 0.34, a little above the cut ends of the handle at 0.36, so the two
    // join.
    c.fillRoundRect(q.rect(0.16f, 0.34f, 0.68f, 0.54f), q.S(0.1f), solid(ink));
    c.fillRoundRect(q.rect(0.42f, 0.46f, 0.16f, 0.1f), q.S(0.03f), solid(detail));
}

void chat(Canvas& c, const Square& q, Color ink, Color detail) {
    c.fillRoundRect(q.rect(0.08f, 0.16f, 0.84f, 0.56f), q.S(0.2f), solid(ink));
    c.fill(polygon({{q.X(0.26f), q.Y(0.66f)}, {q.X(0.46f), q.Y(0.66f)}, {q.X(0.22f), q.Y(0.9f)}}), q.rect(0, 0, 1, 1),
           solid(ink));
    for (const float u : {0.3f, 0.5f, 0.7f}) c.fillCircle(q.X(u), q.Y(0.44f), q.S(0.06f), solid(detail));
}

// The detail colour is unnamed because the whole picture is in ink, but the parameter must stay
// for the function to fit Draw.
void share(Canvas& c, const Square& q, Color ink, Color) {
    const float ax = q.X(0.26f), ay = q.Y(0.5f), bx = q.X(0.74f), by = q.Y(0.24f), cx = q.X(0.74f), cy = q.Y(0.76f);
    c.line(ax, ay, bx, by, q.S(0.07f), ink);
    c.line(ax, ay, cx, cy, q.S(0.07f), ink);
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}, std::pair{cx, cy}})
        c.fillCircle(x, y, q.S(0.13f), solid(ink));
}

void help(Canvas& c, const Square& q, Color ink, Color) {
    c.stroke(circle(q.X(0.5f), q.Y(0.5f), q.S(0.4f)), q.rect(0, 0, 1, 1), q.S(0.07f), ink);
    // The hook: the upper half of a small ring and its lower right quarter, down to the stem.
    Shape hook = [q](float x, float y) {
        const float d = std::fabs(std::hypot(x - q.X(0.5f), y - q.Y(0.4f)) - q.S(0.13f)) - q.S(0.045f);
        // The lower left quarter is pushed to a distance of at least 1, which is outside the
        // shape. With a square of side 100 at the origin, (50, 27) gives -4.5 and is painted,
        // while (40, 50) would give about -3.4 but is raised to 1.
        return y <= q.Y(0.4f) || x >= q.X(0.5f) ? d : std::max(d, 1.f);
    };
    c.fill(hook, q.rect(0, 0, 1, 1), solid(ink));
    // The stem begins where the ring's centre line is lowest, 0.4 + 0.13 = 0.53, and its width
    // 0.09 is twice the ring's half width, so the stroke keeps its thickness.
    c.line(q.X(0.5f), q.Y(0.53f), q.X(0.5f), q.Y(0.6f), q.S(0.09f), ink);
    c.fillCircle(q.X(0.5f), q.Y(0.72f), q.S(0.055f), solid(ink));
}

void user(Canvas& c, const Square& q, Color ink, Color) {
    c.fillCircle(q.X(0.5f), q.Y(0.34f), q.S(0.18f), solid(ink));
    Shape shoulders = [q](float x, float y) {
        // The upper half of a disc. Its top is at 0.9 - 0.34 = 0.56 and the head ends at 0.34 +
        // 0.18 = 0.52, which keeps a gap between them.
        return std::max(std::hypot(x - q.X(0.5f), y - q.Y(0.9f)) - q.S(0.34f), y - q.Y(0.9f));
    };
    c.fill(shoulders, q.rect(0, 0, 1, 1), solid(ink));
}

void dot(Canvas& c, const Square& q, Color ink, Color) {
    c.fillCircle(q.X(0.5f), q.Y(0.5f), q.S(0.36f), solid(ink));
}

const std::map<std::string, Draw>& pictograms() {
    // Built on the first call and kept. A new pictogram needs its function and an entry here,
    // nothing else in this class.
    static const std::map<std::string, Draw> all = {{"mail", mail}, {"gift", gift}, {"cart", cart},   {"list", list},
                                                    {"bag", bag},   {"chat", chat}, {"share", share}, {"help", help},
                                                    {"user", user}, {"dot", dot}};
    return all;
}

}  // namespace

bool PictogramPainter::draws(const std::string& name) {
    return pictograms().count(name) > 0;
}

void PictogramPainter::draw(Canvas& c, const std::string& name, RectF b, Color col) {
    const auto it = pictograms().find(name);
    if (it == pictograms().end()) return;
    // A box 100 wide and 60 high at the origin gives a square of side 60 at (20, 0).
    const float s = std::min(b.w, b.h);
    it->second(c, Square{b.x + (b.w - s) / 2, b.y + (b.h - s) / 2, s}, col, col.darker(0.45f));
}

}  // namespace assetgen
