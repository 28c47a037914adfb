/*
 * Builds a page image, its atlas text and a skeleton JSON from a map of animation names to
 * captions. One list of regions drives all three, with the ring first and a plate per caption
 * after it, so that the positions painted, the atlas entries and the attachment sizes agree. The
 * plates are numbered in the map's order, and the last loop walks the same map again to give each
 * animation its plate. Slot, bone and attachment names tie the animations to the skeleton and must
 * match on both sides.
 */
#include "assetgen/EffectSkeletonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

constexpr int kRing = 160;
constexpr int kPlateH = 120;
constexpr int kGap = 4;

struct Region {
    std::string name;
    int x, y, w, h;
};

int plateWidth(const std::string& caption) {
    // Two to four characters of about a plate's height each; the text shrinks to fit.
    const std::size_t chars = std::max<std::size_t>(1, caption.size() / 3);
    // The size is in bytes, and characters taking three bytes in UTF-8 make the division a
    // character count. Six bytes give 2 and a width of 240, twelve or more give the widest plate
    // of 432, and an empty caption still gets 144.
    return static_cast<int>(std::min<std::size_t>(4, chars)) * 96 + 48;
}

void paintRing(Canvas& page, const Region& r) {
    const float c = r.w / 2.0f;
    // The fill starts fully transparent in the middle and grows opaque outwards, so it reads as a
    // glow inside the bright stroke.
    page.fillCircle(r.x + c, r.y + c, c - 1, radial({255, 240, 160, 0}, {255, 170, 40, 220}, r.x + c, r.y + c, c));
    page.stroke(circle(r.x + c, r.y + c, c - 4),
                {0, 0, static_cast<float>(page.width()), static_cast<float>(page.height())}, 5, {255, 248, 210, 255});
}

void paintPlate(TextRenderer& text, Canvas& page, const Region& r, const std::string& caption) {
    const RectF box{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
    page.fillRoundRect(box.inset(2), 26, vertical({196, 40, 32, 255}, {120, 16, 12, 255}, box.y, box.y + box.h));
    page.strokeRoundRect(box.inset(4), 24, 5, {255, 214, 90, 255});
    TextStyle style;
    style.size = 84;
    style.bold = true;
    style.color = {255, 236, 150, 255};
    style.outline = 4;
    style.outlineColor = {90, 20, 0, 255};
    // The last argument holds the text to 12 pixels less than the plate on either side, clear of
    // the gold border.
    text.drawCentered(page, caption, box.x + box.w / 2, box.y + box.h / 2, style, box.w - 24);
}

// Each pair is a time in seconds and one factor used for both axes, so the shape keeps its
// proportions. Keys go out in the order given, so callers list them by rising time.
nlohmann::json scaleKeys(std::initializer_list<std::pair<double, double>> keys) {
    nlohmann::json out = nlohmann::json::array();
    for (auto [t, s] : keys) out.push_back({{"time", t}, {"x", s}, {"y", s}});
    return out;
}

// Colours are eight hex digits with the alpha last: "ffffff00" is invisible and "ffffffff" leaves
// the picture as painted.
nlohmann::json colourKeys(std::initializer_list<std::pair<double, const char*>> keys) {
    nlohmann::json out = nlohmann::json::array();
    for (auto [t, c] : keys) out.push_back({{"time", t}, {"color", c}});
    return out;
}

// The plate slams in from 2.6 times its size, overshoots a little, rests and fades; the ring
// flares out behind it and turns a quarter.
nlohmann::json announce(const std::string& plate) {
    using nlohmann::json;
    // The closing keys sit at this time on every timeline but the attachment's, so the ring,
    // though invisible from 0.6 on, has keys as long as the plate's.
    const double end = EffectSkeletonWriter::kLength;
    return {{"slots",
             {{"caption",
               {{"attachment", json::array({{{"time", 0}, {"name", plate}}})},
                {"color", colourKeys({{0, "ffffff00"}, {0.12, "ffffffff"}, {1.15, "ffffffff"}, {end, "ffffff00"}})}}},
              {"ring", {{"color", colourKeys({{0, "ffffffff"}, {0.6, "ffffff00"}, {end, "ffffff00"}})}}}}},
            {"bones",
             {{"plate", {{"scale", scaleKeys({{0, 2.6}, {0.18, 0.9}, {0.26, 1.0}, {end, 1.06}})}}},
              {"burst",
               {{"scale", scaleKeys({{0, 0.3}, {0.6, 1.6}, {end, 1.6}})},
                {"rotate", json::array({{{"time", 0}, {"angle", 0}}, {{"time", end}, {"angle", -90}}})}}}}}};
}

}  // namespace

SkeletonWriter::Output EffectSkeletonWriter::build(TextRenderer& text, const std::string& pageFile,
                                                   const std::map<std::string, std::string>& captions) {
    // The ring has to stay at index 0: the loops over the plates start at 1 and pair region i with
    // plate i - 1.
    std::vector<Region> regions = {{"ring", kGap, kGap, kRing, kRing}};
    int x = kGap, y = kRing + 2 * kGap, width = kRing + 2 * kGap;
    constexpr int kRowWidth = 1024;
    // The pointers refer to the strings inside the caller's map, which stays unchanged throughout
    // this call, so no caption is copied.
    std::vector<std::pair<std::string, const std::string*>> plates;  // plate name -> caption
    int index = 0;
    for (const auto& [animation, caption] : captions) {
        const int w = plateWidth(caption);
        // Plates 240 wide move x on by 244 from 4, so four fit in a row, leaving x at 980, and a
        // fifth wraps to a row 124 lower.
        if (x + w + kGap > kRowWidth) {
            x = kGap;
            y += kPlateH + kGap;
        }
        regions.push_back({"plate_" + std::to_string(index++), x, y, w, kPlateH});
        plates.emplace_back(regions.back().name, &caption);
        x += w + kGap;
        // x already includes the gap after the plate, so the page keeps a margin at its right
        // edge.
        width = std::max(width, x);
    }
    // One plate row is counted even without captions, which makes the smallest page 168 by 292.
    const int height = y + kPlateH + kGap;

    SkeletonWriter::Output out;
    out.page = Canvas(width, height);
    paintRing(out.page, regions[0]);
    for (std::size_t i = 1; i < regions.size(); ++i) paintPlate(text, out.page, regions[i], *plates[i - 1].second);

    std::ostringstream atlas;
    atlas << "\n"
          << pageFile << "\nsize: " << width << "," << height
          << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    // These names are the ones the skins use for their attachments, which is how a skeleton finds
    // its picture on the page.
    for (const auto& r : regions) {
        atlas << r.name << "\n  rotate: false\n  xy: " << r.x << ", " << r.y << "\n  size: " << r.w << ", " << r.h
              << "\n  orig: " << r.w << ", " << r.h << "\n  offset: 0, 0\n  index: -1\n";
    }
    out.atlas = atlas.str();

    using nlohmann::json;
    json skel;
    skel["skeleton"] = {{"spine", "3.8.99"}, {"width", width}, {"height", kRing}, {"images", ""}};
    skel["bones"] = json::array(
        {{{"name", "root"}}, {{"name", "burst"}, {"parent", "root"}}, {{"name", "plate"}, {"parent", "root"}}});
    // Slots are drawn in list order, which puts the ring behind the plate. The caption slot names
    // no attachment, so no plate shows until an animation's key at time 0 sets one.
    skel["slots"] = json::array(
        {{{"name", "ring"}, {"bone", "burst"}, {"attachment", "ring"}}, {{"name", "caption"}, {"bone", "plate"}}});
    json plateAttachments = json::object();
    for (std::size_t i = 1; i < regions.size(); ++i) {
        plateAttachments[regions[i].name] = {{"width", regions[i].w}, {"height", regions[i].h}};
    }
    skel["skins"] =
        json::array({{{"name", "default"},
                      {"attachments",
                       {{"ring", {{"ring", {{"width", kRing}, {"height", kRing}}}}}, {"caption", plateAttachments}}}}});
    json anims = json::object();
    std::size_t i = 0;
    // The counter relies on the map yielding the same order as in the loop that filled the plates.
    for (const auto& [animation, caption] : captions) anims[animation] = announce(plates[i++].first);
    skel["animations"] = anims;
    out.json = skel.dump(1);
    return out;
}

}  // namespace assetgen
