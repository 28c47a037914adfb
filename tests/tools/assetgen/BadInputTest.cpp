// The generator and the checker on small broken resource trees made in a temporary folder:
// each bad input is a problem naming its file and entry, fails the run, and nothing outside
// the output folder is written or removed.
#include "assetgen/AssetGenerator.h"
#include "assetgen/LayoutChecker.h"
#include "assetgen/ResourcePath.h"
#include "assetgen/ResourceTree.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// A resource folder `res` and an output folder `out` below a fresh temporary folder.
class Scratch {
public:
    // The process id keeps test programs running side by side apart, and the serial number does
    // the same for several Scratch objects within one program. Only the resource folder is
    // created; the output folder is left for the generator to make.
    Scratch() {
        static std::atomic<int> serial{0};
        dir_ =
            fs::temp_directory_path() / ("assetgen-bad-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // A process id can come round again, so a folder left by a run that was killed is emptied
        // before use.
        fs::remove_all(dir_);
        fs::create_directories(res());
    }
    ~Scratch() { fs::remove_all(dir_); }

    fs::path dir() const { return dir_; }
    fs::path res() const { return dir_ / "res"; }
    // Two levels below the scratch folder, so that a path climbing out with "../../" still lands
    // inside it, where strayFiles can see it and the destructor removes it.
    fs::path out() const { return dir_ / "nested/out"; }

    // Writing the same name again replaces the old text. The temporary stream closes at the end of
    // the statement, so the text is on disk before the next generate or check reads it.
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((res() / rel).parent_path());
        std::ofstream(res() / rel, std::ios::binary) << text;
    }

    // Loads the tree afresh on each call, so a test can rewrite an input and run again into the
    // same output folder. That is how the stale file cases get their second run.
    GenerateReport generate() const {
        GenerateOptions options;
        options.outDir = out().string();
        options.jobs = 2;
        return AssetGenerator::run(ResourceTree::load(res().string()), options);
    }

    // Reads the inputs independently of generate and needs no output, so the two can be called in
    // either order.
    std::vector<std::string> check() const {
        std::vector<std::string> texts;
        for (const auto& f : LayoutChecker::check(ResourceTree::load(res().string()))) {
            texts.push_back(f.text());
        }
        return texts;
    }

    // Every file below the scratch folder that is neither an input nor an output.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> stray;
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            const std::string rel = e.path().lexically_relative(dir_).generic_string();
            // Works on paths relative to the scratch folder: "escaped.png" is a stray,
            // "nested/out/x/ui.png" is not. Folders themselves are not counted, so an empty one
            // left outside goes unreported here.
            if (!e.is_directory() && rel.rfind("res/", 0) != 0 && rel.rfind("nested/out/", 0) != 0) {
                stray.push_back(rel);
            }
        }
        return stray;
    }

private:
    fs::path dir_;
};

// Tests give only the telling part of a message, since the match is for a substring of one whole
// text.
bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The checker puts the kind of place between a problem's file and its message.
bool checkerReports(const std::vector<std::string>& faults, const std::string& problem) {
    // Splits "x/Assets.json: field ..." after the file name: 5 characters past the cut keep
    // ".json" with the file, 7 skip the colon and space as well. A fault must then begin with the
    // file and hold the message anywhere after. A problem without ".json: " leaves the file empty,
    // which matches a fault of any file.
    const auto cut = problem.find(".json: ");
    const std::string message = cut == std::string::npos ? problem : problem.substr(cut + 7);
    const std::string file = cut == std::string::npos ? "" : problem.substr(0, cut + 5);
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
        return f.rfind(file, 0) == 0 && f.find(message) != std::string::npos;
    });
}

// nested(2) gives "[[]]": balanced brackets, so depth is the one thing wrong with the text.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

// Dots are refused only as a whole path part: "d..e.png" is a plain name, while "a/.." and "./a"
// are not. Empty parts, as in "a//b" and "a/", a drive letter, backslashes and control characters
// are refused too.
TEST(ResourcePath, OnlyPlainRelativePathsAreSafe) {
    for (const char* good : {"a.png", "common/common/cmn_btn_9.png", "a/b.c/d..e.png"}) {
        EXPECT_TRUE(ResourcePath::safe(good)) << good;
    }
    for (const char* bad : {"", "/etc/x", "..", "../x", "a/../../x", "a/..", "./a", "a/./b", "a//b", "a/", "C:/x",
                            "a\\..\\b", "a\x01.png"}) {
        EXPECT_FALSE(ResourcePath::safe(bad)) << bad;
    }
}

// An atlas path that leaves the output folder is refused like a key: the run fails, no
// sheet is written anywhere, and the checker reports it.
TEST(BadInput, AtlasPathsLeavingTheOutputFolderAreRefused) {
    Scratch s;
    // Relative to the output folder "nested/out", these land in the scratch folder.
    const std::string absolute = (s.dir() / "escaped").string();
    // The three ways out are a direct climb, a climb hidden behind a folder name, and an absolute
    // path. All of them name the same place in the scratch folder: "nested/out/x/../../../escaped"
    // is "escaped" there.
    for (const std::string& plist : {std::string("../../escaped"), std::string("x/../../../escaped"), absolute}) {
        // Without this the good atlas left by the previous pass would satisfy the last check of
        // the loop even if this run wrote nothing.
        fs::remove_all(s.out());
        const std::string frame = R"("x/a.png": {"w": 8, "h": 8, "plist": ")" + plist + "\"}";
        // The map also holds a valid atlas, so the test can tell refusing one entry from giving up
        // on the whole map.
        s.write("x/TextureMap.json",
                "{" + frame + R"(, "x/ui": {"isPlist": true}, "x/b.png": {"w": 8, "h": 8, "plist": "x/ui"}})");
        const auto report = s.generate();
        const std::string fault = "\"x/a.png\": field \"plist\" \"" + plist + "\" is not a relative path";
        EXPECT_TRUE(anyContains(report.problems, fault)) << ::testing::PrintToString(report.problems);
        EXPECT_TRUE(checkerReports(s.check(), "x/TextureMap.json: " + fault)) << plist;
        // Must come after generate, whose writes it looks for. An empty list means that no sheet,
        // nor any other file, landed beside the two folders.
        EXPECT_EQ(s.strayFiles(), std::vector<std::string>{}) << plist;
        EXPECT_TRUE(fs::exists(s.out() / "x/ui.png")) << "the good atlas of the same map is still written";
    }
}

// Fields of the wrong type or range in every authored file: a problem naming file, entry and
// field, both for the generator (which then fails) and for the checker; never an abort.
TEST(BadInput, WronglyTypedFieldsAreProblemsNamingFileAndEntry) {
    // One expected text serves both tools: the generator's problem must contain it whole, and
    // checkerReports splits it to fit the checker's wording.
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    // The limits in the messages belong to the cases. A picture may be 8192 on a side, and a
    // character map has ten cells in a row, so a cell may be 8192 / 10 = 819 wide. The width
    // 18446744073709551615 is the largest unsigned 64-bit number; it must be reported as written
    // and not wrap round to a negative one.
    const std::vector<Case> cases = {
        {"x/TextureMap.json", R"({"x/a.png": {"w": "8", "h": 8}})",
         R"(x/TextureMap.json: "x/a.png": field "w" is a text, not an integer)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8, "format": 3}})",
         R"(x/TextureMap.json: "x/a.png": field "format" is a number, not a text)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8, "plist": 5}})",
         R"(x/TextureMap.json: "x/a.png": field "plist" is a number, not a text)"},
        {"x/TextureMap.json", R"({"x/a": {"isPlist": "yes"}})",
         R"(x/TextureMap.json: "x/a": field "isPlist" is a text, not true or false)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8.5, "h": 8}})",
         R"(x/TextureMap.json: "x/a.png": field "w" is a fraction, not an integer)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 100000, "h": 100000}})",
         R"(x/TextureMap.json: "x/a.png": field "w" is 100000, outside 1 to 8192)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 18446744073709551615, "h": 8}})",
         R"(x/TextureMap.json: "x/a.png": field "w" is 18446744073709551615, outside 1 to 8192)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8, "capInsets": [1, 2, 3, 4]}})",
         R"(x/TextureMap.json: "x/a.png": field "capInsets" is a list, not an object)"},
        // x + w overflows a 32-bit sum and would pass the inside-the-image check.
        {"x/TextureMap.json",
         R"({"x/a.png": {"w": 8, "h": 8, "capInsets": {"x": 2147483647, "y": 1, "w": 2147483647, "h": 1}}})",
         R"(x/TextureMap.json: "x/a.png" capInsets: field "x" is 2147483647, outside 0 to 8192)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8, "capInsets": {"x": 1, "y": 1, "w": "2", "h": 1}}})",
         R"(x/TextureMap.json: "x/a.png" capInsets: field "w" is a text, not an integer)"},
        {"x/layout/layout_t.json", R"({"nodes": [{"type": "Label", "id": 2, "labelType": "1"}]})",
         R"(x/layout/layout_t.json: record id 2: field "labelType" is a text, not an integer)"},
        {"x/layout/layout_t.json", R"({"nodes": [{"type": "Label", "id": 2, "labelType": 1, "font": 5}]})",
         R"(x/layout/layout_t.json: record id 2: field "font" is a number, not a text)"},
        {"x/layout/layout_t.json",
         R"({"nodes": [{"type": "Label", "id": 2, "labelType": 1, "font": "x/f.fnt", "str": ["a"]}]})",
         R"(x/layout/layout_t.json: record id 2: field "str" is a list, not a text)"},
        // Ten cells of 1000 pixels make a picture wider than any allowed.
        {"x/layout/layout_t.json",
         R"({"nodes": [{"type": "Label", "id": 2, "labelType": 2, "font": "x/d.png", "w": 1000, "h": 20}]})",
         R"(x/layout/layout_t.json: record id 2: field "w" is 1000, outside 1 to 819)"},
        {"x/layout/layout_t.json", R"({"nodes": [{"type": "Label", "id": 2, "labelType": 2, "font": "x/d.png"}]})",
         R"(x/layout/layout_t.json: record id 2: a character map needs the cell size w and h)"},
        {"x/layout/layout_t.json", R"({"nodes": [{"type": "Skeleton", "id": 2, "url": 7}]})",
         R"(x/layout/layout_t.json: record id 2: field "url" is a number, not a text)"},
        {"x/layout/layout_t.json", R"({"nodes": [{"type": "ParticleSystem", "id": 2, "url": "../p.plist"}]})",
         R"(x/layout/layout_t.json: record id 2: field "url" "../p.plist" is not a relative path)"},
        {"x/Assets.json", R"({"art": []})", R"(x/Assets.json: field "art" is a list, not an object)"},
        {"x/Assets.json", R"({"art": {"x/a.png": {"kind": 4}}})",
         R"(x/Assets.json: art "x/a.png": field "kind" is a number, not a text)"},
        {"x/Assets.json", R"({"art": {"x/a.png": {"value": "2"}}})",
         R"(x/Assets.json: art "x/a.png": field "value" is a text, not an integer)"},
        {"x/Assets.json", R"({"fonts": {"x/f.fnt": {"size": "big"}}})",
         R"(x/Assets.json: font "x/f.fnt": field "size" is a text, not an integer)"},
        {"x/Assets.json", R"({"fonts": {"x/f.fnt": {"size": 100000}}})",
         R"(x/Assets.json: font "x/f.fnt": field "size" is 100000, outside 1 to 256)"},
        {"x/Assets.json", R"({"fonts": {"x/f.fnt": 3}})", R"(x/Assets.json: font "x/f.fnt": is not an object)"},
        {"x/Assets.json", R"({"sounds": {"x/s.mp3": 3}})", R"(x/Assets.json: sound "x/s.mp3": the kind is not a text)"},
        {"x/Assets.json", R"({"figures": {"x/f.json": 3}})",
         R"(x/Assets.json: figure "x/f.json": the kind is not a text)"},
        {"x/Assets.json", R"({"sounds": {"/tmp/s.mp3": "click"}})",
         R"(x/Assets.json: "/tmp/s.mp3" is not a relative path inside the resource folder)"},
        {"x/Assets.json", R"({"particles": [5]})", R"(x/Assets.json: particles: an entry is not a text)"},
        {"x/Assets.json", R"({"skeletons": {"x/s.json": "walk"}})",
         R"(x/Assets.json: skeleton "x/s.json": is not a list of animation names)"},
        {"x/Assets.json", R"({"effects": {"x/e.json": ["chi"]}})",
         R"(x/Assets.json: effect "x/e.json": is not an object of animation captions)"},
        {"x/Assets.json", R"({"effects": {"x/e.json": {"chi": 4}}})",
         R"(x/Assets.json: effect "x/e.json": the caption of "chi" is not a text)"},
        {"x/Assets.json", R"({"effects": {"../e.json": {"chi": "吃"}}})",
         R"(x/Assets.json: "../e.json" is not a relative path inside the resource folder)"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the broken file of one case from adding problems to the
        // next.
        Scratch s;
        s.write(c.file, c.text);
        const auto report = s.generate();
        EXPECT_TRUE(anyContains(report.problems, c.problem)) << c.text << "\n"
                                                             << ::testing::PrintToString(report.problems);
        const auto faults = s.check();
        EXPECT_TRUE(checkerReports(faults, c.problem)) << ::testing::PrintToString(faults);
    }
}

TEST(BadInput, DeepNestingIsRefusedBeforeParsing) {
    // All three kinds of authored file go through the same limit, so each is tried. Its text is
    // valid JSON, which leaves the depth as the reason for the refusal.
    for (const char* file : {"x/TextureMap.json", "x/Assets.json", "x/layout/layout_t.json"}) {
        Scratch s;
        // 200000 levels is far past the limit of 64. The test depends on the refusal coming back
        // as an ordinary problem, with the program still running to report it.
        s.write(file, "{\"nodes\": " + nested(200000) + "}");
        const std::string problem = std::string(file) + ": nests objects and lists deeper than 64 levels";
        EXPECT_TRUE(anyContains(s.generate().problems, problem)) << file;
        EXPECT_TRUE(checkerReports(s.check(), problem)) << file;
    }
    Scratch s;  // a bracket inside a text is no nesting
    // The 100 brackets would break the limit of 64 if the count did not skip quoted texts. The
    // format value itself is a text, as the field demands, so the run must end without a problem.
    s.write("x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8, "format": ")" + nested(100) + R"("}})");
    EXPECT_EQ(s.generate().problems, std::vector<std::string>{});
}

// Sizes that are allowed on their own but make a sheet too large are refused before drawing.
TEST(BadInput, SheetsLargerThanTheLimitAreRefused) {
    Scratch s;
    std::string chars;
    // 3000 consecutive characters at size 256 cannot share a sheet: even one of 8192 a side has
    // room for about 32 by 32, or 1024, of them.
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 3000; ++cp) {
        chars += eng::utf8::encode(cp);
    }
    // Each frame here keeps to the limit of 8192 a side, so the entries pass on their own and the
    // sheets are what fails. The frame of 8192 by 2 needs a sheet of 16384 by 8, and the two big
    // frames hold 2 * 8192 * 8192 = 134217728 pixels, twice what one full sheet can.
    s.write("x/TextureMap.json", R"({"x/ui": {"isPlist": true}, "x/wide.png": {"w": 8192, "h": 2, "plist": "x/ui"},
        "x/big": {"isPlist": true}, "x/b1.png": {"w": 8192, "h": 8192, "plist": "x/big"},
        "x/b2.png": {"w": 8192, "h": 8192, "plist": "x/big"}})");
    s.write("x/Assets.json", R"({"fonts": {"x/f.fnt": {"size": 256, "chars": ")" + chars + R"("}}})");
    const auto report = s.generate();
    EXPECT_TRUE(anyContains(report.problems, "the atlas \"x/ui\" would be 16384 by 8, larger than 8192 per side"))
        << ::testing::PrintToString(report.problems);
    EXPECT_TRUE(anyContains(report.problems, "the bitmap font \"x/f.fnt\" has more glyphs than one page"));
    // Two frames of the largest size (512 MB of pixels) are refused before either is painted.
    EXPECT_TRUE(anyContains(report.problems, "the atlas \"x/big\" holds 134217728 pixels of frames, more than one"));
    // A refused sheet must leave no file at all, not even a partial one that a later build step
    // could pick up.
    EXPECT_FALSE(fs::exists(s.out() / "x/big.png"));
    EXPECT_FALSE(fs::exists(s.out() / "x/ui.png"));
    EXPECT_FALSE(fs::exists(s.out() / "x/f.fnt"));
}

// Entries and files that give no picture are problems, never silently left out.
TEST(BadInput, EveryRefusedEntryFailsTheRun) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the name is a folder
        const char* problem;
    };
    // Several problems here leave out the file name; for those checkerReports accepts the message
    // from any file. A width of 0 and a height of -3 are out of range, while an absent height gets
    // a message of its own.
    const std::vector<Case> cases = {
        {"x/TextureMap.json", R"({"x/a.png": 5})", R"(x/TextureMap.json: entry "x/a.png" is not an object)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 0, "h": 8}})", R"("x/a.png": field "w" is 0, outside 1 to 8192)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": -3}})", R"("x/a.png": field "h" is -3, outside 1 to 8192)"},
        {"x/TextureMap.json", R"({"x/a.png": {"w": 8}})", R"(image "x/a.png" lacks a positive w and h)"},
        {"x/TextureMap.json", R"([{"x/a.png": {"w": 8, "h": 8}}])",
         "x/TextureMap.json: a texture map must be an object of entries"},
        {"x/TextureMap.json", nullptr, "x/TextureMap.json: is not a regular file"},
        {"x/Assets.json", nullptr, "x/Assets.json: is not a regular file"},
        {"x/layout/layout_t.json", nullptr, "x/layout/layout_t.json: is not a regular file"},
    };
    for (const auto& c : cases) {
        Scratch s;
        // A valid map in another folder goes with every broken input. Its picture must still
        // appear, which shows that a problem fails the run without stopping the other work.
        s.write("y/TextureMap.json", R"({"y/ok.png": {"w": 8, "h": 8}})");
        if (c.text != nullptr) {
            s.write(c.file, c.text);
        } else {
            // Makes a folder bearing the very name of the expected file, so that the name is found
            // but cannot be read as a file.
            fs::create_directories(s.res() / c.file);
        }
        const auto report = s.generate();
        EXPECT_TRUE(anyContains(report.problems, c.problem)) << c.file << "\n"
                                                             << ::testing::PrintToString(report.problems);
        EXPECT_TRUE(checkerReports(s.check(), c.problem)) << c.file;
        EXPECT_TRUE(fs::exists(s.out() / "y/ok.png")) << "the rest is still written";
    }
    // A root that does not exist is reported the same way, through the tree's problems, so a
    // caller has to look at them and cannot wait for an exception.
    EXPECT_TRUE(anyContains(ResourceTree::load("/nonexistent-resources").problems(), "cannot be read"));
}

#if defined(PHZ_ASSETGEN_PROGRAM) && defined(PHZ_CMAKE_COMMAND)
// The build step's command: a refused entry stops the build and leaves the stamp unwritten.
TEST(BadInput, TheBuildStepFailsWithTheRun) {
    Scratch s;
    // Kept outside both the resource and the output folder, so neither loading nor the removal of
    // stale files can touch it.
    const fs::path stamp = s.dir() / "stamp";
    auto build = [&] {
        // The command goes through the shell, hence the quotes round each path. Leak detection is
        // switched off through the environment, so that a leak report cannot turn the exit code of
        // a good run into a failure. Output is discarded; the exit code and the stamp are the
        // evidence.
        const std::string command = std::string("'") + PHZ_CMAKE_COMMAND + "' -E env ASAN_OPTIONS=detect_leaks=0 '" +
                                    PHZ_ASSETGEN_PROGRAM + "' --res '" + s.res().string() + "' --out '" +
                                    s.out().string() + "' --jobs 2 --stamp '" + stamp.string() + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    s.write("x/TextureMap.json", R"({"x/ok.png": {"w": 8, "h": 8}, "x/a.png": {"w": "8", "h": 8}})");
    // The failing build has to run first: a stamp left by a successful one would still be there
    // and spoil the check that none was written. The second build then shows that correcting the
    // entry is enough.
    EXPECT_NE(build(), 0);
    EXPECT_FALSE(fs::exists(stamp));
    s.write("x/TextureMap.json", R"({"x/ok.png": {"w": 8, "h": 8}})");
    EXPECT_EQ(build(), 0);
    EXPECT_TRUE(fs::exists(stamp));
}
#endif

// Stale files are removed without following links: a listed file that became a link loses
// only the link, a listed folder that became a link keeps what lies behind it, and nothing
// is written through such a folder either.
TEST(BadInput, LinksInTheOutputFolderAreNeverFollowed) {
    Scratch s;
    s.write("x/TextureMap.json",
            R"({"x/a.png": {"w": 8, "h": 8}, "y/b.png": {"w": 8, "h": 8}, "z/c.png": {"w": 8, "h": 8}})");
    // An assertion that ends the test, because everything below relies on all three pictures
    // having been written and recorded as the generator's own.
    ASSERT_EQ(s.generate().problems, std::vector<std::string>{});
    const fs::path outside = s.dir() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "b.png") << "keep";
    std::ofstream(outside / "victim.png") << "keep";
    // Swaps the folder "y" for a link to a folder that holds a file of the same name, "b.png". A
    // removal of "y/b.png" that followed the link would delete the outside file.
    fs::remove_all(s.out() / "y");
    fs::create_directory_symlink(outside, s.out() / "y");
    // Here the picture itself becomes a link, and its folder stays real. The link may go, its
    // target may not.
    fs::remove(s.out() / "z/c.png");
    fs::create_symlink(outside / "victim.png", s.out() / "z/c.png");

    // Dropping both keys makes "y/b.png" and "z/c.png" stale, so this run tries to remove them.
    s.write("x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8}})");
    EXPECT_EQ(s.generate().problems, std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(outside / "b.png"));
    EXPECT_TRUE(fs::exists(outside / "victim.png"));
    // symlink_status looks at the link itself. A plain exists would follow it and call a link with
    // a deleted target absent, which would hide a link that was left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(s.out() / "z/c.png")));

    // The key returns while "y" is still a link, so this run has a picture to write and would
    // reach the outside folder through it.
    s.write("x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8}, "y/b.png": {"w": 8, "h": 8}})");
    const auto report = s.generate();
    EXPECT_TRUE(anyContains(report.problems, "\"y/b.png\" lies behind a symbolic link inside the output folder"))
        << ::testing::PrintToString(report.problems);
    // The content is compared because an overwritten file would still exist.
    std::ifstream kept(outside / "b.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// A file the generator cannot write says why, so that a full disk or a file standing where a
// folder must go is plain from the build log alone.
TEST(BadInput, AFileThatCannotBeWrittenSaysWhy) {
    Scratch s;
    s.write("x/TextureMap.json", R"({"x/a.png": {"w": 8, "h": 8}})");
    fs::create_directories(s.out());
    // An ordinary file now has the name "x", so the folder needed for "x/a.png" cannot be created.
    std::ofstream(s.out() / "x") << "a file where the folder goes";
    const auto report = s.generate();
    EXPECT_TRUE(anyContains(report.problems, "cannot write " + (s.out() / "x/a.png").string() + ": "))
        << ::testing::PrintToString(report.problems);
    // The reason itself is not fixed, only that some text follows the path and that it is not the
    // general remark of the writer giving up.
    EXPECT_FALSE(anyContains(report.problems, ": the writer gave up")) << ::testing::PrintToString(report.problems);
}
