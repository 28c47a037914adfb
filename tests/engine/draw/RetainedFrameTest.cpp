#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DrawFixtures.h"
#include "engine/core/FrameDiff.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Renderer.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ClippingRectangleNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TexturedQuad.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// A retained frame redraws only where it differs from the frame before; whatever it keeps must
// be the picture a whole redraw gives. These tests run one scene on two headless directors,
// one drawing every frame whole, and compare every pixel of every frame.
namespace eng {
namespace {

using test::HeadlessDirector;
using test::rgba;

// A picture with stripes and a soft edge, so that shifted or resampled pixels show.
Image stripes(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int a = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 96 : 255;
            image.at(x, y) = rgba((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256, a);
        }
    }
    return image;
}

// A texture stretched over the node's box as it is, not through a resized copy.
struct Stretched : Node {
    std::shared_ptr<Texture2D> texture;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        TexturedQuad::draw(renderer, nodeToWorld, Rect(Vec2{}, getContentSize()), *texture, {255, 255, 255, 255});
    }
};

// The nodes a frame is made of, moved by `t` (frames since the start).
struct Scene {
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(stripes(24, 16), "stripes");
    std::shared_ptr<Texture2D> opaque = std::make_shared<Texture2D>(Image(10, 10, rgba(20, 200, 90)), "opaque");
    Sprite* still = nullptr;
    Sprite* sliding = nullptr;
    Sprite* scaled = nullptr;
    Sprite* turning = nullptr;
    Sprite* mirrored = nullptr;
    Sprite* stretched = nullptr;  // still, while others pass over part of it
    Sprite* clipped = nullptr;
    Sprite* stencilled = nullptr;
    LayerColor* veil = nullptr;
    LayerColor* block = nullptr;
    DrawNode* poly = nullptr;
    Label* label = nullptr;

    void build(Director& director, Node& root) {
        root.addChild(std::make_unique<LayerColor>(Color4B{40, 40, 90, 255}, 200.f, 120.f), -2).setPosition(0, 0);
        block = &root.addChild(std::make_unique<LayerColor>(Color4B{200, 80, 40, 255}, 30.f, 20.f), -1);
        still = &root.addChild(Sprite::createWithTexture(texture));
        still->setPosition(30, 90);
        sliding = &root.addChild(Sprite::createWithTexture(texture));
        scaled = &root.addChild(Sprite::createWithTexture(texture));
        turning = &root.addChild(Sprite::createWithTexture(texture));
        mirrored = &root.addChild(Sprite::createWithTexture(texture));
        mirrored->setPosition(160, 95);
        stretched = &root.addChild(Sprite::createWithTexture(texture), -1);
        stretched->setPosition(100.3f, 75.6f);
        stretched->setScale(-2.7f, 1.9f);
        auto quad = std::make_unique<Stretched>();
        quad->texture = texture;
        quad->setContentSize({64.7f, 29.9f});
        root.addChild(std::move(quad), -1).setPosition(60.4f, 15.2f);
        poly = &root.addChild(std::make_unique<DrawNode>());
        poly->drawSolidPoly({{0, 0}, {20, 3}, {9, 17}}, {250, 250, 0, 160});
        auto& rect = root.addChild(std::make_unique<ClippingRectangleNode>(Rect(0, 0, 50, 30)));
        rect.setAnchorPoint({0, 0});
        rect.setPosition(120, 10);
        clipped = &rect.addChild(Sprite::createWithTexture(texture));
        auto round = std::make_unique<DrawNode>();
        round->drawSolidPoly({{0, 0}, {40, 0}, {40, 30}, {20, 40}, {0, 30}}, {255, 255, 255, 255});
        auto& clip = root.addChild(std::make_unique<ClippingNode>(std::move(round)));
        clip.setAnchorPoint({0, 0});
        clip.setPosition(70, 60);
        stencilled = &clip.addChild(Sprite::createWithTexture(opaque));
        stencilled->setScale(3.f);
        label = &root.addChild(Label::createWithSystemFont(director, "0", "", 14));
        label->setPosition(100, 100);
        veil = &root.addChild(std::make_unique<LayerColor>(Color4B{0, 0, 0, 255}, 200.f, 120.f), 5);
        veil->setOpacity(0);
    }

    // Most frames change one or two nodes, some none, some many; the veil comes and goes.
    void move(int t) {
        const float f = static_cast<float>(t);
        switch (t % 7) {
            case 0:
                sliding->setPosition(10.f + 3.3f * f, 20.f + std::sin(f) * 4.f);
                label->setString(std::to_string(t * 13));
                break;
            case 1:
                scaled->setPosition(60.f + f, 40.f);
                scaled->setScale(1.f + 0.07f * static_cast<float>(t % 9));
                break;
            case 2:
                turning->setRotation(11.f * f);
                turning->setPosition(150.f, 60.f);
                mirrored->setScaleX(t % 4 < 2 ? -1.f : 1.f);
                break;
            case 3:
                block->setPosition(static_cast<float>((t * 7) % 170), static_cast<float>((t * 5) % 100));
                break;
            case 4:
                poly->setPosition(static_cast<float>((t * 9) % 180), static_cast<float>((t * 4) % 100));
                break;
            case 5:
                clipped->setPosition(static_cast<float>(t % 11) * 4.f, 15.f);
                stencilled->setPosition(20.f + static_cast<float>(t % 7) * 2.f, 20.f);
                break;
            default:
                break;
        }
        veil->setOpacity(t >= 40 && t < 44 ? static_cast<uint8_t>(60 * (t - 39)) : 0);
        still->setVisible(t % 10 < 8);
    }
};

class RetainedFrameTest : public ::testing::Test {
protected:
    RetainedFrameTest() : kept(200, 120, 200.f), whole(200, 120, 200.f) {
        whole.director().getRenderer().setRetainedFrames(false);
    }

    // Steps both directors one frame and compares their pictures; false on the first difference.
    ::testing::AssertionResult sameFrame(int t) {
        auto a = Image::fromSurface(kept.director().captureFrame().get());
        auto b = Image::fromSurface(whole.director().captureFrame().get());
        if (!a || !b) return ::testing::AssertionFailure() << "no capture";
        for (int y = 0; y < a->height(); ++y) {
            for (int x = 0; x < a->width(); ++x) {
                if (!(a->at(x, y) == b->at(x, y))) {
                    return ::testing::AssertionFailure() << "frame " << t << " differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    Renderer& keptRenderer() { return kept.director().getRenderer(); }
    long long framePixels() { return 200LL * 120; }

    HeadlessDirector kept;
    HeadlessDirector whole;
};

TEST_F(RetainedFrameTest, EveryFrameEqualsTheWholeRedraw) {
    Scene a, b;
    a.build(kept.director(), kept.scene());
    b.build(whole.director(), whole.scene());
    long long redrawn = 0;
    for (int t = 0; t < 60; ++t) {
        a.move(t);
        b.move(t);
        kept.stepFrames(1);
        whole.stepFrames(1);
        redrawn += keptRenderer().getRedrawnPixels();
        ASSERT_TRUE(sameFrame(t));
    }
    // The frames did redraw in part (else the comparison proves nothing of the boxes).
    EXPECT_LT(redrawn, 30 * framePixels());
}

// A result screen: an opaque picture over the whole frame while the table beneath goes on
// moving, a panel moving over the picture, then a veil and a second panel opening on top of it
// all, and the picture going again. Each frame is the whole redraw's.
TEST_F(RetainedFrameTest, APictureOverTheWholeFrameAndPanelsOpeningOnTopKeepEveryFrame) {
    Image backdrop(200, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) backdrop.at(x, y) = rgba((x * 5) % 256, (y * 7) % 256, (x * y) % 256);
    const auto picture = std::make_shared<Texture2D>(std::move(backdrop), "backdrop");
    struct Screen {
        Scene table;
        Sprite* cover = nullptr;
        Sprite* panel = nullptr;
        LayerColor* veil = nullptr;
        Sprite* top = nullptr;
    };
    Screen a, b;
    for (auto [screen, hd] : {std::pair{&a, &kept}, std::pair{&b, &whole}}) {
        screen->table.build(hd->director(), hd->scene());
        screen->cover = &hd->scene().addChild(Sprite::createWithTexture(picture), 6);
        screen->cover->setPosition(100, 60);
        screen->panel = &hd->scene().addChild(Sprite::createWithTexture(screen->table.texture), 7);
        screen->veil = &hd->scene().addChild(std::make_unique<LayerColor>(Color4B{0, 0, 0, 120}, 200.f, 120.f), 8);
        screen->top = &hd->scene().addChild(Sprite::createWithTexture(screen->table.texture), 9);
        screen->top->setPosition(120, 50);
    }
    for (int t = 0; t < 40; ++t) {
        for (Screen* screen : {&a, &b}) {
            screen->table.move(t);
            screen->cover->setVisible(t >= 5 && t < 32);
            screen->panel->setVisible(t >= 8);
            screen->panel->setPosition(20.f + 3.f * static_cast<float>(t), 30.f);
            screen->veil->setVisible(t >= 15 && t < 25);
            screen->top->setVisible(t >= 18 && t < 25);
        }
        kept.stepFrames(1);
        whole.stepFrames(1);
        ASSERT_TRUE(sameFrame(t));
    }
}

TEST_F(RetainedFrameTest, AFrameWithoutChangesRedrawsNothingAndOneSpriteOnlyItsPlace) {
    Scene a;
    a.build(kept.director(), kept.scene());
    a.move(1);
    a.sliding->setPosition(15, 60);  // over nothing that is drawn whole
    kept.stepFrames(2);
    kept.stepFrames(1);
    EXPECT_EQ(keptRenderer().getRedrawnPixels(), 0);  // the stencilled picture is kept, too
    a.sliding->setPosition(a.sliding->getPosition().x + 1.f, a.sliding->getPosition().y);
    kept.stepFrames(1);
    const long long moved = keptRenderer().getRedrawnPixels();
    EXPECT_GT(moved, 24 * 16);
    EXPECT_LT(moved, 40 * 30);
}

// A screen built anew makes new label textures: those showing what the last frame showed are
// kept, while a changed text or size is drawn again, and every frame stays the whole
// redraw's. Scaled labels (drawn through resized copies) are kept the same way.
TEST_F(RetainedFrameTest, LabelsBuiltAgainWithTheSameTextAreKept) {
    struct Look {
        const char* text;
        int size;
        float scale;
    };
    const Look base[] = {{"Desk 12", 14, 1.f}, {"Round 3/16", 12, 1.f}, {"Seat", 16, 1.5f}};
    struct Step {
        const char* name;
        int changed;  // the look changed, -1 for none
        Look look;
    };
    const Step steps[] = {{"same", -1, {}},
                          {"text", 0, {"Desk 13", 14, 1.f}},
                          {"size", 1, {"Round 3/16", 13, 1.f}},
                          {"scaled size", 2, {"Seat", 17, 1.5f}},
                          {"scaled text", 2, {"Seat!", 16, 1.5f}}};
    auto build = [](HeadlessDirector& hd, const Look(&looks)[3]) {
        hd.scene().removeAllChildren();
        hd.scene().addChild(std::make_unique<LayerColor>(Color4B{40, 40, 90, 255}, 200.f, 120.f));
        for (int i = 0; i < 3; ++i) {
            Label& l =
                hd.scene().addChild(Label::createWithSystemFont(hd.director(), looks[i].text, "", looks[i].size));
            l.setScale(looks[i].scale);
            l.setPosition(60.f + 30.f * static_cast<float>(i), 20.f + 35.f * static_cast<float>(i));
        }
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Look looks[3] = {base[0], base[1], base[2]};
        for (HeadlessDirector* hd : {&kept, &whole}) build(*hd, looks);
        kept.stepFrames(1);
        whole.stepFrames(1);
        if (step.changed >= 0) looks[step.changed] = step.look;
        for (HeadlessDirector* hd : {&kept, &whole}) build(*hd, looks);
        kept.stepFrames(1);
        whole.stepFrames(1);
        const long long redrawn = keptRenderer().getRedrawnPixels();
        if (step.changed < 0) {
            EXPECT_EQ(redrawn, 0);
        } else {
            EXPECT_GT(redrawn, 0);
            EXPECT_LT(redrawn, framePixels() / 2);
        }
        ASSERT_TRUE(sameFrame(0));
    }
}

// Drawing on the frame target outside a frame, or reading it in the middle of one, leaves the
// next frames right.
TEST_F(RetainedFrameTest, DrawingOutsideTheFrameAndReadingInsideItRedrawWhole) {
    Scene a, b;
    a.build(kept.director(), kept.scene());
    b.build(whole.director(), whole.scene());
    kept.stepFrames(1);
    whole.stepFrames(1);
    for (HeadlessDirector* hd : {&kept, &whole}) {
        Renderer& r = hd->director().getRenderer();
        r.fillRect(Rect(0, 0, 200, 120), AffineTransform::identity(), Color4B{255, 0, 255, 255});
        r.flush();
    }
    kept.stepFrames(1);
    whole.stepFrames(1);
    EXPECT_EQ(keptRenderer().getRedrawnPixels(), framePixels());
    ASSERT_TRUE(sameFrame(0));

    // A node that reads the frame while it is drawn sees what was drawn before it.
    struct Reader : Node {
        Image::Pixel seen;
        void draw(Renderer& r, const AffineTransform&) override {
            seen = Image::fromSurface(r.readPixels().get())->at(30, 109);
        }
    };
    auto& reader = kept.scene().addChild(std::make_unique<Reader>(), 4);
    a.block->setPosition(20, 0);
    kept.stepFrames(1);
    EXPECT_EQ(reader.seen, rgba(200, 80, 40));
    b.block->setPosition(20, 0);
    whole.stepFrames(1);
    reader.setVisible(false);
    ASSERT_TRUE(sameFrame(1));
}

// In a window the kept frame is copied to the window at each present. What the window shows must
// be what a director drawing every frame whole shows, through movement, a texture given new
// pixels, a read in the middle of a frame, a change of the window's size and a loss of the render
// targets. The window runs on one of SDL's display-less drivers: "dummy" draws with the software
// renderer (the reference is a headless director drawing whole, pixel for pixel), "offscreen"
// with OpenGL where the machine has it (the reference is a second window drawing whole).
class WindowFrameTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, GetParam(), SDL_HINT_OVERRIDE);
#if defined(__SANITIZE_ADDRESS__)
        // The OpenGL driver keeps allocations it never frees, and unloads itself, so that they
        // cannot be named in a suppression. The same frames on the software renderer are checked
        // for leaks.
        if (!software()) __lsan_disable();
#endif
        try {
            window.emplace(200, 120, 200.f, true);
            if (!software()) whole.emplace(200, 120, 200.f, true);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no " << GetParam() << " window here: " << e.what();
        }
        if (software()) whole.emplace(200, 120, 200.f);
        whole->director().getRenderer().setRetainedFrames(false);
    }
    void TearDown() override {
        window.reset();
        whole.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#if defined(__SANITIZE_ADDRESS__)
        if (!software()) __lsan_enable();
#endif
    }

    bool software() const {
        return std::string(GetParam()) == "dummy";
    }
    Renderer& keptRenderer() {
        return window->director().getRenderer();
    }

    // What the window shows after its last present, or the headless frame.
    static std::optional<Image> shown(Director& d) {
        if (d.isHeadless()) return Image::fromSurface(d.getRenderer().readPixels().get());
        SDL_Renderer* sdl = d.getRenderer().getSdlRenderer();
        SDL_Texture* kept = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        const bool read = s && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
        SDL_SetRenderTarget(sdl, kept);
        return read ? Image::fromSurface(s.get()) : std::nullopt;
    }

    // Both frames stepped, then the window's picture against the whole one (a window has no alpha).
    ::testing::AssertionResult sameFrame(int t) {
        window->stepFrames(1);
        whole->stepFrames(1);
        auto a = shown(window->director());
        auto b = shown(whole->director());
        if (!a || !b) return ::testing::AssertionFailure() << "no picture";
        if (a->width() != b->width() || a->height() != b->height())
            return ::testing::AssertionFailure() << "frame " << t << ": sizes differ";
        for (int y = 0; y < a->height(); ++y) {
            for (int x = 0; x < a->width(); ++x) {
                const Image::Pixel p = a->at(x, y), q = b->at(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b)
                    return ::testing::AssertionFailure() << "frame " << t << " differs at " << x << "," << y;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The window's kept frame painted over behind the renderer's back, as a lost target leaves it.
    void spoilKeptFrame() {
        SDL_Renderer* sdl = keptRenderer().getSdlRenderer();
        SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderFillRect(sdl, nullptr);
    }
    void sendEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        window->director().pollEvents();
    }

    std::optional<HeadlessDirector> window;
    std::optional<HeadlessDirector> whole;
};

TEST_P(WindowFrameTest, TheWindowShowsWhatAWholeRedrawShows) {
    Scene a, b;
    a.build(window->director(), window->scene());
    b.build(whole->director(), whole->scene());
    const long long framePixels = 200LL * 120;
    long long redrawn = 0;
    for (int t = 0; t < 50; ++t) {
        a.move(t);
        b.move(t);
        if (t == 20) {
            // New pixels for a texture on screen, under the same texture.
            for (Scene* s : {&a, &b}) s->texture->setImage(Image(24, 16, rgba(10, 220, 230)));
        }
        ASSERT_TRUE(sameFrame(t));
        redrawn += keptRenderer().getRedrawnPixels();
    }
    EXPECT_LT(redrawn, 25 * framePixels) << "the window's frames did not redraw in part";

    // A node reading the frame while it is drawn.
    struct Reader : Node {
        bool read = false;
        void draw(Renderer& r, const AffineTransform&) override { read = r.readPixels() != nullptr; }
    };
    auto& reader = window->scene().addChild(std::make_unique<Reader>(), 4);
    a.block->setPosition(20, 0);
    b.block->setPosition(20, 0);
    ASSERT_TRUE(sameFrame(50));
    EXPECT_TRUE(reader.read);
    reader.setVisible(false);
    ASSERT_TRUE(sameFrame(51));

    // Lost render targets or a lost device: the next frame is drawn whole, not the spoilt picture.
    for (Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        spoilKeptFrame();
        sendEvent(reset);
        ASSERT_TRUE(sameFrame(52)) << "after event " << reset;
        EXPECT_EQ(keptRenderer().getRedrawnPixels(), framePixels);
    }
}

TEST_P(WindowFrameTest, AResizedWindowShowsTheWholePictureAtItsNewSize) {
    Scene a, b;
    a.build(window->director(), window->scene());
    b.build(whole->director(), whole->scene());
    ASSERT_TRUE(sameFrame(0));
    for (HeadlessDirector* d : {&*window, &*whole}) d->director().setFrameSize(160, 100);
    window->director().pollEvents();
    if (window->director().getFrameSize().width != 160.f) GTEST_SKIP() << "the driver keeps the window's size";
    for (int t = 1; t < 8; ++t) {
        a.move(t);
        b.move(t);
        ASSERT_TRUE(sameFrame(t));
    }
    auto picture = shown(window->director());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 160);
    EXPECT_EQ(picture->height(), 100);
}

// A window the software renderer draws into keeps its pixels: a present copies only what changed
// since the last one, nothing when nothing did, and the whole frame once the window was uncovered.
// A corner of the window's pixels painted over behind the renderer's back shows which.
TEST_P(WindowFrameTest, ASoftwareWindowGetsOnlyWhatChangedUntilItIsUncovered) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(keptRenderer().getSdlRenderer(), &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) == 0) GTEST_SKIP() << "a GL window's back buffer keeps nothing";
    Scene a, b;
    a.build(window->director(), window->scene());
    b.build(whole->director(), whole->scene());
    ASSERT_TRUE(sameFrame(0));
    const long long framePixels = 200LL * 120;
    EXPECT_EQ(keptRenderer().getPresentedPixels(), framePixels) << "a new window gets the whole frame";

    SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(keptRenderer().getSdlRenderer()));
    ASSERT_NE(surface, nullptr);
    const SDL_Rect corner{190, 110, 10, 10};
    const Uint32 magenta = SDL_MapRGB(surface->format, 255, 0, 255);
    SDL_FillRect(surface, &corner, magenta);
    auto cornerSpoilt = [&] {
        auto picture = shown(window->director());
        const Image::Pixel p = picture->at(195, 115);
        return p.r == 255 && p.g == 0 && p.b == 255;
    };
    window->stepFrames(1);
    EXPECT_EQ(keptRenderer().getPresentedPixels(), 0);
    EXPECT_TRUE(cornerSpoilt());

    for (int t = 1; t < 6; ++t) {
        a.move(t);
        b.move(t);
        window->stepFrames(1);
        EXPECT_GT(keptRenderer().getPresentedPixels(), 0) << "frame " << t;
        EXPECT_LT(keptRenderer().getPresentedPixels(), framePixels) << "frame " << t;
    }
    EXPECT_TRUE(cornerSpoilt());

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    window->director().pollEvents();
    ASSERT_TRUE(sameFrame(6));
    EXPECT_EQ(keptRenderer().getPresentedPixels(), framePixels);
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowFrameTest, ::testing::Values("dummy", "offscreen"));

TEST(FrameDiffTest, OnlyWhatChangedOrMovedCounts) {
    auto batch = [](SDL_Texture* texture, std::vector<PixelBox> boxes) {
        FrameBatch b;
        b.texture = texture;
        for (const PixelBox& box : boxes) {
            FrameBatch::Item it;
            it.firstVertex = static_cast<int>(b.vertices.size());
            it.vertexCount = 2;
            it.firstIndex = static_cast<int>(b.indices.size());
            it.indexCount = 6;
            it.box = box;
            it.hash = static_cast<std::uint64_t>(box.x0 * 7919 + box.y0);
            b.vertices.push_back(Vertex{float(box.x0), float(box.y0), {}, 0, 0});
            b.vertices.push_back(Vertex{float(box.x1), float(box.y1), {}, 0, 0});
            for (int k : {0, 1, 0, 0, 1, 1}) b.indices.push_back(it.firstVertex + k);
            b.items.push_back(it);
            b.box = b.box.unionWith(box);
        }
        return b;
    };
    auto* atlas = reinterpret_cast<SDL_Texture*>(0x1000);
    auto* other = reinterpret_cast<SDL_Texture*>(0x2000);
    const PixelBox p{0, 0, 10, 10}, q{100, 0, 110, 10}, r{200, 200, 210, 210}, s{300, 0, 310, 10};
    struct Case {
        const char* what;
        std::vector<FrameBatch> before, after;
        std::vector<PixelBox> want;
    };
    const Case cases[] = {
        {"nothing", {batch(atlas, {p, q})}, {batch(atlas, {p, q})}, {}},
        {"an item moved", {batch(atlas, {p, q})}, {batch(atlas, {p, r})}, {q, r}},
        {"an item put in", {batch(atlas, {p, q})}, {batch(atlas, {p, r, q})}, {r}},
        {"a batch taken out", {batch(other, {s}), batch(atlas, {p, q})}, {batch(atlas, {p, q})}, {s}},
        {"another texture", {batch(atlas, {p})}, {batch(other, {p})}, {p}},
    };
    for (const Case& c : cases) {
        std::vector<PixelBox> got = FrameDiff::difference(c.before, c.after);
        std::sort(got.begin(), got.end(), [](const PixelBox& x, const PixelBox& y) { return x.x0 < y.x0; });
        EXPECT_EQ(got, c.want) << c.what;
    }
}

}  // namespace
}  // namespace eng
