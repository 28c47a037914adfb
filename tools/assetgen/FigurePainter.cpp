/*
 * Paints either a jolly figure holding cards or a card with trophy, ribbon and clock, working from
 * back to front: later fills cover earlier ones, so the order of the calls decides what lies in
 * front. Many outlines are functions of a point that are negative inside, and taking the larger of
 * two such values keeps only their overlap; half rings, hair, mouth and bowl are cut that way.
 * Both pictures scale fixed design coordinates to the requested size, with y growing downwards.
 */
#include "assetgen/FigurePainter.h"

#include "assetgen/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

const Color kSkin{250, 214, 180, 255};
const Color kJacket{206, 44, 40, 255};
const Color kGold{238, 190, 70, 255};
const Color kInk{70, 40, 30, 255};

// An ellipse as a shape: negative inside, roughly the distance outside.
Shape ellipse(float cx, float cy, float rx, float ry) {
    // The value is exact along the shorter radius but too small along the longer one: with radii
    // 120 and 13, a point 12 beyond the side gives 1.3. Neither radius may be zero, as both are
    // divisors.
    return [=](float x, float y) {
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1) * std::min(rx, ry);
    };
}

// The box that goes with an ellipse in a fill, with two pixels to spare on each side.
RectF around(float cx, float cy, float rx, float ry) {
    return {cx - rx - 2, cy - ry - 2, 2 * rx + 4, 2 * ry + 4};
}

// The upper (`up`) or lower half of a ring: closed eyes and smiles.
void arc(Canvas& c, float cx, float cy, float r, float width, bool up, Color col) {
    Shape half = [=](float x, float y) {
        const float d = std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2;
        // Intersects the ring with a half-plane. As y grows downwards, y - cy is negative above
        // the centre, so `up` keeps the top half.
        return std::max(d, up ? y - cy : cy - y);
    };
    c.fill(half, around(cx, cy, r + width, r + width), solid(col));
}

// A card of the fan held in the hand: a cream face turned by `degrees` about its foot.
void heldCard(Canvas& c, float footX, float footY, float w, float h, float degrees) {
    const float a = degrees * kPi / 180;
    // Turns an offset from the foot into canvas coordinates. A positive angle leans the card to
    // the right: its top middle (0, -h) lands at h * sin(a) right of the foot.
    auto at = [&](float dx, float dy) {
        return std::pair{footX + dx * std::cos(a) - dy * std::sin(a), footY + dx * std::sin(a) + dy * std::cos(a)};
    };
    const std::vector<std::pair<float, float>> face = {at(-w / 2, 0), at(w / 2, 0), at(w / 2, -h), at(-w / 2, -h)};
    const RectF box{footX - h - 2, footY - h - 2, 2 * h + 4, 2 * h + 4};
    c.fill(polygon(face), box, solid({252, 244, 222, 255}));
    c.stroke(polygon(face), box, 2, {150, 110, 70, 255});
    // The spot goes through the same rotation, so it stays on the card's middle line at 62 percent
    // of its height.
    const auto [mx, my] = at(0, -h * 0.62f);
    c.fillCircle(mx, my, w * 0.2f, solid(degrees > 0 ? Color{200, 40, 40, 255} : Color{40, 40, 40, 255}));
}

}  // namespace

void FigurePainter::paint(Canvas& c, const ArtRequest& r) {
    // Every kind other than "mascot" is painted as the match card.
    if (r.spec.kind == "mascot") {
        mascot(c, r);
    } else {
        matchCard(c, r);
    }
}

// Drawn on a 360 by 460 grid and scaled to the picture.
void FigurePainter::mascot(Canvas& c, const ArtRequest& r) {
    // The smaller ratio makes the whole grid fit. Spare width is split evenly, while spare height
    // all goes above, so the figure stands on the bottom edge: 720 by 460 gives scale 1 and a left
    // offset of 180, and 360 by 920 puts the offset of 460 on top.
    const float s = std::min(r.width / 360.f, r.height / 460.f);
    const float ox = (r.width - 360 * s) / 2, oy = r.height - 460 * s;
    auto X = [&](float v) { return ox + v * s; };
    auto Y = [&](float v) { return oy + v * s; };
    auto S = [&](float v) { return v * s; };

    // The ground shadow comes first, so that the shoes cover its middle.
    c.fill(ellipse(X(180), Y(444), S(120), S(13)), around(X(180), Y(444), S(120), S(13)), solid(Color{0, 0, 0, 70}));
    // Legs and shoes under the belly.
    for (const float x : {140.f, 220.f}) {
        c.fill(capsule(X(x), Y(350), X(x), Y(420), S(22)), {X(x - 30), Y(330), S(60), S(110)},
               solid(Color{48, 44, 60, 255}));
        // Each shoe is shifted 8 outwards from its leg, so the box is taken around a radius of 44,
        // enough for 8 + 34.
        c.fill(ellipse(X(x + (x < 180 ? -8 : 8)), Y(430), S(34), S(14)), around(X(x), Y(430), S(44), S(14)),
               solid(Color{30, 26, 30, 255}));
    }
    // The raised arm goes behind the body; the card hand lies in front of it.
    c.fill(capsule(X(262), Y(236), X(322), Y(132), S(24)), {X(230), Y(100), S(120), S(170)},
           solid(kJacket.darker(0.1f)));
    // The hand's place comes from constants, but the arm's end is written out above as (322, 132);
    // moving one does not move the other.
    c.fillCircle(X(kMascotHandX), Y(kMascotHandY), S(22), solid(kSkin));
    // The round belly in its jacket, lit from the upper left.
    c.fill(ellipse(X(180), Y(284), S(124), S(112)), around(X(180), Y(284), S(124), S(112)),
           radial(kJacket.lighter(0.3f), kJacket.darker(0.3f), X(140), Y(240), S(170)));
    c.fill(ellipse(X(180), Y(300), S(70), S(80)), around(X(180), Y(300), S(70), S(80)),
           radial(Color{255, 236, 200, 255}, Color{236, 200, 150, 255}, X(170), Y(280), S(90)));
    // Each button's highlight is centred 3 up and to the left, matching the light on the belly.
    for (const float y : {238.f, 290.f, 342.f}) {
        c.line(X(160), Y(y), X(200), Y(y), S(5), kGold.darker(0.1f));
        c.fillCircle(X(180), Y(y), S(8), radial(kGold.lighter(0.5f), kGold.darker(0.2f), X(177), Y(y - 3), S(10)));
    }
    // Arm, cards, hand, in this order: the cards cover the sleeve, and the hand then hides the
    // feet where they meet.
    c.fill(capsule(X(82), Y(232), X(64), Y(318), S(24)), {X(30), Y(200), S(90), S(150)}, solid(kJacket.darker(0.05f)));
    // The feet lie only 4.8 apart and the angles do the fanning; each card overlaps the one to its
    // left.
    for (const auto& [dx, deg] : std::vector<std::pair<float, float>>{{-16, -28}, {0, -6}, {16, 16}})
        heldCard(c, X(60 + dx * 0.3f), Y(330), S(42), S(70), deg);
    c.fillCircle(X(60), Y(332), S(21), solid(kSkin));
    // The head: ears, a dark cap of hair, closed laughing eyes, rosy cheeks and an open smile.
    for (const float x : {104.f, 256.f}) c.fillCircle(X(x), Y(128), S(15), solid(kSkin.darker(0.08f)));
    c.fillCircle(X(180), Y(124), S(80), radial(kSkin.lighter(0.3f), kSkin.darker(0.1f), X(160), Y(100), S(100)));
    // A disc 2 wider than the head, cut off below a cosine hairline that dips to 98 in the middle
    // and rises to 86 about 47 to either side. The shape copies X, Y and S, but these refer to
    // this method's locals, so it must not be kept after the method returns.
    Shape hair = [=](float x, float y) {
        return std::max(std::hypot(x - X(180), y - Y(124)) - S(82), y - Y(86) - S(12) * std::cos((x - X(180)) / S(30)));
    };
    c.fill(hair, {X(96), Y(40), S(168), S(70)}, solid(Color{46, 34, 30, 255}));
    c.fill(capsule(X(176), Y(44), X(192), Y(30), S(7)), {X(160), Y(20), S(40), S(34)}, solid(Color{46, 34, 30, 255}));
    arc(c, X(150), Y(128), S(14), S(6), true, kInk);
    arc(c, X(210), Y(128), S(14), S(6), true, kInk);
    for (const float x : {130.f, 230.f}) c.fillCircle(X(x), Y(156), S(15), solid(Color{240, 120, 120, 110}));
    // The lower half of a disc: the second value is positive above 154, which cuts the top off
    // flat.
    Shape mouth = [=](float x, float y) { return std::max(std::hypot(x - X(180), y - Y(154)) - S(26), Y(154) - y); };
    c.fill(mouth, {X(150), Y(150), S(60), S(34)}, solid(Color{160, 40, 44, 255}));
    c.fillCircle(X(180), Y(174), S(10), solid(Color{236, 110, 110, 255}));
}

void FigurePainter::matchCard(Canvas& c, const ArtRequest& r) {
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    // One unit is a 300th of the shorter side. Across, things are placed from the middle, and
    // down, from the top, so a taller picture gains its extra room below the clock.
    const float u = std::min(w, h) / 300;
    const Color tone = r.spec.tone;
    const RectF card{3, 3, w - 6, h - 6};
    c.fillRoundRect(card, 28 * u, vertical(tone.lighter(0.25f), tone.darker(0.35f), 0, h));
    // Light falls from behind the trophy.
    c.fillCircle(w / 2, 82 * u, 120 * u,
                 radial(Color{255, 255, 255, 110}, Color{255, 255, 255, 0}, w / 2, 82 * u, 120 * u));
    c.strokeRoundRect(card, 28 * u, 5 * u, kGold);
    c.strokeRoundRect(card.inset(9 * u), 20 * u, 1.5f * u, kGold.withAlpha(150));

    // The trophy: a cup with two handles on a stepped foot, a star on its bowl.
    const Paint gold = horizontal(kGold.darker(0.15f), kGold.lighter(0.45f), w / 2 - 50 * u, w / 2 + 10 * u);
    for (const float side : {-1.f, 1.f}) {
        Shape handle = [=](float x, float y) {
            const float d = std::fabs(std::hypot(x - (w / 2 + side * 44 * u), y - 62 * u) - 17 * u) - 4 * u;
            // Keeps the part of the ring more than 40 units from the middle on its own side;
            // multiplying by `side` mirrors the test, so one formula serves both handles.
            return std::max(d, side * (w / 2 + side * 40 * u - x));
        };
        c.fill(handle, {0, 30 * u, w, 60 * u}, solid(kGold.darker(0.1f)));
    }
    // The lower half of a disc of radius 46, cut flat at 42; the lip painted next spans 34 to 46
    // and hides the cut.
    Shape bowl = [=](float x, float y) { return std::max(std::hypot(x - w / 2, y - 42 * u) - 46 * u, 42 * u - y); };
    c.fill(bowl, {w / 2 - 50 * u, 38 * u, 100 * u, 54 * u}, gold);
    c.fillRoundRect({w / 2 - 48 * u, 34 * u, 96 * u, 12 * u}, 5 * u, solid(kGold.lighter(0.3f)));
    // The pieces overlap by 2 units so that no gap opens between them: the bowl ends at 88 and the
    // stem starts at 86, and the two steps begin at 102 and 110 in the same way.
    c.fillRoundRect({w / 2 - 8 * u, 86 * u, 16 * u, 18 * u}, 3 * u, gold);
    c.fillRoundRect({w / 2 - 28 * u, 102 * u, 56 * u, 10 * u}, 4 * u, solid(kGold.darker(0.05f)));
    c.fillRoundRect({w / 2 - 38 * u, 110 * u, 76 * u, 10 * u}, 4 * u, solid(kGold.darker(0.25f)));
    IconPainter::star(c, {w / 2 - 15 * u, 46 * u, 30 * u, 30 * u}, 5, 0.45f, {255, 252, 236, 255});

    // The ribbon the title lies on, its ends folded back.
    const float top = 124 * u, bottom = 176 * u, mid = (top + bottom) / 2;
    // Each end reaches 132 units out at its corners but only 118 at its middle, which gives the
    // notch. It starts at 96, under the band that reaches 104 and is painted afterwards, and hangs
    // 8 lower to look folded behind.
    for (const float side : {-1.f, 1.f}) {
        const float edge = w / 2 + side * 118 * u, inner = w / 2 + side * 96 * u;
        c.fill(polygon({{inner, top + 8 * u},
                        {edge + side * 14 * u, top + 8 * u},
                        {edge, mid + 4 * u},
                        {edge + side * 14 * u, bottom + 8 * u},
                        {inner, bottom + 8 * u}}),
               {0, top, w, bottom - top + 12 * u}, solid(Color{214, 170, 80, 255}));
    }
    c.fillRoundRect({w / 2 - 104 * u, top, 208 * u, bottom - top}, 6 * u,
                    vertical(Color{255, 242, 200, 255}, Color{244, 214, 140, 255}, top, bottom));
    c.strokeRoundRect({w / 2 - 104 * u, top, 208 * u, bottom - top}, 6 * u, 2 * u, Color{190, 140, 60, 255});

    // A clock: the match starts at its hour.
    const float cx = w / 2, cy = 232 * u, cr = 34 * u;
    c.fillCircle(cx, cy, cr + 5 * u, solid(kGold.darker(0.15f)));
    c.fillCircle(cx, cy, cr, radial(Color{255, 253, 244, 255}, Color{232, 222, 196, 255}, cx, cy, cr));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees. Sine for x and minus cosine for y put 0 at the top and run
        // clockwise, so i = 3 lies on the right; every third mark is longer.
        const float a = i * kPi / 6;
        const float len = i % 3 == 0 ? 7 * u : 4 * u;
        c.line(cx + std::sin(a) * (cr - 3 * u), cy - std::cos(a) * (cr - 3 * u), cx + std::sin(a) * (cr - 3 * u - len),
               cy - std::cos(a) * (cr - 3 * u - len), 2 * u, kInk);
    }
    // The hands are fixed parts of the picture, scaled with the rest; no time is read from the
    // request. The hub goes on last to cover where they join.
    c.line(cx, cy, cx, cy - 24 * u, 3.5f * u, kInk);
    c.line(cx, cy, cx + 16 * u, cy + 6 * u, 4.5f * u, kInk);
    c.fillCircle(cx, cy, 4 * u, solid(Color{200, 50, 40, 255}));
    for (const float side : {-1.f, 1.f})
        IconPainter::star(c, {cx + side * 78 * u - 11 * u, cy - 11 * u, 22 * u, 22 * u}, 5, 0.45f, kGold.lighter(0.2f));
}

}  // namespace assetgen
