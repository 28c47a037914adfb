/*
 * Runs the generator on the shipped resources and on a small fixture tree of cards, then reads the
 * written files back and checks sizes, pixels, atlas frames, fonts, skeletons and sounds. The
 * fixture class generates each tree on first use and shares the result between its tests, so those
 * tests must treat the output as read-only. Helpers turn a written file, or one frame of a sheet,
 * into a Canvas that can be compared pixel by pixel. The tests outside the fixture paint single
 * pictures or work in a temporary folder of their own.
 */
#include "assetgen/ArtPainter.h"
#include "assetgen/AssetGenerator.h"
#include "assetgen/AssetPlan.h"
#include "assetgen/TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// A file that cannot be opened gives an empty text, so the failure shows up in the comparison that
// follows and not here.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The picture of a file as a canvas (any format SDL_image reads); empty when unreadable.
Canvas loadPicture(const fs::path& p) {
    SDL_Surface* raw = IMG_Load(p.string().c_str());
    if (raw == nullptr) {
        return {};
    }
    // Converting first gives one layout for PNG and JPEG alike: four bytes per pixel in the order
    // red, green, blue, alpha, whatever the byte order of the machine. The loop below relies on
    // it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Canvas c(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch and not by 4 * width, because a surface may pad its rows.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            c.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
    }
    SDL_FreeSurface(s);
    return c;
}

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Frame rectangles of a property-list sprite sheet, by frame name.
std::map<std::string, FrameRect> plistFrames(const std::string& text) {
    std::map<std::string, FrameRect> frames;
    // Matches only a name whose dictionary starts with its frame. The text "{{2,4},{278,86}}"
    // gives x 2, y 4, width 278 and height 86; an entry laid out differently is left out, and the
    // count checks then notice.
    const std::regex entry(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        frames[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
    }
    return frames;
}

// The picture a key stands for: its own file, or its frame cut out of its atlas sheet.
Canvas pictureOf(const fs::path& out, const TextureEntry& e) {
    // An empty plist means the picture has a file of its own. A frame that the sheet does not list
    // gives an empty canvas, so the size checks fail under the key's name instead of the test
    // ending here.
    if (e.plist.empty()) {
        return loadPicture(out / e.key);
    }
    const auto frames = plistFrames(readFile(out / (e.plist + ".plist")));
    auto it = frames.find(e.frameName());
    if (it == frames.end()) {
        return {};
    }
    return loadPicture(out / (e.plist + ".png")).crop(it->second.x, it->second.y, it->second.w, it->second.h);
}

std::string fixture(const std::string& name) {
    return std::string(PHZ_SOURCE_DIR) + "/tests/tools/assetgen/fixtures/" + name;
}

// Each test program run generates only the trees its tests look at, once.
class Generated : public ::testing::Test {
protected:
    // The tree is kept beside the report and the folder, because the tests compare the written
    // pictures with the entries that asked for them.
    struct Output {
        ResourceTree tree;
        GenerateReport report;
        fs::path dir;
    };

    static const Output& shipped() {
        // A static local is generated at the first call and kept until the program ends, so a run
        // filtered to card tests never pays for the shipped tree.
        static const Output out = generate(PHZ_RES_SOURCE_DIR, "shipped", true);
        return out;
    }
    static const Output& cards() {
        // The output goes one level deeper, into "cards/out", so that the fixture's key
        // "../escape.png" would land in "cards", still within the folder removed at the end.
        static const Output out = generate(fixture("cards"), "cards/out", false);
        return out;
    }
    // Runs once after the last test of the suite and removes the output of both trees together
    // with the contact sheet.
    static void TearDownTestSuite() { fs::remove_all(base()); }

    // The process id keeps test programs running at the same time from writing into each other's
    // folder.
    static fs::path base() { return fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid())); }

private:
    static Output generate(const std::string& res, const std::string& name, bool sheet) {
        // The tree moves into the result before the run, so the report describes the very tree
        // that the tests later walk through.
        Output out{ResourceTree::load(res), {}, base() / name};
        GenerateOptions options;
        options.outDir = out.dir.string();
        if (sheet) {
            options.contactSheet = (base() / "sheet.png").string();
        }
        out.report = AssetGenerator::run(out.tree, options);
        return out;
    }
};

}  // namespace

TEST_F(Generated, EveryMappedPictureHasItsDeclaredSizeAndFormat) {
    EXPECT_TRUE(shipped().report.problems.empty()) << ::testing::PrintToString(shipped().report.problems);
    int checked = 0;
    for (const auto& [key, e] : shipped().tree.maps().entries()) {
        // Such an entry declares an atlas and has no picture or size of its own; its frames are
        // entries in their own right.
        if (e.isPlist) {
            continue;
        }
        const Canvas c = pictureOf(shipped().dir, e);
        EXPECT_EQ(c.width(), e.w) << key;
        EXPECT_EQ(c.height(), e.h) << key;
        if (e.plist.empty()) {
            const std::string head = readFile(shipped().dir / key).substr(0, 4);
            // A JPEG begins with FF D8 FF and a fourth byte that varies, so that byte is taken
            // from the file itself. A PNG begins with 89 and the letters PNG. Atlas frames are
            // skipped because their key names no file.
            EXPECT_EQ(head, e.isJpeg() ? std::string("\xFF\xD8\xFF", 3) + head[3] : std::string("\x89PNG")) << key;
        }
        ++checked;
    }
    // The exact count shows that the loop did not pass by checking nothing. It has to be changed
    // whenever a picture is added to or taken out of the shipped maps.
    EXPECT_EQ(checked, 614);
    EXPECT_GT(loadPicture(base() / "sheet.png").width(), 0);
}

TEST_F(Generated, CommonAtlasHoldsItsFramesWithoutOverlap) {
    const auto frames = plistFrames(readFile(shipped().dir / "common/common/common.plist"));
    const Canvas sheet = loadPicture(shipped().dir / "common/common/common.png");
    ASSERT_EQ(frames.size(), 27u);
    for (const auto& [name, r] : frames) {
        EXPECT_LE(r.x + r.w, sheet.width()) << name;
        EXPECT_LE(r.y + r.h, sheet.height()) << name;
        for (const auto& [other, o] : frames) {
            // Two frames are apart when one ends at or before the start of the other in either
            // direction. Touching is allowed: x 0 with width 10 and x 10 do not overlap. The loop
            // also meets each frame paired with itself, which the name comparison lets through.
            const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
            EXPECT_TRUE(name == other || apart) << name << " overlaps " << other;
        }
    }
    const FrameRect ok = frames.at("cmn_btn_55.png");
    EXPECT_EQ(ok.w, 278);
    EXPECT_EQ(ok.h, 86);
    // The frame's pixels are the OK button's own picture.
    const AssetPlan plan = AssetPlan::build(shipped().tree);
    const auto job = std::find_if(plan.pictures.begin(), plan.pictures.end(),
                                  [](const PictureJob& p) { return p.request.key == "common/common/cmn_btn_55.png"; });
    ASSERT_NE(job, plan.pictures.end());
    EXPECT_EQ(job->atlas, "common/common/common");
    TextRenderer text(GenerateOptions{}.fontPath);
    // Equal pixels need the same font on both sides; the shipped run leaves fontPath at its
    // default, and so does this one. The check also relies on painting the same request twice
    // giving the same picture.
    EXPECT_EQ(ArtPainter(text).paint(job->request).pixels(), sheet.crop(ok.x, ok.y, ok.w, ok.h).pixels());
}

// Stretching a nine-slice picture repeats its middle rows and columns. They must all be
// alike, or the ornament smears; the corners outside them then stay as drawn.
TEST_F(Generated, NineSlicePicturesStretchWithoutSmearing) {
    int checked = 0;
    for (const auto& [key, e] : shipped().tree.maps().entries()) {
        if (!e.capInsets) {
            continue;
        }
        const Insets in = *e.capInsets;
        const Canvas c = pictureOf(shipped().dir, e);
        // Ends the test on a wrong width, because the loops below read pixels at positions taken
        // from the insets and the canvas.
        ASSERT_EQ(c.width(), e.w) << key;
        int smeared = 0;
        for (int y = 0; y < c.height(); ++y) {
            // The first middle column is the reference, so the comparison starts one further on.
            // With x 10 and width 4, columns 11, 12 and 13 must equal column 10 in every row of
            // the picture. The second pair of loops does the same for the middle rows.
            for (int x = in.x + 1; x < in.x + in.w; ++x) {
                smeared += c.at(x, y) == c.at(in.x, y) ? 0 : 1;
            }
        }
        for (int x = 0; x < c.width(); ++x) {
            for (int y = in.y + 1; y < in.y + in.h; ++y) {
                smeared += c.at(x, y) == c.at(x, in.y) ? 0 : 1;
            }
        }
        EXPECT_EQ(smeared, 0) << key;
        // The corners carry the frame: the top-left one is not empty.
        int inked = 0;
        for (int y = 0; y < in.y; ++y) {
            for (int x = 0; x < in.x; ++x) {
                inked += c.at(x, y).a > 0 ? 1 : 0;
            }
        }
        // Insets that start at row 0 leave no top corner to look at, so such pictures are exempt.
        EXPECT_TRUE(in.y == 0 || inked > 0) << key;
        ++checked;
    }
    // Guards against a loop that finds no insets, and changes with the number of nine-slice
    // entries in the shipped maps.
    EXPECT_EQ(checked, 73);
}

TEST_F(Generated, EveryCardStyleGetsAllTwentyFacesWithRedCardsInRed) {
    const auto frames = plistFrames(readFile(cards().dir / "game/card/small/card.plist"));
    // Each value must exist twice: as a picture of its own in the hand folder and as a frame of
    // the small atlas.
    for (int v = 1; v <= 20; ++v) {
        const Canvas hand = loadPicture(cards().dir / ("game/card/hand/" + std::to_string(v) + ".png"));
        ASSERT_EQ(hand.width(), 60) << v;
        ASSERT_EQ(hand.height(), 180) << v;
        EXPECT_EQ(frames.count(std::to_string(v) + ".png"), 1u) << v;
        int red = 0, black = 0;
        for (const auto& p : hand.pixels()) {
            // Only nearly opaque pixels of a clear colour count, which leaves out soft edges and
            // the pale ground of the card.
            red += p.a > 200 && p.r > 150 && p.g < 90 && p.b < 90 ? 1 : 0;
            black += p.a > 200 && p.r < 70 && p.g < 70 && p.b < 70 ? 1 : 0;
        }
        // Values 11 to 20 repeat the units of 1 to 10: 12 gives 11 % 10 + 1 = 2 and is red, 20
        // gives 10 and is red, 13 gives 3 and is black. Subtracting before the remainder keeps 10
        // and 20 from becoming 0.
        const int unit = (v - 1) % 10 + 1;
        const bool isRed = unit == 2 || unit == 7 || unit == 10;
        EXPECT_EQ(red > 40, isRed) << "card " << v << " red pixels " << red;
        EXPECT_EQ(black > 40, !isRed) << "card " << v << " dark pixels " << black;
        if (v <= 10) {  // the small and the big numeral of one value differ
            const Canvas twin = loadPicture(cards().dir / ("game/card/hand/" + std::to_string(v + 10) + ".png"));
            EXPECT_NE(hand.pixels(), twin.pixels()) << v;
        }
    }
    EXPECT_EQ(loadPicture(cards().dir / "game/card/hand/back.png").width(), 60);
}

// Atlas frames share one name space across atlases, so the table's card sets prefix their
// files; the faces a set is completed with carry the same prefix.
TEST_F(Generated, PrefixedCardSetsAreCompletedUnderTheirPrefix) {
    const auto frames = plistFrames(readFile(shipped().dir / "phz/game/card_desk/card_desk.plist"));
    for (int v = 1; v <= 20; ++v) {
        EXPECT_EQ(frames.count("desk_" + std::to_string(v) + ".png"), 1u) << v;
        // A bare "7.png" in this atlas could clash with the frame of the same name in another card
        // set, so its absence matters as much as the prefixed name being there.
        EXPECT_EQ(frames.count(std::to_string(v) + ".png"), 0u) << v;
    }
}

TEST_F(Generated, LayoutsGetTheirFontsSkeletonsParticlesAndSounds) {
    const std::string fnt = readFile(cards().dir / "game/font/score.fnt");
    const Canvas page = loadPicture(cards().dir / "game/font/score.png");
    ASSERT_GT(page.width(), 0);
    for (char32_t cp : {U'胡', U'息', U'1', U'2'}) {
        std::smatch m;
        // The font description lists characters by decimal code point, so '1' is looked up as
        // "char id=49". The four captured numbers are x, y, width and height, and the glyph's
        // right and bottom edges must lie within the page.
        const std::regex glyph("char id=" + std::to_string(static_cast<int>(cp)) +
                               R"( x=(\d+) y=(\d+) width=(\d+) height=(\d+))");
        ASSERT_TRUE(std::regex_search(fnt, m, glyph)) << static_cast<int>(cp);
        EXPECT_LE(std::stoi(m[1]) + std::stoi(m[3]), page.width());
        EXPECT_LE(std::stoi(m[2]) + std::stoi(m[4]), page.height());
    }

    const auto skeleton = nlohmann::json::parse(readFile(cards().dir / "game/effect/win.json"));
    for (const char* name : {"DH-win", "DH-lose"}) {
        ASSERT_TRUE(skeleton["animations"].contains(name)) << name;
        bool moves = false;
        for (const auto& [bone, timelines] : skeleton["animations"][name]["bones"].items()) {
            for (const auto& [kind, keys] : timelines.items()) {
                // A timeline moves when it has at least two keys and the first two differ. One
                // moving timeline of any bone is enough, since the other bones may rest.
                moves = moves || (keys.size() > 1 && keys.front() != keys[1]);
            }
        }
        EXPECT_TRUE(moves) << name;
    }
    EXPECT_NE(readFile(cards().dir / "game/effect/win.atlas").find("win.png"), std::string::npos);
    EXPECT_GT(loadPicture(cards().dir / "game/effect/win.png").width(), 0);

    EXPECT_NE(readFile(cards().dir / "game/effect/trail.plist").find("<string>trail.png</string>"), std::string::npos);
    EXPECT_GT(loadPicture(cards().dir / "game/effect/trail.png").width(), 0);
    EXPECT_EQ(loadPicture(cards().dir / "game/gametable/digits.png").width(), 200);

    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The name ends in .mp3, but the content must be WAV data: this loader reads nothing else. The
    // buffer belongs to SDL and is returned with SDL_FreeWAV.
    ASSERT_NE(SDL_LoadWAV((cards().dir / "game/sound/win.mp3").string().c_str(), &spec, &buf, &len), nullptr);
    EXPECT_GT(len, 1000u);
    SDL_FreeWAV(buf);

    // The table background is green baize.
    const Canvas table = loadPicture(cards().dir / "game/gametable/table_bg.jpg");
    const Color mid = table.at(table.width() / 2, table.height() / 2);
    // The margin of 30 over both other channels leaves room for JPEG losses, which shift single
    // pixels slightly.
    EXPECT_GT(mid.g, mid.r + 30);
    EXPECT_GT(mid.g, mid.b + 30);
}

// Each announcing animation shows its own captioned plate, which slams in and fades out.
TEST_F(Generated, AnnouncingSkeletonsShowOneCaptionedPlateEach) {
    const fs::path dir = shipped().dir / "phz/game/effect";
    const auto skeleton = nlohmann::json::parse(readFile(dir / "xpeffect.json"));
    const std::string atlas = readFile(dir / "xpeffect.atlas");
    std::set<std::string> plates;
    for (const char* name : {"chi", "peng", "pao", "wei", "chouwei", "ti", "shoudi", "bakuai"}) {
        ASSERT_TRUE(skeleton["animations"].contains(name)) << name;
        const auto& anim = skeleton["animations"][name];
        // The plate of an animation is the first attachment set on its caption slot. Collecting
        // the names in a set makes two animations that share a plate show up as a count below
        // eight.
        const std::string plate = anim["slots"]["caption"]["attachment"][0]["name"];
        plates.insert(plate);
        // The line breaks on both sides demand a whole line, so a plate name that is merely part
        // of a longer one does not count.
        EXPECT_NE(atlas.find("\n" + plate + "\n"), std::string::npos) << name;
        const auto& scale = anim["bones"]["plate"]["scale"];
        // The plate must start at more than twice its final scale. The last colour key ends in 00,
        // which is the alpha, so the plate is invisible when the animation ends.
        EXPECT_GT(scale.front()["x"].get<double>(), 2 * scale.back()["x"].get<double>()) << name << " slams in";
        EXPECT_EQ(anim["slots"]["caption"]["color"].back()["color"], "ffffff00") << name << " fades out";
    }
    EXPECT_EQ(plates.size(), 8u) << "a plate of its own for every animation";
    // The plates hold their red faces and light captions.
    const Canvas page = loadPicture(dir / "xpeffect.png");
    int red = 0, light = 0;
    for (int y = 200; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const Color c = page.at(x, y);
            // Each comparison adds 1 or 0. The two conditions exclude each other, as red needs
            // green below 80 and light needs it above 200, so no pixel counts twice.
            red += c.a > 200 && c.r > 150 && c.g < 80;
            light += c.a > 200 && c.r > 230 && c.g > 200 && c.b < 190;
        }
    }
    EXPECT_GT(red, 10000);
    EXPECT_GT(light, 3000);
}

TEST_F(Generated, KeysLeavingTheOutputFolderAreRefused) {
    const auto& problems = cards().report.problems;
    // Exactly one problem is expected, so this also shows that the rest of the card fixture was
    // accepted, on which the other card tests depend.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("../escape.png"), std::string::npos);
    EXPECT_FALSE(fs::exists(cards().dir.parent_path() / "escape.png"));
}

TEST_F(Generated, OutputIsTheSameForAnyNumberOfJobs) {
    GenerateOptions options;
    options.outDir = (base() / "serial").string();
    options.jobs = 1;
    // Generates the shipped tree a second time with one worker, into a folder of its own, so the
    // shared output stays as it was for the other tests.
    const auto serial = AssetGenerator::run(shipped().tree, options);
    ASSERT_EQ(serial.files.size(), shipped().report.files.size());
    for (const auto& f : serial.files) {
        // The two runs have different roots, so files are paired by their path below the root and
        // then compared byte for byte.
        const fs::path rel = fs::relative(f, options.outDir);
        EXPECT_EQ(readFile(f), readFile(shipped().dir / rel)) << rel;
    }
}

// Pictures of one size but different names are told apart (OK from cancel, a check box on
// from off, one icon from the next); only twins of one file name may look alike.
TEST_F(Generated, DifferentPicturesOfOneSizeDiffer) {
    std::map<std::pair<int, int>, std::vector<const TextureEntry*>> bySize;
    for (const auto& [key, e] : shipped().tree.maps().entries()) {
        if (!e.isPlist) {
            // The pointers refer to entries of the shared tree, which outlives the test.
            bySize[{e.w, e.h}].push_back(&e);
        }
    }
    for (const auto& [size, entries] : bySize) {
        // Each picture is read once: the pairs of a size are many, and an atlas frame costs a
        // read of its whole sheet.
        std::vector<Canvas> pictures;
        for (const TextureEntry* e : entries) {
            pictures.push_back(pictureOf(shipped().dir, *e));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                // Entries with one frame name may show the same picture, so such pairs are passed
                // over. Every other pair within a size is compared once, as j starts behind i.
                if (entries[i]->frameName() == entries[j]->frameName()) {
                    continue;
                }
                EXPECT_NE(pictures[i].pixels(), pictures[j].pixels())
                    << entries[i]->key << " looks like " << entries[j]->key;
            }
        }
    }
}

// Item pictures are named by item id: the items every edition knows keep their own symbol
// whatever glyph the art gives them, so none of them looks like the default item.
TEST(ItemArt, WellKnownItemsKeepTheirOwnSymbolWhateverTheGlyph) {
    TextRenderer text(GenerateOptions{}.fontPath);
    ArtPainter painter(text);
    // Only key and glyph vary between calls. Kind and size stay fixed, so a difference in pixels
    // must come from the symbol.
    auto paint = [&](const std::string& key, const std::string& glyph) {
        ArtRequest r;
        r.key = key;
        r.width = r.height = 150;
        r.spec.kind = "item";
        r.spec.glyph = glyph;
        return painter.paint(r).pixels();
    };
    const auto fallback = paint("common/items/item_default.png", "diamond");
    // Starting with the default item makes the search below reject a known item that falls back to
    // it, as well as two known items that look alike.
    std::vector<std::vector<Color>> seen = {fallback};
    for (const char* id : {"0", "19", "106", "108", "2623", "12291"}) {
        const std::string key = std::string("common/items/") + id + ".png";
        const auto picture = paint(key, "diamond");
        EXPECT_EQ(picture, paint(key, "hexagon")) << id << ": the id, not the glyph, picks the symbol";
        EXPECT_EQ(std::find(seen.begin(), seen.end(), picture), seen.end()) << id << " looks like another item";
        seen.push_back(picture);
    }
    EXPECT_NE(paint("common/items/60.png", "diamond"), paint("common/items/60.png", "picture"))
        << "an item no edition knows by id follows its glyph";
}

// The preview's forward arrow is one picture, mirrored for the way back: the two symbols are
// each other's mirror images.
TEST(ItemArt, TheForwardArrowIsTheMirrorOfTheBackArrow) {
    TextRenderer text(GenerateOptions{}.fontPath);
    ArtPainter painter(text);
    auto paint = [&](const std::string& glyph) {
        ArtRequest r;
        r.key = "x/arrow.png";
        r.width = r.height = 64;
        r.spec.kind = "icon";
        r.spec.glyph = glyph;
        return painter.paint(r);
    };
    const Canvas back = paint("arrow"), forward = paint("forward");
    int differ = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color a = back.at(x, y), b = forward.at(63 - x, y);
            // Only the alpha is compared, and differences up to 40 are let through, since soft
            // edges need not mirror exactly. Column 0 of the back arrow meets column 63 of the
            // forward one. At most 203 of the 4096 pixels may differ.
            differ += std::abs(a.a - b.a) > 40;
        }
    }
    EXPECT_LT(differ, 64 * 64 / 20) << "only the outline's pixels may differ";
    // The mirror check would also hold with the two arrows swapped. These two points fix the
    // direction: ink near the right edge, next to none near the left.
    EXPECT_GT(forward.at(52, 32).a, 200) << "the tip is on the right";
    EXPECT_LT(forward.at(4, 32).a, 40);
}

TEST(Generation, ADroppedKeyLeavesNoPictureBehind) {
    const fs::path dir = fs::temp_directory_path() / ("assetgen-stale-" + std::to_string(::getpid()));
    const fs::path res = dir / "res", out = dir / "out";
    fs::create_directories(res / "x");
    // Each call replaces the whole map and runs into the same output folder, so the second run
    // meets the files of the first.
    auto generate = [&](const char* map) {
        std::ofstream(res / "x/TextureMap.json") << map;
        GenerateOptions options;
        options.outDir = out.string();
        return AssetGenerator::run(ResourceTree::load(res.string()), options);
    };
    generate(R"({"x/a.png": {"w": 8, "h": 8}, "x/b.png": {"w": 8, "h": 8}})");
    ASSERT_TRUE(fs::exists(out / "x/b.png"));
    // Has to be written after the first run has made the folder. The second run must remove only
    // what an earlier run of the generator produced, so this file stays although no key names it.
    std::ofstream(out / "keep.pb") << "x";  // another writer's file in the same folder
    generate(R"({"x/a.png": {"w": 8, "h": 8}})");
    EXPECT_TRUE(fs::exists(out / "x/a.png"));
    EXPECT_FALSE(fs::exists(out / "x/b.png"));
    EXPECT_TRUE(fs::exists(out / "keep.pb"));
    fs::remove_all(dir);
}
