// Action effects and emoji under the virtual clock: when each animation starts, moves and is
// removed, the darkened screen of the full-screen wins, and effects whose files are broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/manager/ResManager.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/DrawServices.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/effect/EffectLayout.h"
#include "phz/views/emoji/PHZExpressionLayer.h"
#include "support/engine/HeadlessDirector.h"

namespace phz {
namespace {

namespace X = enums::EXPRESSION;
using Effect = EffectLayout;

// Each test gets a director and an effect layer of its own, so no effect or running action carries
// over. Time passes only where a test moves it, which lets the checks sit just before and just
// after the moment something should happen.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        ResManager::getInstance().addResMap("phz.TextureMap");
        auto layer = std::make_unique<EffectLayout>();
        layer->setPosition(667, 375);
        // The scene owns the layer from here on. fx_ only points at it and stays good as long as
        // hd_ keeps the scene.
        fx_ = &hd_.scene().addChild(std::move(layer), 4);
    }
    // In a test that wrote no file the directory does not exist, and remove_all then simply
    // removes nothing.
    ~EffectsTest() override { std::filesystem::remove_all(override_); }
    // Files found before the packaged ones, to play broken or endless skeletons.
    void overrideFile(const std::string& rel, const std::string& text) {
        // An ofstream does not create directories, so the folders leading to rel have to exist
        // before the file is opened.
        std::filesystem::create_directories((override_ / rel).parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before its directory joins the search path.
        std::ofstream(override_ / rel) << text;
        hd_.director().getService<eng::FileUtils>().addSearchPath(override_.string(), true);
    }
    // No effect at the view gives an empty string, the same value the case table uses for "no
    // effect". The node is looked up on each call, so the answer follows removals and
    // replacements.
    std::string current(int view) const {
        const eng::SkeletonAnimation* a = fx_->effectAt(view);
        return a ? a->getCurrentAnimationName() : std::string();
    }
    eng::test::HeadlessDirector hd_;
    EffectLayout* fx_ = nullptr;
    // The process id keeps test processes running side by side out of each other's files. Tests
    // within one process share the path, so the destructor has to clear it between them.
    std::filesystem::path override_ =
        std::filesystem::temp_directory_path() / ("phz-effects-" + std::to_string(::getpid()));
};

// The kind and the key decide together: key "4" is "chi" without darkening as NORMAL_EFF,
// "animation" with darkening as HU_EFF, and nothing under kind 9.
TEST_F(EffectsTest, EachKindAndKeyFindsItsAnimation) {
    struct Case {
        int kind;
        std::string key;
        std::string animation;  // empty: no effect
        // Compared only when a record is found, so it has no say in the rows without an effect.
        bool mask;
    };
    const Case cases[] = {
        {Effect::NORMAL_EFF, "4", "chi", false},
        {Effect::NORMAL_EFF, "5", "peng", false},
        {Effect::NORMAL_EFF, "8", "pao", false},
        {Effect::NORMAL_EFF, "11", "chouwei", false},
        {Effect::NORMAL_EFF, "13", "ti", false},
        {Effect::NORMAL_EFF, "99", "shoudi", false},
        {Effect::NORMAL_EFF, "2", "", false},
        {Effect::HU_EFF, "3", "zimo", false},
        {Effect::HU_EFF, "4", "animation", true},
        {Effect::HU_EFF, "7", "", false},
        {Effect::CHONGZHAO_EFF, "", "bakuai", false},
        {Effect::FANGPAO_EFF, "x", "fangpao", false},
        {Effect::HUANGZHUANG, "", "huangzhuang", false},
        {9, "4", "", false},
    };
    for (const Case& c : cases) {
        const auto rec = EffectLayout::findRecord(c.kind, c.key);
        EXPECT_EQ(rec ? rec->animation : std::string(), c.animation) << c.kind << "/" << c.key;
        if (rec) {
            EXPECT_EQ(rec->mask, c.mask) << c.kind << "/" << c.key;
        }
        // Every record plays from the generated files.
        int done = 0;
        // All rows play at view 2 and the clock stands still between them. The row for key "2"
        // follows "shoudi", which has only just started, and still expects an empty view: a
        // request that finds no record also clears what was playing.
        fx_->playEffectByName(2, c.kind, c.key, [&done] { ++done; });
        EXPECT_EQ(current(2), c.animation) << c.kind << "/" << c.key;
        if (c.animation.empty()) {
            EXPECT_EQ(done, 1) << "nothing to play is done at once";
        }
    }
    // A view id without a root plays nothing.
    int done = 0;
    // The callback has to come even when there is nowhere to play, otherwise a caller waiting for
    // the end of the effect would never go on.
    fx_->playEffectByName(4, Effect::NORMAL_EFF, "4", [&done] { ++done; });
    EXPECT_EQ(done, 1);
}

// The table's first chi or hu finds its atlas page decoded in the background while the table
// stood, instead of decoding it in the frame it starts.
TEST_F(EffectsTest, TheActionAndHuAtlasPagesAreDecodedAheadOfTheFirstEffect) {
    eng::TextureCache& cache = eng::DrawServices::of(hd_.director()).textures();
    const std::vector<std::string> pages = {"phz/game/effect/xpeffect.png", "phz/game/effect/tsxpeffect.png"};
    // No effect is played in this test, so the pages have to arrive without one. The wait is for a
    // condition and not for a span of time, because decoding in the background does not follow the
    // virtual clock.
    hd_.pumpUntil([&] {
        return std::all_of(pages.begin(), pages.end(), [&](const auto& p) { return cache.getTextureForKey(p); });
    });
    // If the wait ends without both pages, this loop names the one that is missing.
    for (const std::string& page : pages) EXPECT_NE(cache.getTextureForKey(page), nullptr) << page;
}

TEST_F(EffectsTest, AnActionEffectGoesWhenItsAnimationCompletes) {
    int done = 0;
    fx_->playEffectByName(2, Effect::NORMAL_EFF, "4", [&done] { ++done; });
    // The handle can be asked after the node is gone and then gives null, where a plain pointer
    // would dangle.
    const eng::NodeRef first = fx_->effectAt(2)->getRef();
    EXPECT_EQ(fx_->mask().getOpacity(), 0);
    // The effect is still there at 1.45 s and gone at 1.55 s, so its completion falls between the
    // two.
    hd_.advance(1.45);
    EXPECT_TRUE(first.get());
    hd_.advance(0.1);
    EXPECT_FALSE(first.get());
    EXPECT_EQ(done, 1);
    // This runs to 7.55 s, well past the five-second limit for effects that never complete. That
    // limit must not report an effect a second time when it has already gone.
    hd_.advance(6);
    EXPECT_EQ(done, 1) << "removed once";
}

TEST_F(EffectsTest, AFullScreenWinDarkensTheScreenUntilThreeSecondsAfterItEnds) {
    fx_->playEffectByName(1, Effect::HU_EFF, "5");
    ASSERT_EQ(current(1), "animation");
    EXPECT_NE(fx_->effectAt(1)->getChildByName("particles"), nullptr);
    EXPECT_EQ(fx_->mask().getOpacity(), Effect::kMaskOpacity);
    // Still dark at 4.4 s and clear at 4.6 s: an animation of about 1.5 s plus the three seconds.
    // Both times lie below the five-second limit, so it is the completion that clears the screen
    // here and not the limit.
    hd_.advance(4.4);
    EXPECT_EQ(current(1), "animation");
    EXPECT_EQ(fx_->mask().getOpacity(), Effect::kMaskOpacity);
    hd_.advance(0.2);
    EXPECT_EQ(current(1), "");
    EXPECT_EQ(fx_->mask().getOpacity(), 0);
}

TEST_F(EffectsTest, ANewEffectAtTheSameRootCutsTheOldOneOff) {
    fx_->playEffectByName(3, Effect::NORMAL_EFF, "5");
    const eng::NodeRef first = fx_->effectAt(3)->getRef();
    hd_.advance(0.5);
    fx_->playEffectByName(3, Effect::NORMAL_EFF, "10");
    // One frame is enough for the replaced node to be gone for good, not merely hidden behind the
    // new one.
    hd_.advance(1.0 / 60);
    EXPECT_FALSE(first.get());
    EXPECT_EQ(current(3), "wei");
    // The new one runs its own full length.
    hd_.advance(1.4);
    EXPECT_EQ(current(3), "wei");
    hd_.advance(0.15);
    EXPECT_EQ(current(3), "");
}

TEST_F(EffectsTest, ABrokenFileIsSkippedWithALogLineAndStillCompletes) {
    // The record for "chi" is still found. Only its skeleton fails to load, which is a different
    // path from the one where no record exists.
    overrideFile("phz/game/effect/xpeffect.json", "{ not a skeleton");
    ::testing::internal::CaptureStdout();
    int done = 0;
    fx_->playEffectByName(2, Effect::NORMAL_EFF, "4", [&done] { ++done; });
    // This ends the capture, so the log holds just what was printed while the effect was asked
    // for. It must name both the animation and the file.
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(current(2), "");
    EXPECT_NE(log.find("\"chi\" of phz/game/effect/xpeffect.json cannot play"), std::string::npos) << log;
    EXPECT_EQ(fx_->mask().getOpacity(), 0);
}

TEST_F(EffectsTest, AnEffectThatNeverCompletesGoesAfterFiveSeconds) {
    // A hu animation of 20 s: its completion comes too late.
    overrideFile("phz/game/effect/tsxpeffect.json",
                 R"({"bones": [{"name": "root"}], "animations": {"hu": {"bones": {"root": {"rotate": [)"
                 R"({"time": 0, "angle": 0}, {"time": 20, "angle": 90}]}}}}})");
    int done = 0;
    // Key "1" asks for the animation "hu", so the replacement file has to define that name.
    // Without it the effect would be skipped at once and the time limit would never come into
    // play.
    fx_->playEffectByName(2, Effect::HU_EFF, "1", [&done] { ++done; });
    ASSERT_EQ(current(2), "hu");
    // Checked at 4.95 s and 5.05 s, on either side of the limit. Removal by the limit also runs
    // the callback, and runs it once.
    hd_.advance(4.95);
    EXPECT_EQ(current(2), "hu");
    hd_.advance(0.1);
    EXPECT_EQ(current(2), "");
    EXPECT_EQ(done, 1);
}

TEST_F(EffectsTest, ThePlayHintLoopsUntilHidden) {
    fx_->showNotifyPlayCard();
    ASSERT_TRUE(fx_->hint().isVisible());
    eng::Node* finger = fx_->hint().getChildByName("finger");
    ASSERT_NE(finger, nullptr);
    // Home is (567, -15), so the jump puts the finger at x 497. One second later it is halfway
    // back at 532, and after two seconds it starts again at 497. The tolerance of 1.5 covers the
    // frame or so it has already glided.
    const eng::Vec2 home{667 - 100, -15};
    hd_.advance(1.0 / 60);
    EXPECT_NEAR(finger->getPositionX(), home.x - 70, 1.5) << "jumps down-left, then glides home";
    hd_.advance(1.0);
    EXPECT_NEAR(finger->getPositionX(), home.x - 35, 1.5);
    hd_.advance(1.0);
    EXPECT_NEAR(finger->getPositionX(), home.x - 70, 1.5) << "and again";
    fx_->hideNotifyPlayCard();
    EXPECT_FALSE(fx_->hint().isVisible());
    // Hiding must also stop the endless movement, or it would go on running unseen.
    EXPECT_EQ(finger->getNumberOfRunningActions(), 0u);
}

class EmojiTest : public ::testing::Test {
protected:
    EmojiTest() { ResManager::getInstance().addResMap("phz.TextureMap"); }
    // Each call adds another layer for the given number of seats, and the scene owns it. A test
    // may hold several at once, as the seat point test does.
    PHZExpressionLayer& layer(int players) {
        auto l = std::make_unique<PHZExpressionLayer>(players);
        l->setPosition(667, 375);
        return hd_.scene().addChild(std::move(l), 7);
    }
    // The pieces come in the layer's child order, which the tests rely on when they index them.
    // Hidden pieces are included.
    static std::vector<eng::SkeletonAnimation*> pieces(const PHZExpressionLayer& l) {
        std::vector<eng::SkeletonAnimation*> out;
        for (const auto& c : l.getChildren())
            if (auto* a = dynamic_cast<eng::SkeletonAnimation*>(c.get())) out.push_back(a);
        return out;
    }
    // Only visible pieces count, so a piece that exists but is hidden shows up in pieces() and not
    // here.
    static std::vector<std::string> playing(const PHZExpressionLayer& l) {
        std::vector<std::string> out;
        for (const eng::SkeletonAnimation* a : pieces(l))
            if (a->isVisible()) out.push_back(a->getCurrentAnimationName());
        return out;
    }
    eng::test::HeadlessDirector hd_;
};

TEST_F(EmojiTest, SeatPointsFollowTheTable) {
    PHZExpressionLayer& two = layer(2);
    // Points are measured from the layer's position: view 1 lies at (-601, -287) and view 2 at
    // (601, 125).
    EXPECT_EQ(two.thrownPos(1), (eng::Vec2{-667 + 66, -375 + 88}));
    EXPECT_EQ(two.thrownPos(2), (eng::Vec2{667 - 66, 375 - 250}));
    EXPECT_EQ(two.selfPos(2), (eng::Vec2{667 - 196, 375 - 240}));
    EXPECT_FALSE(two.thrownPos(3)) << "a two-seat table has no view 3";
    // A throw at a view without a point must leave no piece behind, not even at the thrower.
    two.playExpression(X::ZHADAN, 1, 3);
    hd_.advance(0.1);
    EXPECT_TRUE(pieces(two).empty());
    EXPECT_EQ(layer(3).thrownPos(3), (eng::Vec2{-667 + 66, 375 - 250}));
}

TEST_F(EmojiTest, ABombFliesToTheReceiverAndBlastsThere) {
    PHZExpressionLayer& l = layer(2);
    l.playExpression(X::ZHADAN, 1, 2);
    hd_.advance(1.0 / 60);
    ASSERT_EQ(pieces(l).size(), 2u);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"zhadanDH1", "zhadanDH2"}));
    // This pointer is used only before the clock moves again. Later checks fetch the pieces anew,
    // because a piece that has finished is removed.
    const eng::SkeletonAnimation* bomb = pieces(l)[0];
    // The bomb has already flown for a frame, hence the tolerance. The blast does not move, so its
    // point is compared exactly.
    EXPECT_NEAR(bomb->getPositionX(), l.thrownPos(1)->x, 15);
    EXPECT_EQ(pieces(l)[1]->getPosition(), *l.thrownPos(2));
    hd_.advance(0.45);
    // The whole way is 1202 wide, from -601 to 601. After about 0.46 s more than 400 of it must be
    // covered, and by 0.92 s the bomb has arrived.
    EXPECT_GT(pieces(l)[0]->getPositionX(), l.thrownPos(1)->x + 400) << "on its way";
    hd_.advance(0.45);
    EXPECT_EQ(playing(l), std::vector<std::string>{"zhadanDH2"}) << "the bomb went on arrival";
    hd_.advance(0.65);
    EXPECT_TRUE(pieces(l).empty()) << "the blast went when it completed";
    // Thrown the other way, the blast faces the other side.
    l.playExpression(X::ZHADAN, 2, 1);
    hd_.advance(1.0 / 30);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"zhadanDH1", "zhadanDH3"}));
}

TEST_F(EmojiTest, TwoBombsWithinASecondBothPlayFully) {
    PHZExpressionLayer& l = layer(3);
    l.playExpression(X::ZHADAN, 1, 3);
    hd_.advance(0.6);
    l.playExpression(X::ZHADAN, 2, 3);
    hd_.advance(0.1);
    EXPECT_EQ(pieces(l).size(), 4u);
    hd_.advance(0.7);
    // At 1.4 s the first bomb has landed and its blast still plays, while the second bomb, 0.8 s
    // old, is in flight with its own blast piece already there. Neither throw may replace the
    // other's pieces.
    EXPECT_EQ(playing(l), (std::vector<std::string>{"zhadanDH3", "zhadanDH1", "zhadanDH3"}));
    hd_.advance(0.15);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"zhadanDH3"})) << "the first blast is over";
    hd_.advance(0.6);
    EXPECT_TRUE(pieces(l).empty());
}

TEST_F(EmojiTest, TheKissLeavesAtHalfASecondAndLandsAtTwo) {
    PHZExpressionLayer& l = layer(2);
    l.playExpression(X::QINWEN, 2, 1);
    hd_.advance(0.3);
    EXPECT_EQ(playing(l), std::vector<std::string>{"qinwenDH2"});
    // At 0.6 s the kiss is visible but still exactly on the thrower's point, so showing it and
    // setting it off are separate steps.
    hd_.advance(0.3);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"qinwenDH2", "qinwenDH1"}));
    EXPECT_EQ(pieces(l)[1]->getPosition(), *l.thrownPos(2)) << "it stays half a second";
    // The steps add up to 2.05 s, just after the landing, where "qinwenDH4" has taken the place of
    // "qinwenDH1".
    hd_.advance(1.45);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"qinwenDH2", "qinwenDH4"}));
    hd_.advance(1.6);
    EXPECT_TRUE(pieces(l).empty());
}

TEST_F(EmojiTest, HammerAndFlowersLandBesideAndBelowTheReceiver) {
    PHZExpressionLayer& l = layer(2);
    l.playExpression(X::QIAODA, 1, 2);
    hd_.advance(1.05);
    ASSERT_EQ(pieces(l).size(), 2u);
    // The hammer stops 141 to the left of the receiver, at x 460, and keeps the receiver's height.
    EXPECT_EQ(pieces(l)[0]->getPosition(), (eng::Vec2{l.thrownPos(2)->x - 141, l.thrownPos(2)->y}));
    EXPECT_EQ(playing(l), (std::vector<std::string>{"qiaodaDH1", "qiaodaDH2"}));
    hd_.advance(1.6);
    EXPECT_TRUE(pieces(l).empty());
    l.playExpression(X::XIANHUA, 2, 1);
    hd_.advance(1.05);
    ASSERT_EQ(pieces(l).size(), 3u);
    // The flowers keep the receiver's x and land 20 lower, at (-601, -307).
    EXPECT_EQ(pieces(l)[1]->getPosition(), (eng::Vec2{l.thrownPos(1)->x, l.thrownPos(1)->y - 20}));
    EXPECT_EQ(playing(l), (std::vector<std::string>{"xianhuaDH2", "xianhuaDH1", "xianhuaDH4"}));
    hd_.advance(1.5);
    EXPECT_TRUE(pieces(l).empty());
}

TEST_F(EmojiTest, TheHappyEmoteLoopsTenTimesTheOthersOnce) {
    PHZExpressionLayer& l = layer(2);
    // An emote has no receiver. It plays at the sender's own point, which is not the point used
    // for throws.
    l.playExpression(X::FUN, 1, 0);
    l.playExpression(X::ANGRY, 2, 0);
    hd_.advance(0.1);
    EXPECT_EQ(playing(l), (std::vector<std::string>{"kaixin", "fennu"}));
    EXPECT_EQ(pieces(l)[0]->getPosition(), *l.selfPos(1));
    hd_.advance(1.5);
    EXPECT_EQ(playing(l), std::vector<std::string>{"kaixin"});
    // Ten loops of about 1.5 s make 15 s. The emote still plays at 14.85 s and is gone at 15.05 s.
    hd_.advance(13.25);
    EXPECT_EQ(playing(l), std::vector<std::string>{"kaixin"});
    hd_.advance(0.2);
    EXPECT_TRUE(pieces(l).empty());
}

}  // namespace
}  // namespace phz
