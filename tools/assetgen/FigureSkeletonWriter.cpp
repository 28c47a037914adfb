/*
 * Builds a small Spine skeleton around one painted figure: the page image, the atlas text that
 * cuts it up and the skeleton JSON that moves the pieces. The figure and a glowing star are drawn
 * side by side on one canvas, then described twice, first as atlas regions in pixels and then as
 * bones, slots and attachments. The names "figure" and "star" tie the three outputs together, and
 * the sizes come from the constants below, so a change to one output has to be carried into the
 * others. Every requested animation name gets the same motion.
 */
#include "assetgen/FigureSkeletonWriter.h"

#include "assetgen/FigurePainter.h"
#include "assetgen/IconPainter.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace assetgen {

namespace {

constexpr int kFigureW = static_cast<int>(FigurePainter::kMascotWidth);
constexpr int kFigureH = static_cast<int>(FigurePainter::kMascotHeight);
constexpr int kStar = 72;

// The field name is given at run time, so this serves a timeline of a single value, here the
// rotation's "angle". nlohmann turns a list of string-first pairs into an object, which gives
// {"time": 1, "angle": -180}.
nlohmann::json key(double time, const char* field, double value) {
    return {{"time", time}, {field, value}};
}

nlohmann::json pair(double time, double x, double y) {
    return {{"time", time}, {"x", x}, {"y", y}};
}

// The figure bobs up and back over 1.2 s; the star turns once every two seconds and swells
// twice, so the two never fall into step.
nlohmann::json motion() {
    using nlohmann::json;
    // Each timeline ends on the pose it began with, so a loop closes without a jump. The full turn
    // is cut into two halves because Spine's 3.8 runtimes take the shorter way between two angles;
    // straight from 0 to -360 the star would stand still.
    return {{"bob", {{"translate", json::array({pair(0, 0, 0), pair(0.6, 0, 10), pair(1.2, 0, 0)})}}},
            {"star",
             {{"rotate", json::array({key(0, "angle", 0), key(1, "angle", -180), key(2, "angle", -360)})},
              {"scale",
               json::array({pair(0, 1, 1), pair(0.5, 1.3, 1.3), pair(1, 1, 1), pair(1.5, 1.3, 1.3), pair(2, 1, 1)})}}}};
}

}  // namespace

SkeletonWriter::Output FigureSkeletonWriter::build(const std::string& pageFile, const std::string& figure,
                                                   const std::set<std::string>& animations) {
    SkeletonWriter::Output out;
    // The 8 extra pixels leave 4 on either side of the star: the page is 440 wide, the figure ends
    // at 360 and the star covers 364 to 436. The gaps keep linear filtering from mixing the two
    // regions at their edges.
    const int pageW = kFigureW + kStar + 8, pageH = kFigureH;
    out.page = Canvas(pageW, pageH);
    ArtRequest request;
    request.key = pageFile;
    request.width = kFigureW;
    request.height = kFigureH;
    request.spec.kind = figure;
    Canvas body(kFigureW, kFigureH);
    FigurePainter::paint(body, request);
    out.page.draw(body, 0, 0);
    const float sx = kFigureW + 4, sy = 4;
    // The glow goes down first and fades to alpha 0 at its rim, so the star's region has no
    // visible square edge; the solid star, inset by 10 to a box of 52, is painted over it.
    out.page.fillCircle(
        sx + kStar / 2.f, sy + kStar / 2.f, kStar / 2.f,
        radial({255, 250, 210, 200}, {255, 210, 80, 0}, sx + kStar / 2.f, sy + kStar / 2.f, kStar / 2.f));
    IconPainter::star(out.page, {sx + 10, sy + 10, kStar - 20.f, kStar - 20.f}, 5, 0.45f, {255, 214, 60, 255});

    // These rectangles must match what was drawn above, since the runtime cuts the page by them
    // alone. The blank first line opens a page entry in the atlas format.
    std::ostringstream atlas;
    atlas << "\n"
          << pageFile << "\nsize: " << pageW << "," << pageH
          << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
          << "figure\n  rotate: false\n  xy: 0, 0\n  size: " << kFigureW << ", " << kFigureH << "\n  orig: " << kFigureW
          << ", " << kFigureH << "\n  offset: 0, 0\n  index: -1\n"
          << "star\n  rotate: false\n  xy: " << sx << ", " << sy << "\n  size: " << kStar << ", " << kStar
          << "\n  orig: " << kStar << ", " << kStar << "\n  offset: 0, 0\n  index: -1\n";
    out.atlas = atlas.str();

    using nlohmann::json;
    // Bones are y up from the figure's centre; the star sits just above the raised hand.
    const double handX = FigurePainter::kMascotHandX - kFigureW / 2.0;
    // The hand is 122 down from the top of 460, so 230 - 122 puts it 108 above the centre, and 30
    // more lifts the star to 138. Sideways it is 326 - 180 = 146.
    const double handY = kFigureH / 2.0 - FigurePainter::kMascotHandY + 30;
    json skel;
    skel["skeleton"] = {{"spine", "3.8.99"}, {"width", kFigureW}, {"height", kFigureH}, {"images", ""}};
    // Spine reads bones in order, so a parent must stand before its children. The star hangs on
    // "bob" and therefore rises with the figure while it turns and swells on its own.
    skel["bones"] = json::array({{{"name", "root"}},
                                 {{"name", "bob"}, {"parent", "root"}},
                                 {{"name", "star"}, {"parent", "bob"}, {"x", handX}, {"y", handY}}});
    // Slots are drawn in list order, which puts the star in front of the figure.
    skel["slots"] = json::array({{{"name", "figure"}, {"bone", "bob"}, {"attachment", "figure"}},
                                 {{"name", "star"}, {"bone", "star"}, {"attachment", "star"}}});
    // With no path given, an attachment finds its atlas region by its own name, and with no offset
    // it is centred on its slot's bone.
    skel["skins"] = json::array({{{"name", "default"},
                                  {"attachments",
                                   {{"figure", {{"figure", {{"width", kFigureW}, {"height", kFigureH}}}}},
                                    {"star", {{"star", {{"width", kStar}, {"height", kStar}}}}}}}}});
    // Starting from an explicit object makes an empty set of names come out as {} and not as null.
    json anims = json::object();
    for (const auto& name : animations) anims[name] = {{"bones", motion()}};
    skel["animations"] = anims;
    out.json = skel.dump(1);
    return out;
}

}  // namespace assetgen
