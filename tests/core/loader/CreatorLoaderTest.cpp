/*
 * Checks the way from layout records in JSON to a node tree, from single records up to whole
 * layout files. Most record tests go through rec and build, which hand records straight to
 * CreatorLoader::buildTree; the load and prefetch tests write layout files first and also follow
 * the texture cache and the reference counts. The closing tests cover placement: edge alignment,
 * which buildTree applies itself, and editor widget margins, which need a separate LayoutUtils
 * call after the build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/component/CreatorAnimation.h"
#include "core/debug/LogManager.h"
#include "core/gui/CreatorLoader.h"
#include "core/gui/NodeExtras.h"
#include "core/manager/ViewTestBed.h"
#include "core/util/ScreenMetrics.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Label.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "layout/LayoutUtils.h"

namespace {

const char* kButton = "common/common/cmn_btn_19.png";
const char* kOtherButton = "common/common/cmn_btn_53.png";
const char* kBox = "common/common/cmn_check_box_bg.png";
const char* kTick = "common/common/cmn_checkbox_sel.png";

// Fields in extra are merged last, so one that repeats a basic key replaces it. The tests give top
// records the parent 1, an id that no record has, and such records end up directly under the root.
Json rec(const std::string& type, int id, int parent, const std::string& name, Json extra = Json::object()) {
    Json r = {{"type", type}, {"id", id}, {"parent", parent}, {"name", name}};
    r.update(extra);
    return r;
}

class CreatorLoaderTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Node> build(const Json& nodes) {
        // Every tree made through build starts with these four pictures loaded, whether or not its
        // records use them.
        ResManager::getInstance().loadTextures({kButton, kOtherButton, kBox, kTick});
        return CreatorLoader::buildTree(bed.director(), Json{{"nodes", nodes}}, "test.json");
    }
    // gtest makes a new fixture object for each test, so each gets its own bed. The trees are
    // locals of the test bodies and are therefore destroyed before the bed whose director they
    // were built with.
    ViewTestBed bed;
};

// Parents are found by id. Records 4 and 6 produce no node, so their children 5 and 7 have no
// parent to join and go to the root instead of to the panel, their grandparent.
TEST_F(CreatorLoaderTest, TreeFollowsParentsAndSkippedRecordsGiveTheirChildrenToTheRoot) {
    auto root = build(Json::array({
        rec("Node", 2, 1, "panel", {{"pos", {{"x", 10}, {"y", 20}}}, {"size", {{"w", 200}, {"h", 100}}}}),
        rec("Label", 3, 2, "title", {{"str", "hi"}, {"pos", {{"x", 5}, {"y", 6}}}}),
        rec("Sprite", 4, 2, "noUrl"),  // lacks its required url: reported and skipped
        rec("Node", 5, 4, "orphan", {{"pos", {{"x", 7}, {"y", 8}}}}),
        rec("Unknown", 6, 2, "strange"),
        rec("Node", 7, 6, "orphan2"),
        rec("Node", 8, 2, "hidden", {{"show", false}}),
    }));
    eng::Node* panel = root->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), (eng::Vec2{10, 20}));
    EXPECT_EQ(panel->getContentSize(), (eng::Size{200, 100}));
    ASSERT_NE(panel->getChildByName("title"), nullptr);
    EXPECT_EQ(panel->getChildByName("title")->getPosition(), (eng::Vec2{5, 6}));
    EXPECT_EQ(panel->getChildByName("noUrl"), nullptr);
    EXPECT_EQ(panel->getChildByName("strange"), nullptr);
    ASSERT_NE(root->getChildByName("orphan"), nullptr);
    // The position is taken over unchanged: nothing is added for the panel at (10, 20), under
    // which the skipped parent would have stood.
    EXPECT_EQ(root->getChildByName("orphan")->getPosition(), (eng::Vec2{7, 8}));
    EXPECT_NE(root->getChildByName("orphan2"), nullptr);
    EXPECT_FALSE(panel->getChildByName("hidden")->isVisible());
}

TEST_F(CreatorLoaderTest, RecordsLackingRequiredFieldsBuildNothing) {
    struct Case {
        const char* type;
        Json fields;
    };
    // Several cases give one field to show that it is not enough: a Toggle needs cross besides
    // normal, and a ProgressBar needs width besides url. With both fields, as in the tests below,
    // these two types are built.
    const Case cases[] = {
        {"Sprite", Json::object()},   {"Button", Json::object()},          {"Toggle", {{"normal", kBox}}},
        {"EditBox", {{"url", kBox}}}, {"ProgressBar", {{"url", kButton}}}, {"Slider", {{"bar", kButton}}},
        {"Skeleton", Json::object()}, {"ParticleSystem", Json::object()},
    };
    for (const Case& c : cases) {
        auto root = build(Json::array({rec(c.type, 2, 1, "n", c.fields)}));
        EXPECT_EQ(root->getChildrenCount(), 0u) << c.type;
    }
}

// A Toggle placed directly in a ToggleGroup becomes a radio button and joins the group. One with a
// plain node in between becomes an ordinary check box, which is why the group counts 1 and not 2.
TEST_F(CreatorLoaderTest, TogglesButtonsAndLabelColours) {
    auto root = build(Json::array({
        rec("ToggleGroup", 2, 1, "group"),
        rec("Toggle", 3, 2, "radio", {{"normal", kBox}, {"cross", kTick}, {"check", true}}),
        rec("Node", 4, 2, "inner"),
        rec("Toggle", 5, 4, "deep", {{"normal", kBox}, {"cross", kTick}}),
        rec("Button", 6, 1, "same", {{"normal", kButton}, {"press", kButton}}),
        rec("Button", 7, 1, "other", {{"normal", kButton}, {"press", kOtherButton}, {"size", {{"w", 300}, {"h", 90}}}}),
        rec("Label", 8, 1, "ttf", {{"labelType", 0}, {"str", "a"}, {"alpha", 102}}),
        rec("Label", 9, 1, "sys", {{"labelType", 3}, {"str", "a"}, {"alpha", 102}}),
    }));
    auto* group = dynamic_cast<eng::RadioButtonGroup*>(root->getChildByName("group"));
    ASSERT_NE(group, nullptr);
    auto* radio = dynamic_cast<eng::RadioButton*>(group->getChildByName("radio"));
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->isSelected());
    EXPECT_EQ(group->getNumberOfRadioButtons(), 1);
    EXPECT_NE(dynamic_cast<eng::CheckBox*>(group->getChildByPath("inner/deep")), nullptr);

    auto* same = dynamic_cast<eng::Button*>(root->getChildByName("same"));
    auto* other = dynamic_cast<eng::Button*>(root->getChildByName("other"));
    ASSERT_TRUE(same && other);
    // A press picture equal to the normal one is not set as a pressed image, so only the button
    // with two different pictures has one.
    EXPECT_FALSE(same->hasPressedImage());
    EXPECT_TRUE(other->hasPressedImage());
    EXPECT_EQ(other->getContentSize(), (eng::Size{300, 90}));

    auto* ttf = dynamic_cast<eng::Label*>(root->getChildByName("ttf"));
    auto* sys = dynamic_cast<eng::Label*>(root->getChildByName("sys"));
    ASSERT_TRUE(ttf && sys);
    // With labelType 0 the alpha of 102 ends up in the text colour. With labelType 3 it is not
    // applied at all: the colour is plain white and the opacity stays 255.
    EXPECT_EQ(ttf->getTextColor(), (eng::Color4B{255, 255, 255, 102}));
    EXPECT_EQ(sys->getColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(sys->getDisplayedOpacity(), 255);
}

// The width field wins over the w of size while h is kept, so 300 with a size of 120 by 20 gives
// 300 by 20. Without a size the height comes from the picture.
TEST_F(CreatorLoaderTest, ALoadingBarsWidthReplacesTheWidthOfItsSize) {
    auto root = build(Json::array({
        rec("ProgressBar", 2, 1, "sized",
            {{"url", kButton}, {"width", 300}, {"percent", 40}, {"size", {{"w", 120}, {"h", 20}}}}),
        rec("ProgressBar", 3, 1, "bare", {{"url", kButton}, {"width", 250}}),
    }));
    auto* sized = dynamic_cast<eng::LoadingBar*>(root->getChildByName("sized"));
    auto* bare = dynamic_cast<eng::LoadingBar*>(root->getChildByName("bare"));
    ASSERT_NE(sized, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(sized->getContentSize(), (eng::Size{300, 20}));
    EXPECT_EQ(sized->getPercent(), 40);
    const auto image = ResManager::getInstance().getResSize(kButton);
    ASSERT_TRUE(image);
    EXPECT_EQ(bare->getContentSize(), (eng::Size{250, image->height})) << "without a size the image's height stays";
}

// A vertical ScrollView record becomes a ListView, and its Node children become items in record
// order. The Label is no widget, so there are two items for three child records.
TEST_F(CreatorLoaderTest, ListViewTakesPlainWidgetsAsItems) {
    auto root = build(Json::array({
        rec("ScrollView", 2, 1, "list", {{"vertical", true}, {"size", {{"w", 300}, {"h", 400}}}}),
        rec("Node", 3, 2, "row1", {{"size", {{"w", 300}, {"h", 50}}}}),
        rec("Node", 4, 2, "row2", {{"size", {{"w", 300}, {"h", 50}}}}),
        rec("Label", 5, 2, "note", {{"str", "x"}}),
    }));
    auto* list = dynamic_cast<eng::ListView*>(root->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getAnchorPoint(), (eng::Vec2{0, 0}));
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[0]->getName(), "row1");
}

TEST_F(CreatorLoaderTest, AnimationRecordsBecomeClipPlayersWithTheirClips) {
    auto root = build(Json::array({
        rec("Animation", 2, 1, "clip",
            {{"defaultClip", "a.anim"}, {"clips", {"a.anim", "b.anim"}}, {"playOnLoad", true}}),
    }));
    auto* player = dynamic_cast<CreatorAnimation*>(root->getChildByName("clip"));
    ASSERT_NE(player, nullptr);
    // The clip paths keep the order of the record, and the default clip, already in the list, is
    // not added a second time.
    EXPECT_EQ(player->getClipPaths(), (std::vector<std::string>{"a.anim", "b.anim"}));
}

// The margins are kept in the node's extras under "widget", with the prefix dropped and the next
// letter in lower case: widgetHorizontalCenter becomes horizontalCenter. An offset says how far to
// shift but not where to place, so alone it stores nothing.
TEST_F(CreatorLoaderTest, WidgetDataOnlyWithAPlacingField) {
    auto root = build(Json::array({
        rec("Node", 2, 1, "placed", {{"widgetLeft", 4}, {"widgetHorizontalCenter", 3}}),
        rec("Node", 3, 1, "offsetOnly", {{"widgetHorizontalCenter", 3}}),
    }));
    const NodeExtras* placed = NodeExtras::find(*root->getChildByName("placed"));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->ccc["widget"]["left"], 4);
    EXPECT_EQ(placed->ccc["widget"]["horizontalCenter"], 3);
    // The node may have extras for other reasons, so either no extras or a null ccc is accepted.
    const NodeExtras* offset = NodeExtras::find(*root->getChildByName("offsetOnly"));
    EXPECT_TRUE(offset == nullptr || offset->ccc.is_null());
}

TEST_F(CreatorLoaderTest, SynchronousAndAsynchronousLoadsCallBackOnceWithTheTextureList) {
    const std::string path = ViewTestBed::uniqueLayout("layout_two");
    bed.writeLayout(path, Json::array({rec("Sprite", 2, 1, "pic", {{"url", kButton}})}), Json::array({kButton}));
    int calls = 0;
    std::vector<std::string> textures;
    // The false asks for a synchronous load: the callback has run by the time load returns, so
    // calls can be checked at once. The textures passed as the last argument come first in the
    // list, before those of the layout itself.
    ASSERT_TRUE(CreatorLoader::load(path,
                                    [&](std::vector<std::string> t, std::unique_ptr<eng::Node> root) {
                                        ++calls;
                                        textures = std::move(t);
                                        EXPECT_NE(root->getChildByName("pic"), nullptr);
                                    },
                                    nullptr, false, {kTick}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(textures, (std::vector<std::string>{kTick, kButton}));

    ASSERT_TRUE(CreatorLoader::load(
        path, [&](std::vector<std::string>, std::unique_ptr<eng::Node>) { ++calls; }, nullptr, true));
    // In the background load returns before the callback has run, so the director has to be
    // pumped. This must happen before the test ends, because the callback writes to the local
    // counter.
    bed.headless().pumpUntil([&] { return calls >= 2; });
    EXPECT_EQ(calls, 2);

    const std::string empty = ViewTestBed::uniqueLayout("layout_empty");
    bed.writeLayout(empty, Json::array());
    // An empty layout is a valid one: the callback still runs and gets a root without children.
    ASSERT_TRUE(CreatorLoader::load(empty, [&](std::vector<std::string> t, std::unique_ptr<eng::Node> root) {
        ++calls;
        EXPECT_TRUE(t.empty());
        EXPECT_EQ(root->getChildrenCount(), 0u);
    }));
    EXPECT_EQ(calls, 3);
}

// A skeleton's atlas pages are textures of its layout: loaded with the others (on the decode
// worker when in the background) and counted, each once, before the tree is built.
TEST_F(CreatorLoaderTest, SkeletonPagesAreLoadedWithTheLayoutsTextures) {
    const std::string page = "common/effect/loading.png";
    const std::string path = ViewTestBed::uniqueLayout("layout_skeletons");
    // Skeletons a and b share one url, so their page must be listed and counted once. The atlas of
    // c does not exist, which adds no page but does not stop the load.
    bed.writeLayout(path,
                    Json::array({rec("Skeleton", 2, 1, "a", {{"url", "common/effect/loading.json"}}),
                                 rec("Skeleton", 3, 1, "b", {{"url", "common/effect/loading.json"}}),
                                 rec("Skeleton", 4, 1, "c", {{"url", "common/anim/x.json"}})}),
                    Json::array({kTick}));
    eng::TextureCache& cache = eng::DrawServices::of(bed.director()).textures();
    // The page must not be cached yet, or finding it at the end would not show that this load
    // brought it in.
    ASSERT_EQ(cache.getTextureForKey(page), nullptr);
    std::vector<std::string> textures;
    bool loaded = false;
    ASSERT_TRUE(CreatorLoader::load(
        path,
        [&](std::vector<std::string> t, std::unique_ptr<eng::Node>) {
            textures = std::move(t);
            loaded = true;
        },
        nullptr, true));
    bed.headless().pumpUntil([&] { return loaded; });
    EXPECT_EQ(textures, (std::vector<std::string>{kTick, page})) << "a missing atlas names no page";
    // The callback owned the tree and dropped it on returning, so this count belongs to the load
    // and not to the skeleton nodes.
    EXPECT_EQ(ResManager::getInstance().getRefCount(page), 1);
    EXPECT_NE(cache.getTextureForKey(page), nullptr);
}

// Decoding ahead puts a layout's pictures (its list and its records' images, an atlas frame as
// its sheet) into the texture cache without counting them; building it later counts as usual.
TEST_F(CreatorLoaderTest, PrefetchDecodesEveryPictureOfALayoutAheadAndCountsNothing) {
    const std::string single = "common/demo/frame_5.png";
    const std::string path = ViewTestBed::uniqueLayout("layout_ahead");
    bed.writeLayout(path,
                    Json::array({rec("Button", 2, 1, "btn", {{"normal", kButton}, {"press", ""}}),
                                 rec("Sprite", 3, 1, "pic", {{"url", single}}),
                                 rec("Skeleton", 4, 1, "anim", {{"url", "common/anim/x.json"}}),
                                 rec("ParticleSystem", 5, 1, "fx", {{"url", "common/fx/x.plist"}})}),
                    Json::array({kTick}));
    const auto layout = CreatorLoader::readLayout(path);
    ASSERT_NE(layout, nullptr);
    // The layout's own list comes first, followed by the pictures of the records in record order.
    EXPECT_EQ(CreatorLoader::pictures(*layout), (std::vector<std::string>{kTick, kButton, single}))
        << "a skeleton's or particle's url is no picture, an empty field is none";

    eng::TextureCache& cache = eng::DrawServices::of(bed.director()).textures();
    const std::string sheet = "common/common/common.png";
    ASSERT_EQ(cache.getTextureForKey(sheet), nullptr);
    // Whoever asks for a prefetch owns this holder. It keeps the decoded textures alive while
    // their reference counts are still 0.
    ResManager::Prefetched kept = ResManager::makePrefetched();
    ASSERT_TRUE(CreatorLoader::prefetch(path, kept));
    // A layout that cannot be read makes prefetch return false, and the same holder still keeps
    // what the call before it asked for.
    EXPECT_FALSE(CreatorLoader::prefetch(ViewTestBed::uniqueLayout("layout_missing"), kept));
    // Prefetch returns before the decoding is done. The button and tick pictures are frames of a
    // sheet, so the wait is for the sheet's key and not for their own names.
    bed.headless().pumpUntil([&] { return cache.getTextureForKey(sheet) && cache.getTextureForKey(single); });
    ResManager& res = ResManager::getInstance();
    // This sweep drops textures that nobody uses. Both would qualify by their count of 0, and it
    // is the holder that saves them.
    res.removeUnuseTextures();
    EXPECT_NE(cache.getTextureForKey(sheet), nullptr) << "held while the asker keeps them";
    EXPECT_NE(cache.getTextureForKey(single), nullptr);
    EXPECT_EQ(res.getRefCount(sheet), 0);
    EXPECT_EQ(res.getRefCount(single), 0);

    auto built = CreatorLoader::buildTree(bed.director(), *layout, "ahead.json");
    EXPECT_EQ(res.getRefCount(single), 1) << "the sprite counts its reference as without the prefetch";
    ASSERT_NE(built->getChildByName("pic"), nullptr);
    EXPECT_EQ(built->getChildByName("pic")->getContentSize(),
              (eng::Size{static_cast<float>(cache.getTextureForKey(single)->width()),
                         static_cast<float>(cache.getTextureForKey(single)->height())}));
    // Both owners have to let go before the sweep: the tree with its counted reference and the
    // holder with its uncounted one. If the holder were still set, the texture would survive as it
    // did above.
    built.reset();
    kept.reset();
    res.removeUnuseTextures();
    EXPECT_EQ(cache.getTextureForKey(single), nullptr) << "let go and used by nothing, it leaves";
}

TEST_F(CreatorLoaderTest, UnreadableLayoutsBuildNothingNeverCallBackAndAreLoggedToTheFile) {
    const std::string logDir = bed.files().getWritablePath();
    std::filesystem::create_directories(logDir);
    auto log = std::make_unique<LogManager>(logDir);
    const std::string missing = ViewTestBed::uniqueLayout("layout_missing");
    const std::string broken = ViewTestBed::uniqueLayout("layout_broken");
    const std::string notLayout = ViewTestBed::uniqueLayout("layout_not");
    // The three paths fail in different ways: no file at all, JSON that breaks off, and valid JSON
    // whose nodes field is a number instead of an array.
    bed.write(CreatorLoader::layoutFile(broken), "{\"nodes\": [");
    bed.write(CreatorLoader::layoutFile(notLayout), "{\"nodes\": 3}");
    bool called = false;
    auto callback = [&](std::vector<std::string>, std::unique_ptr<eng::Node>) { called = true; };
    // Keeps the expected error messages out of the test output. Each capture has to be ended by
    // GetCapturedStdout before another one can begin.
    testing::internal::CaptureStdout();
    for (const std::string& path : {missing, broken, notLayout}) {
        EXPECT_FALSE(CreatorLoader::load(path, callback)) << path;
        // A background load also reports an unreadable layout through its return value, at once,
        // and not through the callback.
        EXPECT_FALSE(CreatorLoader::load(path, callback, nullptr, true)) << path;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(called);
    // The log is read back from disk while the manager is still alive, so pending lines have to be
    // written out first.
    log->flush();
    std::ifstream in(log->getFilePath());
    std::vector<std::string> errors;
    for (std::string line; std::getline(in, line);) {
        if (line.find("[ERROR] layout ") != std::string::npos) errors.push_back(line);
    }
    // Three paths, each loaded twice, make six errors. The count is asserted because the loop
    // below derives the path from the index: 0 and 1 are the missing layout, 2 and 3 the broken
    // one, 4 and 5 the one that is no layout.
    ASSERT_EQ(errors.size(), 6u);
    for (size_t i = 0; i < errors.size(); ++i) {
        const std::string& path = i < 2 ? missing : i < 4 ? broken : notLayout;
        EXPECT_NE(errors[i].find("[ERROR] layout " + path + ":"), std::string::npos) << errors[i];
    }
}

TEST_F(CreatorLoaderTest, MalformedRecordsAreSkippedOrReadWithDefaultsWithoutCrashing) {
    // The text itself is valid JSON; what is wrong is inside the records, such as entries that are
    // no objects, words where numbers belong, an alpha of 999 or files that do not exist.
    const Json nodes = Json::parse(R"([
        null, 3, "text", [], {},
        {"type": 7, "id": 2},
        {"type": "Node", "id": "x", "parent": "y", "pos": "here", "size": 5, "scale": [1], "anchor": null},
        {"type": "Label", "id": 3, "labelType": "zero", "str": 12, "fontSize": "big", "h": 9, "v": -3,
         "overflow": 9, "size": {"w": "a"}, "outline": 1, "color": "red", "alpha": 999},
        {"type": "Sprite", "id": 4, "url": 5, "blend": {"src": "a"}},
        {"type": "Button", "id": 5, "normal": "no/such.png", "press": 3},
        {"type": "Mask", "id": 6, "maskType": 2, "url": "no/such.png", "size": {"w": 10, "h": 10}},
        {"type": "Skeleton", "id": 7, "url": "a.b.c"},
        {"type": "Skeleton", "id": 8, "url": "nodot"},
        {"type": "EditBox", "id": 9, "size": {"w": 100, "h": 30}, "inputMode": 99, "returnType": -4, "maxLength": "9"},
        {"type": "Node", "id": 10, "leftAlign": "far", "topAlign": null, "rightWideAlign": 3}
    ])");
    auto root = build(nodes);
    ASSERT_NE(root, nullptr);
    // A lower bound, since the test leaves open exactly which of the damaged records still give a
    // node.
    EXPECT_GE(root->getChildrenCount(), 4u);
    // No record gave a name, so no node has one: the loader names nodes only from `name`.
    for (const auto& child : root->getChildren()) EXPECT_EQ(child->getName(), "");
}

TEST_F(CreatorLoaderTest, OnlyANonEmptyTextNameNamesANode) {
    // These records are written out by hand because rec always adds a name that is a string. The
    // number 5 is not turned into the text "5"; it counts as no name. The records have no parent
    // either and go to the root in their order.
    auto root = build(Json::array({
        Json{{"type", "Node"}, {"id", 2}, {"name", ""}},
        Json{{"type", "Node"}, {"id", 3}, {"name", 5}},
        Json{{"type", "Node"}, {"id", 4}},
        Json{{"type", "Node"}, {"id", 5}, {"name", "five"}},
    }));
    ASSERT_EQ(root->getChildrenCount(), 4u);
    const char* names[] = {"", "", "", "five"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(root->getChildren()[i]->getName(), names[i]) << i;
}

// Screen-edge alignment on the three design sizes.
struct Screen {
    int frameW, frameH;
    float scaleBoth;  // the factor of a node pinned left and right
};

// Has no bed of its own, unlike the fixture above: the bed needs the frame size, which comes from
// the parameter, so the test body creates it.
class EdgeAlignmentTest : public ::testing::TestWithParam<Screen> {};

TEST_P(EdgeAlignmentTest, BoxesKeepTheirDistanceFromTheSafeEdges) {
    const Screen s = GetParam();
    ViewTestBed bed(s.frameW, s.frameH);
    const Json nodes = Json::array({
        rec("Node", 2, 1, "topLeft", {{"size", {{"w", 100}, {"h", 40}}}, {"leftAlign", 0}, {"topAlign", 0}}),
        rec("Node", 3, 2, "child", {{"size", {{"w", 300}, {"h", 300}}}, {"pos", {{"x", 200}, {"y", 0}}}}),
        rec("Node", 4, 2, "hiddenChild", {{"size", {{"w", 900}, {"h", 900}}}, {"show", false}}),
        rec("Node", 5, 1, "right",
            {{"size", {{"w", 50}, {"h", 50}}}, {"rightAlign", 10}, {"rightWideAlign", 20}, {"bottomAlign", 5}}),
        rec("Node", 6, 1, "stretched", {{"size", {{"w", 1624}, {"h", 750}}}, {"leftAlign", 0}, {"rightAlign", 0}}),
        rec("Node", 7, 1, "centred",
            {{"size", {{"w", 10}, {"h", 10}}}, {"pos", {{"x", 3}, {"y", 4}}}, {"hCenterAlign", true}}),
        Json{{"type", "Node"}, {"name", "noId"}, {"parent", 1}, {"leftAlign", 0}, {"pos", {{"x", 3}, {"y", 4}}}},
    });
    auto root = CreatorLoader::buildTree(bed.director(), Json{{"nodes", nodes}}, "align.json");

    const eng::Rect box = root->getChildByName("topLeft")->getCascadeBoundingBox();
    EXPECT_NEAR(box.origin.x, display().c_safe_left, 0.01);
    EXPECT_NEAR(box.origin.y + box.size.height, display().c_safe_top, 0.01);
    // The visible child counts (from the parent's left side at -50 to its own right side at
    // 300), the hidden one does not.
    EXPECT_NEAR(box.size.width, 350, 0.01);

    const eng::Rect right = root->getChildByName("right")->getCascadeBoundingBox();
    // Where CC_WIDTH_RATIO is set, rightWideAlign replaces rightAlign, so the gap is 20 instead of
    // 10. The bottom distance of 5 has no such variant here.
    EXPECT_NEAR(right.origin.x + right.size.width, display().c_safe_right - (display().CC_WIDTH_RATIO ? 20 : 10), 0.01);
    EXPECT_NEAR(right.origin.y, display().c_safe_bottom + 5, 0.01);

    EXPECT_NEAR(root->getChildByName("stretched")->getScaleX(), s.scaleBoth, 0.001);
    // hCenterAlign does not move the node; it stays where pos puts it.
    EXPECT_EQ(root->getChildByName("centred")->getPosition(), (eng::Vec2{3, 4}));
    // A record without an id is built, but its leftAlign of 0 has no effect and pos stands.
    EXPECT_EQ(root->getChildByName("noId")->getPosition(), (eng::Vec2{3, 4}));
}

// Runs the test once for each screen. Only the 1600 by 1200 one, the narrowest in proportion,
// expects the stretched node to be scaled; a new row needs its own expected factor.
INSTANTIATE_TEST_SUITE_P(DesignSizes, EdgeAlignmentTest,
                         ::testing::Values(Screen{1334, 750, 1.f}, Screen{1600, 1200, 1.334f},
                                           Screen{2165, 1000, 1.f}));

TEST(LayoutUtilsTest, EditorWidgetsStretchAndPlaceInTheirContainer) {
    ViewTestBed bed;
    const Json nodes = Json::array({
        rec("Node", 2, 1, "box", {{"size", {{"w", 1070}, {"h", 150}}}, {"anchor", {{"x", 0}, {"y", 0}}}}),
        rec("Node", 3, 2, "wide",
            {{"size", {{"w", 10}, {"h", 20}}},
             {"anchor", {{"x", 0}, {"y", 0}}},
             {"widgetLeft", 4},
             {"widgetRight", 4},
             {"widgetTop", 100},
             {"widgetBottom", 100}}),
        rec("Node", 4, 2, "centred",
            {{"size", {{"w", 70}, {"h", 50}}},
             {"widgetHCenterAlign", true},
             {"widgetHorizontalCenter", 10},
             {"widgetBottom", 0}}),
    });
    auto root = CreatorLoader::buildTree(bed.director(), Json{{"nodes", nodes}}, "widgets.json");
    eng::Node& box = *root->getChildByName("box");
    // Building the tree only stores the margins, so sizes and positions change here. The call
    // starts at the root and reaches the children of the box, which itself has no margins and
    // keeps its 1070 by 150.
    LayoutUtils::applyCCCWidget(*root);
    eng::Node& wide = *box.getChildByName("wide");
    // Opposite margins set the size: 1070 - 4 - 4 is 1062. For the height, 150 - 100 - 100 would
    // be -50, and it stops at 0.
    EXPECT_EQ(wide.getContentSize(), (eng::Size{1062, 0}));
    // With no height left, the y of 50 is what the top margin gives, 150 - 100, and not the 100 of
    // the bottom margin.
    EXPECT_EQ(wide.getPosition(), (eng::Vec2{4, 50}));
    eng::Node& centred = *box.getChildByName("centred");
    // Anchor at the centre: the position keeps the half-size offset from the box corner.
    EXPECT_EQ(centred.getPosition(), (eng::Vec2{(1070 - 70) * 0.5f + 35 + 10, 25}));
}

}  // namespace
