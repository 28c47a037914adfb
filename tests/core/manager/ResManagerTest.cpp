/*
 * Checks how ResManager turns picture paths into sprites, frames and views, and how it counts and
 * frees the textures behind them. A resource map says whether a path is a plain file or a frame of
 * an atlas, and it supplies sizes and nine-slice insets. Loading raises a count per texture and a
 * running total in megabytes; releasing lowers them, and a purge drops textures that nothing uses.
 * Web addresses take another path: a placeholder first, then a download kept as a file under a
 * name derived from the address. Many tests capture the standard output, because failures and
 * purges are reported there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/manager/ResManager.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Image.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/ImageView.h"
#include "support/ResHttpServer.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

constexpr const char* kBtn9 = "common/common/cmn_btn_9.png";
constexpr const char* kBtn17 = "common/common/cmn_btn_17.png";
constexpr const char* kSheet = "common/common/common.png";
constexpr const char* kBg = "club/bg/bg.png";
constexpr double kMB = 1024.0 * 1024.0;

class ResManagerTest : public eng::test::HeadlessDirectorTest {
protected:
    void SetUp() override {
        // The frames lie side by side, so the sheet is 20 + 8 = 28 wide and 10 high; the memory
        // sums below rely on that.
        files.writeAtlas("common/common/common", {{"cmn_btn_9.png", {20, 10}}, {"cmn_btn_17.png", {8, 8}}});
        files.writeImage(kBg, 40, 30);
        res.addResMapTable(Json::parse(R"({
            "common/common/common": {"format": "RGBA8888", "isPlist": true},
            "common/common/cmn_btn_9.png": {"format": "RGBA8888", "w": 20, "h": 10,
                "capInsets": {"x": 2, "y": 3, "w": 16, "h": 4}, "plist": "common/common/common"},
            "common/common/cmn_btn_17.png": {"format": "RGBA8888", "w": 8, "h": 8, "plist": "common/common/common"},
            "club/bg/bg.png": {"format": "RGB888", "w": 40, "h": 30}
        })"));
    }

    eng::TextureCache& textures() { return eng::DrawServices::of(director()).textures(); }
    // Puts a blank picture straight into the texture cache, so a test can reach many megabytes
    // without writing or decoding files.
    void cacheBlank(const std::string& key, int w, int h) {
        textures().addImage(eng::Image(w, h), key, eng::PixelFormat::RGBA8888);
    }
    bool cached(const std::string& key) { return textures().getTextureForKey(key) != nullptr; }
    // For example 40 x 30 at 24 bits is 3600 bytes. The product is formed in int before the
    // division, so much larger sizes could overflow.
    static double mb(int w, int h, int bits) { return w * h * bits / 8.0 / kMB; }

    res_test::ResTestFiles files{director()};
    ResManager& res = ResManager::getInstance();
};

TEST_F(ResManagerTest, ResolvesPathsToFramesFilesInsetsAndSizes) {
    struct Case {
        const char* path;
        const char* name;
        // Type 1 is a frame in an atlas, named without its folder; type 0 is a plain file, named
        // by its full path. A path missing from the map counts as a plain file.
        int type;
    } cases[] = {{kBtn9, "cmn_btn_9.png", 1}, {kBg, kBg, 0}, {"club/none.png", "club/none.png", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(res.getResName(c.path), c.name) << c.path;
        EXPECT_EQ(res.getResType(c.path), c.type) << c.path;
    }
    EXPECT_EQ(res.getResCapInsets(kBtn9), eng::Rect(2, 3, 16, 4));
    EXPECT_FALSE(res.getResCapInsets(kBg));
    EXPECT_EQ(res.getResSize(kBg), eng::Size(40, 30));
    EXPECT_FALSE(res.getResSize("club/none.png"));
    EXPECT_FALSE(res.getResSize("common/common/common"));  // the atlas entry has no size
}

TEST_F(ResManagerTest, MapsMergeFromModulesWarningOnKeysSeenBefore) {
    files.writeText("area/TextureMap.json",
                    R"({"club/bg/bg.png": {"w": 50, "h": 60}, "area/a.png": {"w": 1, "h": 2}})");
    // Googletest allows one capture of the output at a time, so each must be fetched before the
    // next begins.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(res.addResMap("area.TextureMap"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[WARNING] same res in old res map:club/bg/bg.png"), std::string::npos) << out;
    // The later entry wins: the size goes from 40 x 30 to 50 x 60 in spite of the warning.
    EXPECT_EQ(res.getResSize(kBg), eng::Size(50, 60));
    EXPECT_EQ(res.getResSize("area/a.png"), eng::Size(1, 2));

    files.writeText("broken/TextureMap.json", "{\"a\": ");
    testing::internal::CaptureStdout();
    // A map that cannot be parsed and one that does not exist both return false and leave the
    // entries merged so far untouched.
    EXPECT_FALSE(res.addResMap("broken.TextureMap"));
    EXPECT_FALSE(res.addResMap("absent.TextureMap"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(res.getResSize("area/a.png"), eng::Size(1, 2));
}

TEST_F(ResManagerTest, MalformedEntriesResolveAsPlainFilesWithoutFailing) {
    res.addResMapTable(Json::parse(R"({"bad/x.png": {"w": "10", "h": null, "plist": 5, "capInsets": [1], "format": 3},
                                      "bad/y.png": 3, "bad/z": {"isPlist": "yes"},
                                      "bad/c.png": {"capInsets": {"x": "a"}}})"));
    for (const char* path : {"bad/x.png", "bad/y.png", "bad/z"}) {
        EXPECT_EQ(res.getResType(path), 0) << path;
        EXPECT_EQ(res.getResName(path), path);
        EXPECT_FALSE(res.getResSize(path)) << path;
        EXPECT_FALSE(res.getResCapInsets(path)) << path;
    }
    // Insets given as an object count as present, and a member that is missing or not a number
    // becomes 0. The array in bad/x.png gives no insets at all.
    EXPECT_EQ(res.getResCapInsets("bad/c.png"), eng::Rect(0, 0, 0, 0));
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(res.loadTextures({"bad/x.png", "bad/y.png", "bad/z"}));
    testing::internal::GetCapturedStdout();
    // Nothing could be loaded, so no count may be left behind for these names.
    EXPECT_EQ(res.getCountedKeys(), 0u);
}

TEST_F(ResManagerTest, BackgroundBatchLoadsAnAtlasOnceWhileLoadAtOnceCountsEachFrame) {
    bool emptyDone = false;
    res.asynLoadTextures({}, [&] { emptyDone = true; });
    // An empty list has nothing to wait for, so the callback runs before the call returns.
    EXPECT_TRUE(emptyDone);

    int calls = 0;
    res.asynLoadTextures({kBtn9, kBtn17, kBg}, [&] { ++calls; });
    ASSERT_TRUE(headless.pumpUntil([&] { return calls > 0; }));
    // One more update would bring out a second callback if the batch finished twice.
    director().update(eng::Director::kFrameInterval);
    EXPECT_EQ(calls, 1);
    // Two frames of the same sheet make one load in a background batch, hence 1 and not 2.
    EXPECT_EQ(res.getRefCount(kSheet), 1);
    EXPECT_EQ(res.getRefCount(kBg), 1);
    EXPECT_TRUE(eng::DrawServices::of(director()).frames().findSpriteFrame("cmn_btn_17.png"));

    // Already loaded: the batch finishes inside the call.
    int again = 0;
    res.asynLoadTextures({kBg}, [&] { ++again; });
    EXPECT_EQ(again, 1);
    EXPECT_EQ(res.getRefCount(kBg), 2);

    res.loadTextures({kBtn9, kBtn17});
    // The direct load counts per frame instead: 1 from the batch plus 2 gives 3. A release has to
    // match the way the texture was loaded.
    EXPECT_EQ(res.getRefCount(kSheet), 3);
}

TEST_F(ResManagerTest, LongBackgroundListStartsOverSeveralFramesAndCallsBackOnce) {
    std::vector<std::string> keys;
    for (int i = 0; i < 60; ++i) {
        keys.push_back("long/" + std::to_string(i) + ".png");
        // Already in the cache, so any delay comes from spreading the starts over frames and not
        // from decoding.
        cacheBlank(keys.back(), 2, 2);
    }
    int calls = 0;
    testing::internal::CaptureStdout();
    res.asynLoadTextures(keys, [&] { ++calls; });
    // Unlike the single cached picture above, sixty keys do not finish inside the call.
    EXPECT_EQ(calls, 0);
    headless.advance(0.1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 1);
    for (const std::string& key : keys) EXPECT_EQ(res.getRefCount(key), 1) << key;
}

TEST_F(ResManagerTest, BackgroundBatchWithAFailedTextureStillCallsBackOnce) {
    int calls = 0;
    testing::internal::CaptureStdout();
    res.asynLoadTextures({"club/missing.png", kBg}, [&] { ++calls; });
    bool finished = headless.pumpUntil([&] { return calls > 0; });
    director().update(eng::Director::kFrameInterval);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(finished);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(out.find("Load Texture:club/missing.png error"), std::string::npos) << out;
    // The failed key counts towards finishing the batch but gets no reference, so there is nothing
    // to release for it later.
    EXPECT_EQ(res.getRefCount("club/missing.png"), 0);
    EXPECT_EQ(res.getRefCount(kBg), 1);
}

TEST_F(ResManagerTest, ReleasingCountsDownSubtractsOnceAndNeverReleasesAtlases) {
    const double bg = mb(40, 30, 24), sheet = mb(28, 10, 32);
    std::vector<ResManager::AssetInfo> jobs;
    res.loadTextures({kBg, kBg, kBtn9}, false, [&](const ResManager::AssetInfo& job) { jobs.push_back(job); });
    // One job per requested path, repeats included. The frame's job names the sheet and its plist
    // rather than the frame.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[2].assetName, kSheet);
    EXPECT_EQ(jobs[2].assetType, ResManager::TYPE_PLISTTEXTURE);
    EXPECT_EQ(jobs[2].plistFile, "common/common/common.plist");
    EXPECT_TRUE(jobs[0].isReady());
    // The background was loaded twice but its memory is added once: 3600 bytes, plus 28 x 10 x 4 =
    // 1120 for the sheet.
    EXPECT_NEAR(res.getTotalTextureMB(), bg + sheet, 1e-9);

    res.removeTextures({kBg, kBtn9, kBtn17});  // a layout's list: frames change no count
    EXPECT_EQ(res.getRefCount(kBg), 1);
    EXPECT_EQ(res.getRefCount(kSheet), 1);
    EXPECT_NEAR(res.getTotalTextureMB(), bg + sheet, 1e-9);

    res.removeTextures({kBg});
    EXPECT_EQ(res.getRefCount(kBg), 0);
    // The memory comes off when the count reaches 0, although the texture stays in the cache until
    // a purge.
    EXPECT_NEAR(res.getTotalTextureMB(), sheet, 1e-9);
    res.removeTextures({kBg});
    // An extra release takes the count below zero, but the total must not drop a second time. The
    // purge below sets the count back to 0.
    EXPECT_EQ(res.getRefCount(kBg), -1);
    EXPECT_NEAR(res.getTotalTextureMB(), sheet, 1e-9);

    testing::internal::CaptureStdout();
    res.removeUnuseTextures();  // the purge of the released picture takes nothing off again
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(cached(kBg));
    EXPECT_TRUE(cached(kSheet));
    EXPECT_EQ(res.getRefCount(kBg), 0);
    EXPECT_NEAR(res.getTotalTextureMB(), sheet, 1e-9);
}

TEST_F(ResManagerTest, EveryTextureAddedAboveTheBudgetPurgesUnreferencedOnesButKeepsItself) {
    cacheBlank("big/a.png", 4096, 1856);  // 29 MB each
    cacheBlank("big/b.png", 4096, 1856);
    cacheBlank("old/a.png", 64, 64);
    cacheBlank("pic.png", 1624, 750);
    testing::internal::CaptureStdout();
    res.loadTextures({"big/a.png", "big/b.png", "old/a.png"});
    res.removeTextures({"old/a.png"});
    // 4096 x 1856 x 4 bytes is exactly 29 MB, so the two big pictures make 58. The small one has
    // been released and is already off the total, yet still cached.
    EXPECT_NEAR(res.getTotalTextureMB(), 58.0, 1e-9);

    // Adds about 4.65 MB to the 58, which is over the budget. The purge takes only what has no
    // references, so the big pictures stay and the total remains above it.
    res.loadTextures({"pic.png"});
    EXPECT_FALSE(cached("old/a.png"));
    EXPECT_TRUE(cached("pic.png"));
    EXPECT_TRUE(cached("big/a.png"));
    EXPECT_NEAR(res.getTotalTextureMB(), 58.0 + mb(1624, 750, 32), 1e-9);

    // Still above the budget: the next new texture purges again.
    cacheBlank("old/b.png", 64, 64);
    cacheBlank("small.png", 8, 8);
    res.loadTextures({"old/b.png"});
    res.removeTextures({"old/b.png"});
    // A release does not purge by itself, even above the budget; the next new texture does.
    EXPECT_TRUE(cached("old/b.png"));
    res.loadTextures({"small.png"});
    // A reference counted again adds no size and purges nothing.
    cacheBlank("old/c.png", 64, 64);
    res.loadTextures({"old/c.png"});
    res.removeTextures({"old/c.png"});
    // The texture is counted already, so this only raises its count, and old/c.png stays cached
    // although nothing refers to it.
    res.loadTextures({"small.png"});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(cached("old/b.png"));
    EXPECT_TRUE(cached("small.png"));
    EXPECT_TRUE(cached("old/c.png"));
    EXPECT_NE(out.find("remove texture:old/a.png"), std::string::npos) << out;
    EXPECT_NE(out.find("remove texture:old/b.png"), std::string::npos) << out;
}

TEST_F(ResManagerTest, EverySpriteAndFrameCountsSoAPurgeKeepsWhatTheyShow) {
    cacheBlank("big/a.png", 4096, 1856);
    cacheBlank("big/b.png", 4096, 1856);
    cacheBlank("pic.png", 1624, 750);
    testing::internal::CaptureStdout();
    res.loadTextures({kBg});           // a layout's list ...
    auto shown = res.loadSprite(kBg);  // ... and its sprite
    auto frame = res.loadFrame(kBg);
    // The sprite and the frame are kept in variables so that they are still in use when the purge
    // runs.
    auto atlasSprite = res.loadSprite(kBtn17);
    auto atlasFrame = res.loadFrame(kBtn9);
    // The list, the sprite and the frame count once each, which makes 3. The sheet gets 2, from
    // one sprite and one frame.
    EXPECT_EQ(res.getRefCount(kBg), 3);
    EXPECT_EQ(res.getRefCount(kSheet), 2);
    res.removeTextures({kBg});  // the layout leaves the screen, its sprite is still shown
    res.loadTextures({"big/a.png", "big/b.png", "pic.png"});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("loader texture:pic.png"), std::string::npos) << out;
    // Releasing the list left a count of 2, so the purge set off by the big pictures must pass
    // over this texture.
    EXPECT_TRUE(cached(kBg));
    EXPECT_EQ(shown->getTexture(), textures().getTextureForKey(kBg));
    EXPECT_TRUE(cached(kSheet));
}

TEST_F(ResManagerTest, SceneCleanUpDropsWhatNothingUsesAndRecounts) {
    testing::internal::CaptureStdout();
    auto atlasSprite = res.loadSprite(kBtn17);
    res.loadSprite(kBg).reset();  // counted by the sprite loader, never released
    EXPECT_EQ(res.getRefCount(kBg), 1);
    // Goes by what is really in use and not by the counts: the background still has a count of 1
    // but its sprite is gone, while the sheet is held by a living sprite.
    res.removeUnuseTextures();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(cached(kBg));
    EXPECT_EQ(res.getRefCount(kBg), 0);
    EXPECT_TRUE(cached(kSheet));
    EXPECT_NEAR(res.getTotalTextureMB(), mb(28, 10, 32), 1e-9);
}

TEST_F(ResManagerTest, SpritesComeFromFramesFilesAndPlaceholders) {
    testing::internal::CaptureStdout();
    ResManager::SpriteOptions nineSlice;
    nineSlice.scale9 = true;
    nineSlice.size = eng::Size(100, 40);
    auto button = res.loadSprite(kBtn9, nineSlice);
    auto* scale9 = dynamic_cast<eng::Scale9Sprite*>(button.get());
    ASSERT_NE(scale9, nullptr);
    EXPECT_EQ(scale9->getCapInsets(), eng::Rect(2, 3, 16, 4));
    // The requested size stretches the sprite; the frame below keeps its own 20 x 10.
    EXPECT_EQ(scale9->getContentSize(), eng::Size(100, 40));
    ASSERT_TRUE(scale9->getSpriteFrame());
    EXPECT_EQ(scale9->getSpriteFrame()->rect().size, eng::Size(20, 10));

    auto bg = res.loadSprite(kBg);
    EXPECT_EQ(bg->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(res.loadFrame(kBtn17)->rect().size, eng::Size(8, 8));

    auto missing = res.loadSprite("club/missing.png");
    std::string out = testing::internal::GetCapturedStdout();
    // A missing file still yields a sprite object, just without a frame, so callers get no null
    // pointer but have to expect an empty picture.
    EXPECT_FALSE(missing->getSpriteFrame());
    EXPECT_NE(out.find("load sprite error:club/missing.png"), std::string::npos) << out;
}

TEST_F(ResManagerTest, EmptyPathGivesTheDefaultPlaceholderAndLoadsNothing) {
    res.setDefaultNetLoadImg("club/absent.png");
    // A path with no file behind it is not accepted as the default.
    EXPECT_EQ(res.getDefaultNetLoadImg(), "");
    res.setDefaultNetLoadImg(kBg);
    ResManager::SpriteOptions sized;
    sized.size = eng::Size(70, 70);
    int calls = 0;
    sized.callback = [&](eng::Sprite&) { ++calls; };
    auto sprite = res.loadSprite("", sized);
    EXPECT_EQ(calls, 1);
    // The requested size applies to the placeholder too, although its texture is 40 wide.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(70, 70));
    ASSERT_TRUE(sprite->getTexture());
    EXPECT_EQ(sprite->getTexture()->width(), 40);
    // The default placeholder is not counted, so nobody has to release it.
    EXPECT_EQ(res.getCountedKeys(), 0u);
}

TEST_F(ResManagerTest, ImageViewsShowFramesNineSlicedWhenTheMapHasInsets) {
    testing::internal::CaptureStdout();
    auto button = res.loadImageView(kBtn9);
    auto bg = res.loadImageView(kBg);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(button->getContentSize(), eng::Size(20, 10));
    // The insets in the map alone switch nine-slicing on; the background has none and stays a
    // plain picture.
    EXPECT_TRUE(button->isScale9Enabled());
    EXPECT_EQ(res.getRefCount(kSheet), 1);  // the atlas was not loaded yet
    EXPECT_EQ(bg->getContentSize(), eng::Size(40, 30));
    EXPECT_FALSE(bg->isScale9Enabled());
}

TEST(ResManagerNetTest, AddressesAreHttpOrHttpsPrefixesOnlyAndOtherSchemesAreRefused) {
    struct Case {
        const char* path;
        bool net;
        bool refused;
    } cases[] = {{"http://a.b/c.png", true, false},
                 {"https://a.b/c.png", true, false},
                 {"HTTPS://A.B/C", true, false},
                 {"common/http/icon.png", false, false},
                 {"common/a:b.png", false, false},
                 {"{http}/pictures/a.png", false, false},
                 {"", false, false},
                 {"xhttp://a", false, true},
                 {"file:///etc/passwd", false, true},
                 {"ftp://a.b/c.png", false, true},
                 {"data:image/png;base64,AAAA", false, true},
                 {"javascript:alert(1)", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResManager::isNetRes(c.path), c.net) << c.path;
        EXPECT_EQ(ResManager::isRefusedAddress(c.path), c.refused) << c.path;
    }
}

// A refused address reads no file and fetches nothing: it shows the placeholder a web picture
// would have shown, and is logged once however often it is asked.
TEST_F(ResManagerTest, ARefusedAddressShowsThePlaceholderReadsNothingAndLogsOnce) {
    // A real picture sits at the path that remains without the scheme. It is 12 wide and the
    // placeholder 40, so the width tells which of them was read.
    files.writeImage("club/secret.png", 12, 12);
    const std::string address = "file://club/secret.png";
    ResManager::SpriteOptions options;
    options.placeholder = kBg;
    auto& http = director().getService<eng::HttpClient>();
    testing::internal::CaptureStdout();
    auto sprite = res.loadSprite(address, options);
    auto again = res.loadSprite(address, options);
    auto view = res.loadImageView(address);
    bool called = false;
    res.getNetRes(address, [&](const std::string&) { called = true; });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sprite->getTexture());
    EXPECT_EQ(sprite->getTexture()->width(), 40) << "the placeholder";
    EXPECT_EQ(again->getTexture()->width(), 40);
    // The request for the file alone is dropped without a callback, and no download is left
    // waiting.
    EXPECT_FALSE(called);
    EXPECT_EQ(http.pendingCount(), 0u);
    EXPECT_EQ(res.getCountedKeys(), 0u);
    std::size_t lines = 0;
    // Steps through the captured text one match at a time, starting one character after the last
    // hit; four requests must leave a single line.
    for (std::size_t at = log.find("refused picture address"); at != std::string::npos;
         at = log.find("refused picture address", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST_F(ResManagerTest, NetImagesAreCachedUnderTheDigestOfTheirAddress) {
    std::string a = res.netResFile("http://h/a.png");
    EXPECT_EQ(a, res.netResFile("http://h/a.png"));
    EXPECT_NE(a, res.netResFile("http://h/b.png"));
    // A search from the end limited to position 0 matches only at the start, so this tests for the
    // folder prefix. What follows is a name of 32 characters, without the extension of the
    // address.
    EXPECT_EQ(a.rfind(files.writable() + "download/", 0), 0u);
    EXPECT_EQ(a.size() - (files.writable() + "download/").size(), 32u);

    std::string local;
    res.getNetRes(kBg, [&](const std::string& f) { local = f; });
    // A local path comes back unchanged and inside the call, so callers can treat both kinds
    // alike.
    EXPECT_EQ(local, kBg);
}

TEST_F(ResManagerTest, CachedNetImageCallsBackTwiceWithTheImageInPlace) {
    const std::string url = "http://127.0.0.1:1/avatar.png";
    eng::FileUtils& fu = director().getService<eng::FileUtils>();
    // Placed under the derived name beforehand, so the picture is found there and no server is
    // needed.
    ASSERT_TRUE(fu.writeStringToFile(res_test::ResTestFiles::pngBytes(12, 9), res.netResFile(url)));
    int viewCalls = 0;
    auto view = res.loadImageView(url, [&](eng::ImageView& v) {
        ++viewCalls;
        EXPECT_EQ(v.getContentSize(), eng::Size(12, 9));
    });
    // A view calls back once, whereas the sprite below calls back twice, so its callback must bear
    // being run again on the same sprite.
    EXPECT_EQ(viewCalls, 1);
    std::vector<eng::Sprite*> seen;
    std::vector<int> widths;
    ResManager::SpriteOptions options;
    options.callback = [&](eng::Sprite& s) {
        seen.push_back(&s);
        widths.push_back(s.getTexture() ? s.getTexture()->width() : 0);
    };
    testing::internal::CaptureStdout();
    auto sprite = res.loadSprite(url, options);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], sprite.get());
    EXPECT_EQ(seen[1], sprite.get());
    // With the file already there, even the first call has the real picture and not a placeholder.
    EXPECT_EQ(widths, (std::vector<int>{12, 12}));
}

TEST_F(ResManagerTest, NetImageDownloadsOnceAndReplacesThePlaceholder) {
    res_test::ResHttpServer server;
    server.serve("/head.png", res_test::ResTestFiles::pngBytes(16, 16));
    const std::string url = server.url("/head.png");
    std::vector<int> widths;
    ResManager::SpriteOptions options;
    options.placeholder = kBg;
    options.callback = [&](eng::Sprite& s) { widths.push_back(s.getTexture() ? s.getTexture()->width() : 0); };
    testing::internal::CaptureStdout();
    auto sprite = res.loadSprite(url, options);
    EXPECT_EQ(widths, (std::vector<int>{40}));  // the placeholder first
    bool arrived = headless.pumpUntil([&] { return widths.size() == 2; });
    auto again = res.loadSprite(url, options);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(arrived);
    // The first request gives 40 for the placeholder and 16 after the download. The second finds
    // the file and adds 16 twice, which makes four calls for one download.
    EXPECT_EQ(widths, (std::vector<int>{40, 16, 16, 16}));
    options.placeholder = kBtn17;  // a frame of an atlas
    // Cleared so that this last request adds nothing to the widths.
    options.callback = {};
    EXPECT_EQ(res.loadSprite(server.url("/other.png"), options)->getContentSize(), eng::Size(8, 8));
    EXPECT_EQ(server.hits("/head.png"), 1);
    EXPECT_TRUE(director().getService<eng::FileUtils>().isFileExist(res.netResFile(url)));
}

TEST_F(ResManagerTest, FailedDownloadCallsOnlyOnceLeavesNoFileAndIsTriedAgain) {
    res_test::ResHttpServer server;
    const std::string url = server.url("/gone.png");
    int calls = 0;
    ResManager::SpriteOptions options;
    options.noPlaceholder = true;
    options.callback = [&](eng::Sprite&) { ++calls; };
    auto& http = director().getService<eng::HttpClient>();
    testing::internal::CaptureStdout();
    auto sprite = res.loadSprite(url, options);
    // Waits for the request to end and not for a callback, because a failed download brings no
    // second one.
    bool failed = headless.pumpUntil([&] { return http.pendingCount() == 0; });
    res.loadSprite(url, options);
    bool failedAgain = headless.pumpUntil([&] { return http.pendingCount() == 0; });
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(failed && failedAgain);
    EXPECT_EQ(calls, 2);  // one per request, with the empty sprite
    EXPECT_FALSE(sprite->getSpriteFrame());
    // The failure is not remembered, so the second request reaches the server again.
    EXPECT_EQ(server.hits("/gone.png"), 2);
    // A file left here would be taken for the finished picture by the next request.
    EXPECT_FALSE(director().getService<eng::FileUtils>().isFileExist(res.netResFile(url)));
}

}  // namespace
