/*
 * Paints three small pictures onto one page and describes them as an animated skeleton. The region
 * list made first is used again for the drawing, the atlas text and the attachment sizes, which
 * keeps pixels and coordinates in step. The JSON follows, with one motion for each animation name,
 * picked by the name's place in the set. Nothing is written to disk here: the caller gets the
 * page, the atlas and the JSON back together.
 */
#include "assetgen/SkeletonWriter.h"

#include "assetgen/IconPainter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

struct Region {
    const char* name;
    int x, y, size;
};

// Each inner pair starts with a string, so the JSON library takes the braces as an object:
// key(0.5, "angle", -180) gives {"time": 0.5, "angle": -180.0}.
nlohmann::json key(double time, const char* field, double value) {
    return {{"time", time}, {field, value}};
}

// Gives the bone timelines of one animation. The index wraps at four, so a fifth name (index 4)
// gets the spin again. Pulse, bounce and swing end on the values they start with, and the spin
// ends on a whole turn, so the jump back to time 0 does not show.
nlohmann::json motion(std::size_t index) {
    using nlohmann::json;
    switch (index % 4) {
        case 0:  // spin: the star turns once a second, the spark circles twice as fast
            return {{"spin",
                     {{"rotate", json::array({key(0, "angle", 0), key(0.5, "angle", -180), key(1, "angle", -360)})}}},
                    {"orbit", {{"rotate", json::array({key(0, "angle", 0), key(1, "angle", 720)})}}}};
        case 1:  // pulse: the whole figure breathes
            return {{"root",
                     {{"scale", json::array({{{"time", 0}, {"x", 1}, {"y", 1}},
                                             {{"time", 0.4}, {"x", 1.25}, {"y", 1.25}},
                                             {{"time", 0.8}, {"x", 1}, {"y", 1}}})}}}};
        case 2:  // bounce
            return {{"root",
                     {{"translate", json::array({{{"time", 0}, {"x", 0}, {"y", 0}},
                                                 {{"time", 0.3}, {"x", 0}, {"y", 40}},
                                                 {{"time", 0.6}, {"x", 0}, {"y", 0}}})}}}};
        default:  // swing
            return {{"spin",
                     {{"rotate", json::array({key(0, "angle", -25), key(0.5, "angle", 25), key(1, "angle", -25)})}}}};
    }
}

}  // namespace

SkeletonWriter::Output SkeletonWriter::build(const std::string& pageFile, int w, int h,
                                             const std::set<std::string>& animations) {
    Output out;
    out.page = Canvas(w, h);
    // Three regions side by side, sized to the page.
    const int big = std::max(8, std::min(w / 2 - 6, h - 4));
    // On a page of 256 by 128 the ring gets min(122, 124) = 122, the star min(81, 126, 124) = 81
    // and the spark min(40, 41) = 40. The lower bounds keep the sizes positive on a very small
    // page, where the subtractions could fall below zero.
    const int mid = std::max(6, std::min(big * 2 / 3, std::min(w - big - 8, h - 4)));
    const int small = std::max(4, std::min(mid / 2, h - mid - 6));
    const std::vector<Region> regions = {
        {"ring", 2, 2, big}, {"star", big + 4, 2, mid}, {"spark", big + 4, mid + 4, small}};

    const Region& ring = regions[0];
    const float rc = ring.size / 2.0f;
    // The alpha grows from 0 at the centre to 200 towards the rim, which leaves the middle open
    // for the star.
    out.page.fillCircle(ring.x + rc, ring.y + rc, rc - 1,
                        radial({255, 230, 140, 0}, {255, 190, 60, 200}, ring.x + rc, ring.y + rc, rc));
    out.page.stroke(circle(ring.x + rc, ring.y + rc, rc - 2), {0, 0, static_cast<float>(w), static_cast<float>(h)},
                    std::max(2.0f, rc * 0.08f), {255, 240, 190, 255});
    const Region& star = regions[1];
    IconPainter::star(out.page,
                      {static_cast<float>(star.x), static_cast<float>(star.y), static_cast<float>(star.size),
                       static_cast<float>(star.size)},
                      5, 0.45f, {255, 214, 60, 255});
    const Region& spark = regions[2];
    const float sc = spark.size / 2.0f;
    // Fades to alpha 0 at the region's edge, so the spark shows no hard rim.
    out.page.fillCircle(spark.x + sc, spark.y + sc, sc,
                        radial({255, 255, 255, 255}, {120, 200, 255, 0}, spark.x + sc, spark.y + sc, sc));

    std::ostringstream atlas;
    // The atlas refers to its picture by this name, so the caller has to save the page as
    // `pageFile`.
    atlas << "\n"
          << pageFile << "\nsize: " << w << "," << h << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const auto& r : regions) {
        atlas << r.name << "\n  rotate: false\n  xy: " << r.x << ", " << r.y << "\n  size: " << r.size << ", " << r.size
              << "\n  orig: " << r.size << ", " << r.size << "\n  offset: 0, 0\n  index: -1\n";
    }
    out.atlas = atlas.str();

    using nlohmann::json;
    json skel;
    skel["skeleton"] = {{"spine", "3.8.99"}, {"width", big}, {"height", big}, {"images", ""}};
    // Parents come before their children, as skeleton readers expect. The tip lies 0.45 of the
    // ring's size from the centre, which is 0.9 of the radius: 54.9 of 61 for a ring of 122.
    skel["bones"] = json::array({{{"name", "root"}},
                                 {{"name", "spin"}, {"parent", "root"}},
                                 {{"name", "orbit"}, {"parent", "spin"}},
                                 {{"name", "tip"}, {"parent", "orbit"}, {"x", big * 0.45}}});
    // The slot order is the drawing order: the ring lies at the back and the spark in front.
    skel["slots"] = json::array({{{"name", "ring"}, {"bone", "root"}, {"attachment", "ring"}},
                                 {{"name", "star"}, {"bone", "spin"}, {"attachment", "star"}},
                                 {{"name", "spark"}, {"bone", "tip"}, {"attachment", "spark"}}});
    json attachments;
    for (const auto& r : regions) {
        // The outer name is the slot and the inner one the attachment, which also names the atlas
        // region; the three have to stay equal.
        attachments[r.name] = {{r.name, {{"width", r.size}, {"height", r.size}}}};
    }
    skel["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
    // Starts as an object so that an empty set of names is written as {} and not as null.
    json anims = json::object();
    std::size_t i = 0;
    // The set is sorted, so a new name can shift the motions of the names after it.
    for (const auto& name : animations) {
        anims[name] = {{"bones", motion(i++)}};
    }
    skel["animations"] = anims;
    out.json = skel.dump(1);
    return out;
}

}  // namespace assetgen
