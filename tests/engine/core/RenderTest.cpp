#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LayerColor.h"
#include "engine/core/Renderer.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirector;

// RGBA of the pixel at frame coordinates (x right, y down).
Color4B pixel(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void expectColor(Color4B got, Color4B want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

// A software renderer over a 1x1 window surface, drawing into target textures of w x h; SDL's
// own blended fills give the pixels to compare with.
struct SoftwareCanvas {
    int w, h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);

    SoftwareCanvas(int width, int height) : w(width), h(height) {}
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4);
        return px;
    }
    void sdlFill(Color4B c, const SDL_Rect& rect) const {
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl, &rect);
    }
};

// Half-resolution frame: 667x375 pixels for a 1334-point design, so one point is half a pixel.
class RenderTest : public ::testing::Test {
protected:
    HeadlessDirector headless{667, 375, 1334.f};
    Director& director() { return headless.director(); }
    Node& scene() { return headless.scene(); }
    LayerColor& layer(Node& parent, Color4B c, Rect r, int z = 0) {
        auto& l = parent.addChild(std::make_unique<LayerColor>(c, r.size.width, r.size.height), z);
        l.setPosition(r.origin);
        return l;
    }
};

// The software renderer draws plain quads as blits and the rest as triangles; one batch of both
// still comes out in drawing order.
TEST_F(RenderTest, PlainAndBlendedQuadsOfOneBatchKeepTheirOrder) {
    director().setClearColor(Color4B{0, 0, 0, 255});
    layer(scene(), {255, 0, 0, 255}, Rect(0.f, 0.f, 1334.f, 750.f), 0);
    layer(scene(), {0, 0, 255, 128}, Rect(100.f, 100.f, 400.f, 400.f), 1);
    layer(scene(), {0, 255, 0, 255}, Rect(200.f, 200.f, 100.f, 100.f), 2);
    director().getRenderer().resetDrawCallCount();
    SurfacePtr s = director().captureFrame();
    ASSERT_TRUE(s);
    expectColor(pixel(s.get(), 125, 250), {0, 255, 0, 255});      // the green square over the blue
    expectColor(pixel(s.get(), 75, 300), {127, 0, 128, 255}, 3);  // blue at half over red
    expectColor(pixel(s.get(), 300, 75), {255, 0, 0, 255});       // red alone
    EXPECT_LE(director().getRenderer().getDrawCallCount(), 2u);   // one batch (and at most the clear)
}

TEST_F(RenderTest, CaptureHasTheFrameSizeAndTheLayersWhereTheyAre) {
    director().setClearColor(Color4B{0, 0, 0, 255});
    layer(scene(), {255, 0, 0, 255}, Rect(0.f, 0.f, 1334.f, 750.f), -1);
    // Blue square lower-left, drawn over the red background.
    layer(scene(), {0, 0, 255, 255}, Rect(100.f, 100.f, 200.f, 200.f));
    // A half-transparent green rotated square on the right, and a hidden one.
    auto& g = layer(scene(), {0, 255, 0, 128}, Rect(1000.f, 375.f, 200.f, 200.f));
    g.setAnchorPoint(Vec2{0.5f, 0.5f});
    g.setRotation(45.f);
    layer(scene(), {255, 255, 255, 255}, Rect(600.f, 300.f, 100.f, 100.f)).setVisible(false);

    SurfacePtr s = director().captureFrame();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 667);
    EXPECT_EQ(s->h, 375);
    expectColor(pixel(s.get(), 100, 275), {0, 0, 255, 255});       // inside blue: (200, 200) pt
    expectColor(pixel(s.get(), 40, 300), {255, 0, 0, 255});        // left of blue
    expectColor(pixel(s.get(), 325, 187), {255, 0, 0, 255});       // the hidden square shows nothing
    expectColor(pixel(s.get(), 500, 187), {127, 128, 0, 255}, 3);  // green over red at half alpha
    // The rotated square's corner region (a diamond): its bounding corner stays red.
    expectColor(pixel(s.get(), 500 - 48, 187 - 48), {255, 0, 0, 255});
}

TEST_F(RenderTest, OpacityCascadesIntoTheDrawnColour) {
    auto& parent = layer(scene(), {255, 255, 255, 255}, Rect(0.f, 0.f, 0.f, 0.f));
    parent.setCascadeOpacityEnabled(true);
    parent.setOpacity(0);
    layer(parent, {255, 255, 255, 255}, Rect(0.f, 0.f, 400.f, 400.f));
    SurfacePtr s = director().captureFrame();
    ASSERT_TRUE(s);
    expectColor(pixel(s.get(), 50, 300), {0, 0, 0, 255});
}

TEST_F(RenderTest, ClipRectsNestAndIntersect) {
    Renderer& r = director().getRenderer();
    r.clear(Color4B{0, 0, 0, 255});
    r.pushClipRect(Rect(0.f, 0.f, 400.f, 400.f));
    r.pushClipRect(Rect(200.f, 200.f, 400.f, 400.f));
    EXPECT_EQ(r.getClipRect(), Rect(200.f, 200.f, 200.f, 200.f));
    r.fillRect(Rect(0.f, 0.f, 1334.f, 750.f), AffineTransform::identity(), Color4B{255, 255, 255, 255});
    r.popClipRect();
    r.popClipRect();
    SurfacePtr s = r.readPixels();
    ASSERT_TRUE(s);
    expectColor(pixel(s.get(), 150, 225), {255, 255, 255, 255});  // (300, 300) pt: inside both
    expectColor(pixel(s.get(), 50, 325), {0, 0, 0, 255});         // (100, 100) pt: outside the inner
    expectColor(pixel(s.get(), 250, 125), {0, 0, 0, 255});        // (500, 500) pt: outside the outer
}

TEST_F(RenderTest, RenderTargetsStackAndBatchingJoinsLikeDraws) {
    Renderer& r = director().getRenderer();
    TexturePtr tex = r.createTargetTexture(64, 32);
    ASSERT_TRUE(tex);
    ASSERT_TRUE(r.pushRenderTarget(tex.get(), 64, 32, Rect(0.f, 0.f, 64.f, 32.f)));
    r.clear(Color4B{0, 0, 0, 0});
    r.fillRect(Rect(0.f, 0.f, 32.f, 32.f), AffineTransform::identity(), Color4B{255, 255, 0, 255});
    SurfacePtr t = r.readPixels();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->w, 64);
    expectColor(pixel(t.get(), 10, 10), {255, 255, 0, 255});
    EXPECT_EQ(pixel(t.get(), 50, 10).a, 0);
    r.popRenderTarget();
    EXPECT_EQ(r.readPixels()->w, 667);

    r.resetDrawCallCount();
    for (int i = 0; i < 10; ++i) {
        r.fillRect(Rect(i * 10.f, 0.f, 5.f, 5.f), AffineTransform::identity(), Color4B{1, 2, 3, 255});
    }
    r.fillRect(Rect(0.f, 0.f, 5.f, 5.f), AffineTransform::identity(), Color4B{1, 2, 3, 255}, BlendMode::Add);
    r.flush();
    EXPECT_EQ(r.getDrawCallCount(), 2u);  // ten joined, the different blend mode apart
}

// A translucent one-colour rectangle comes out of the software renderer's blended fill exactly
// as its two triangles would, over a background of many colours: the renderer may fill such
// quads as rectangles. (Added and modulated fills round otherwise, so those stay triangles.)
TEST(SoftwareFillTest, BlendedRectanglesMatchTheirTriangles) {
    auto draw = [](SDL_BlendMode mode, SDL_Color c, bool asRect) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                                       static_cast<Uint8>((x * y) % 256), 255);
                SDL_RenderDrawPoint(r, x, y);
            }
        }
        SDL_SetRenderDrawBlendMode(r, mode);
        if (asRect) {
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            const SDL_Rect dst{5, 7, 40, 30};
            SDL_RenderFillRect(r, &dst);
        } else {
            const SDL_Vertex v[4] = {
                {{5, 37}, c, {0, 0}}, {{45, 37}, c, {0, 0}}, {{5, 7}, c, {0, 0}}, {{45, 7}, c, {0, 0}}};
            const int idx[6] = {0, 1, 2, 2, 1, 3};
            SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
        }
        SDL_RenderPresent(r);
        std::vector<Uint32> px(static_cast<const Uint32*>(s->pixels), static_cast<const Uint32*>(s->pixels) + 64 * 48);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
        return px;
    };
    for (SDL_Color c : {SDL_Color{0, 0, 0, 150}, SDL_Color{255, 200, 40, 77}, SDL_Color{10, 250, 130, 1},
                        SDL_Color{90, 90, 90, 254}}) {
        EXPECT_EQ(draw(SDL_BLENDMODE_BLEND, c, true), draw(SDL_BLENDMODE_BLEND, c, false)) << "alpha " << int(c.a);
    }
}

// Large translucent fills into an RGBA target are blended by the renderer itself: the pixels are
// those of SDL's own blended fill, over opaque and translucent pixels, inside the clip only and
// cut at the target's edges; fills stacked over one rectangle come out as SDL's fills one by one.
TEST(SoftwareFillTest, LargeBlendedFillsMatchSdlsFill) {
    constexpr int kW = 400, kH = 300;
    const SoftwareCanvas canvas(kW, kH);
    SDL_Renderer* sdl = canvas.sdl;
    ASSERT_NE(sdl, nullptr);
    std::vector<Uint32> backdrop(kW * kH);
    for (std::size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = static_cast<Uint32>(i * 2654435761u);
    auto target = [&] {
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
        SDL_UpdateTexture(t, nullptr, backdrop.data(), kW * 4);
        return TexturePtr(t);
    };
    struct Case {
        Color4B color;
        SDL_Rect rect;  // target pixels, y down
        std::optional<SDL_Rect> clip;
        std::optional<Color4B> over = std::nullopt;  // a second fill over the first
    };
    const Case cases[] = {
        {{0, 0, 0, 150}, {0, 0, kW, kH}, std::nullopt},
        {{255, 200, 40, 77}, {-30, 20, 350, 300}, std::nullopt},
        {{10, 250, 130, 1}, {20, 10, 300, 250}, SDL_Rect{50, 40, 200, 100}},
        {{90, 90, 90, 254}, {0, 0, kW, kH}, SDL_Rect{300, 200, 500, 500}},
        {{0, 0, 0, 125}, {0, 0, kW, kH}, std::nullopt, Color4B{30, 0, 200, 178}},
        {{200, 10, 0, 3}, {10, 0, 380, 290}, SDL_Rect{0, 30, 300, 200}, Color4B{0, 0, 0, 250}},
    };
    for (const Case& c : cases) {
        TexturePtr mine = target(), sdls = target();
        {
            Renderer r(sdl);
            r.setFrameTarget(mine.get(), kW, kH, Rect(0.f, 0.f, kW, kH));
            if (c.clip) {
                r.pushClipRect(Rect(c.clip->x, kH - c.clip->y - c.clip->h, c.clip->w, c.clip->h));
            }
            const Rect rect(c.rect.x, kH - c.rect.y - c.rect.h, c.rect.w, c.rect.h);
            r.fillRect(rect, AffineTransform::identity(), c.color);
            if (c.over) r.fillRect(rect, AffineTransform::identity(), *c.over);
            r.flush();
            const std::vector<Uint32> got = canvas.pixels();
            SDL_SetRenderTarget(sdl, sdls.get());
            SDL_RenderSetClipRect(sdl, c.clip ? &*c.clip : nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            canvas.sdlFill(c.color, c.rect);
            if (c.over) canvas.sdlFill(*c.over, c.rect);
            EXPECT_EQ(got, canvas.pixels()) << "alpha " << int(c.color.a);
            EXPECT_NE(got, backdrop) << "alpha " << int(c.color.a);
        }
        SDL_SetRenderTarget(sdl, nullptr);
    }
}

// Veils drawn first after a clear are filled in the one colour they give over it: the pixels
// are those of SDL's clear and blended fills, large or small, stacked, clipped, over an opaque
// or a translucent clear colour; what follows the first drawing blends as usual.
TEST(SoftwareFillTest, VeilsOverAClearMatchSdlsFillsOverTheClear) {
    constexpr int kW = 400, kH = 300;
    const SoftwareCanvas canvas(kW, kH);
    SDL_Renderer* sdl = canvas.sdl;
    ASSERT_NE(sdl, nullptr);
    struct Case {
        Color4B clear;
        std::vector<Color4B> veils;  // over one rectangle, in order
        SDL_Rect rect;               // target pixels, y down
        std::optional<SDL_Rect> clip;
        std::optional<Color4B> after = std::nullopt;  // a smaller fill once the veils are down
    };
    const Case cases[] = {
        {{0, 0, 0, 255}, {{0, 0, 0, 150}}, {0, 0, kW, kH}, std::nullopt},
        {{24, 92, 60, 255}, {{0, 0, 0, 125}, {30, 0, 200, 178}}, {0, 0, kW, kH}, std::nullopt},
        {{10, 20, 30, 100}, {{255, 200, 40, 77}}, {-30, 20, 350, 300}, SDL_Rect{50, 40, 200, 100}},
        {{200, 200, 200, 255}, {{90, 90, 90, 254}}, {20, 10, 60, 50}, std::nullopt, Color4B{255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        TexturePtr mine(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH));
        TexturePtr sdls(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH));
        const Rect rect(c.rect.x, kH - c.rect.y - c.rect.h, c.rect.w, c.rect.h);
        const SDL_Rect small{c.rect.x + 5, c.rect.y + 5, 20, 20};
        {
            Renderer r(sdl);
            r.setFrameTarget(mine.get(), kW, kH, Rect(0.f, 0.f, kW, kH));
            r.clear(c.clear);
            if (c.clip) r.pushClipRect(Rect(c.clip->x, kH - c.clip->y - c.clip->h, c.clip->w, c.clip->h));
            for (const Color4B& v : c.veils) r.fillRect(rect, AffineTransform::identity(), v);
            r.flush();
            if (c.after)
                r.fillRect(Rect(small.x, kH - small.y - small.h, 20, 20), AffineTransform::identity(), *c.after);
            r.flush();
        }
        const std::vector<Uint32> got = canvas.pixels();
        SDL_SetRenderTarget(sdl, sdls.get());
        SDL_SetRenderDrawColor(sdl, c.clear.r, c.clear.g, c.clear.b, c.clear.a);
        SDL_RenderClear(sdl);
        SDL_RenderSetClipRect(sdl, c.clip ? &*c.clip : nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const Color4B& v : c.veils) canvas.sdlFill(v, c.rect);
        if (c.after) canvas.sdlFill(*c.after, small);
        EXPECT_EQ(got, canvas.pixels()) << "over " << int(c.clear.r) << " alpha " << int(c.veils.front().a);
        SDL_SetRenderTarget(sdl, nullptr);
    }
}

// An opaque picture shown one to one on whole pixels in plain white is copied rather than
// blended: the pixels are those of SDL blending it, over a backdrop of any colour and alpha,
// whole or a part of the picture, partly off the target, clipped; a tinted one still blends.
TEST(SoftwareCopyTest, OpaquePicturesCopiedMatchSdlsBlend) {
    constexpr int kW = 400, kH = 300, kTw = 256, kTh = 128;
    const SoftwareCanvas canvas(kW, kH);
    SDL_Renderer* sdl = canvas.sdl;
    ASSERT_NE(sdl, nullptr);
    std::vector<Uint32> backdrop(kW * kH), picture(kTw * kTh);
    for (std::size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = static_cast<Uint32>(i * 2654435761u);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Uint32>(i * 40503u) | 0xff000000u;
    TexturePtr texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTw, kTh));
    SDL_UpdateTexture(texture.get(), nullptr, picture.data(), kTw * 4);
    struct Case {
        SDL_Rect rect;         // target pixels, y down
        float u0, v0, u1, v1;  // the part of the picture shown
        std::optional<SDL_Rect> clip;
        Color4B color{255, 255, 255, 255};
    };
    const Case cases[] = {
        {{10, 20, kTw, kTh}, 0.f, 0.f, 1.f, 1.f, std::nullopt},
        {{100, 150, 128, 64}, 0.25f, 0.25f, 0.75f, 0.75f, std::nullopt},
        {{-40, 250, kTw, kTh}, 0.f, 0.f, 1.f, 1.f, std::nullopt},
        {{50, 50, kTw, kTh}, 0.f, 0.f, 1.f, 1.f, SDL_Rect{80, 60, 100, 80}},
        {{10, 20, kTw, kTh}, 0.f, 0.f, 1.f, 1.f, std::nullopt, Color4B{200, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.x);
        auto target = [&] {
            SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
            SDL_UpdateTexture(t, nullptr, backdrop.data(), kW * 4);
            return TexturePtr(t);
        };
        TexturePtr mine = target(), sdls = target();
        // Lower-left, lower-right, upper-left, upper-right, as the engine's quads come.
        const float x0 = c.rect.x, x1 = c.rect.x + c.rect.w, top = c.rect.y, bottom = c.rect.y + c.rect.h;
        {
            Renderer r(sdl);
            r.setFrameTarget(mine.get(), kW, kH, Rect(0.f, 0.f, kW, kH));
            r.noteTextureOpaque(texture.get());
            if (c.clip) r.pushClipRect(Rect(c.clip->x, kH - c.clip->y - c.clip->h, c.clip->w, c.clip->h));
            const Vertex quad[4] = {{x0, kH - bottom, c.color, c.u0, c.v1},
                                    {x1, kH - bottom, c.color, c.u1, c.v1},
                                    {x0, kH - top, c.color, c.u0, c.v0},
                                    {x1, kH - top, c.color, c.u1, c.v0}};
            r.drawQuad(quad, texture.get());
            r.flush();
        }
        const std::vector<Uint32> got = canvas.pixels();
        SDL_SetRenderTarget(sdl, sdls.get());
        SDL_RenderSetClipRect(sdl, c.clip ? &*c.clip : nullptr);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
        const SDL_Vertex v[4] = {{{x0, bottom}, col, {c.u0, c.v1}},
                                 {{x1, bottom}, col, {c.u1, c.v1}},
                                 {{x0, top}, col, {c.u0, c.v0}},
                                 {{x1, top}, col, {c.u1, c.v0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(sdl, texture.get(), v, 4, idx, 6);
        const std::vector<Uint32> want = canvas.pixels();
        EXPECT_EQ(got, want);
        EXPECT_NE(want, backdrop);
        SDL_SetRenderTarget(sdl, nullptr);
    }
}

// Corners snapped to whole pixels in points may come back a float ulp off the pixel: such a
// picture is still drawn one to one, as at the whole pixels meant, not a pixel short.
TEST(SoftwareCopyTest, CornersAnUlpOffWholePixelsDrawAsTheWholePixels) {
    constexpr int kW = 64, kH = 32, kTw = 16, kTh = 8;
    const SoftwareCanvas canvas(kW, kH);
    SDL_Renderer* sdl = canvas.sdl;
    ASSERT_NE(sdl, nullptr);
    std::vector<Uint32> picture(kTw * kTh);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Uint32>(i * 40503u) | 0x80000000u;
    TexturePtr texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTw, kTh));
    SDL_UpdateTexture(texture.get(), nullptr, picture.data(), kTw * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    auto drawn = [&](float x0, float x1, float y0, float y1) {
        TexturePtr target(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH));
        Renderer r(sdl);
        r.setFrameTarget(target.get(), kW, kH, Rect(0.f, 0.f, kW, kH));
        r.clear({0, 0, 0, 255});
        const Color4B white{255, 255, 255, 255};
        const Vertex quad[4] = {
            {x0, y0, white, 0.f, 1.f}, {x1, y0, white, 1.f, 1.f}, {x0, y1, white, 0.f, 0.f}, {x1, y1, white, 1.f, 0.f}};
        r.drawQuad(quad, texture.get());
        r.flush();
        return canvas.pixels();
    };
    const std::vector<Uint32> whole = drawn(10.f, 10.f + kTw, 4.f, 4.f + kTh);
    EXPECT_EQ(drawn(10.f, std::nextafter(10.f + kTw, 0.f), 4.f, 4.f + kTh), whole);
    EXPECT_EQ(drawn(std::nextafter(10.f, 99.f), 10.f + kTw, std::nextafter(4.f, 99.f), 4.f + kTh - 6e-5f), whole);
}

// A quad of `texture` on the software renderer over `backdrop`: with the renderer told the
// picture's pixels in memory (`memory`), or by SDL alone (nullptr). Positions are target pixels,
// y down; `blend` as the engine sets it.
struct PictureQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color4B color{255, 255, 255, 255};
    bool rotated = false;  // the right edge leans a pixel: not upright
};

// Adds the quad's corners and indices in target pixels, y down.
void addQuad(const PictureQuad& q, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    const float lean = q.rotated ? 1.f : 0.f;
    // Lower-left, lower-right, upper-left, upper-right, as the engine's quads come.
    vertices.push_back({q.x0, q.y1, q.color, q.u0, q.v1});
    vertices.push_back({q.x1 + lean, q.y1, q.color, q.u1, q.v1});
    vertices.push_back({q.x0, q.y0, q.color, q.u0, q.v0});
    vertices.push_back({q.x1, q.y0, q.color, q.u1, q.v0});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

std::vector<Uint32> drawPictureQuads(const SoftwareCanvas& canvas, const std::vector<Uint32>& backdrop,
                                     SDL_Texture* texture, const std::vector<Uint32>* memory, int texWidth,
                                     const std::vector<PictureQuad>& quads, std::optional<SDL_Rect> clip,
                                     bool opaque = false) {
    SDL_Renderer* sdl = canvas.sdl;
    const int w = canvas.w, h = canvas.h;
    TexturePtr target(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    SDL_UpdateTexture(target.get(), nullptr, backdrop.data(), w * 4);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const PictureQuad& q : quads) addQuad(q, vertices, indices);
    if (memory != nullptr) {
        Renderer r(sdl);
        r.setFrameTarget(target.get(), w, h, Rect(0.f, 0.f, w, h));
        r.noteTexturePixels(texture, memory->data(), texWidth * 4);
        if (opaque) r.noteTextureOpaque(texture);
        if (clip) r.pushClipRect(Rect(clip->x, h - clip->y - clip->h, clip->w, clip->h));
        std::vector<Vertex> world = vertices;
        for (Vertex& v : world) v.y = h - v.y;
        r.drawTriangles(world, indices, texture);
        r.flush();
    } else {
        SDL_SetRenderTarget(sdl, target.get());
        SDL_RenderSetClipRect(sdl, clip ? &*clip : nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    }
    std::vector<Uint32> px = canvas.pixels();
    SDL_SetRenderTarget(sdl, nullptr);
    return px;
}

// Where two pictures of `width` pixels a row differ first, and how many pixels differ.
std::string differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int width) {
    std::size_t count = 0, first = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] == b[i]) continue;
        ++count;
        first = i;
    }
    char text[160];
    std::snprintf(text, sizeof text, "%zu pixels differ, first at %zu,%zu: %08x against %08x", count, first % width,
                  first / width, count ? a[first] : 0u, count ? b[first] : 0u);
    return text;
}

// Pictures whose pixels the renderer has in memory are blended by the renderer itself: the
// pixels are those of SDL drawing the same quads, translucent or opaque, tinted or faded, on
// whole or fractional pixels, a part of the picture, partly off the target or clipped, several
// in a batch with a rotated or a resized one among them (those stay SDL's).
TEST(SoftwareCopyTest, PicturesBlendedFromMemoryMatchSdlsCopies) {
    constexpr int kW = 300, kH = 200, kTw = 128, kTh = 64;
    const SoftwareCanvas canvas(kW, kH);
    ASSERT_NE(canvas.sdl, nullptr);
    std::vector<Uint32> backdrop(kW * kH), picture(kTw * kTh);
    for (std::size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = static_cast<Uint32>(i * 2654435761u);
    // Every alpha, from clear to opaque, with colours that vary on their own.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = (static_cast<Uint32>(i * 40503u) & 0x00ffffffu) | (static_cast<Uint32>(i % 256) << 24);
    TexturePtr texture(SDL_CreateTexture(canvas.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTw, kTh));
    SDL_UpdateTexture(texture.get(), nullptr, picture.data(), kTw * 4);
    struct Case {
        const char* what;
        std::vector<PictureQuad> quads;
        std::optional<SDL_Rect> clip = std::nullopt;
    };
    const Color4B tint{200, 90, 255, 255}, fade{255, 255, 255, 128}, both{30, 200, 120, 77};
    const Case cases[] = {
        {"whole", {{10, 20, 10 + kTw, 20 + kTh, 0, 0, 1, 1}}},
        {"fractional", {{10.6f, 20.3f, 10.6f + kTw, 20.3f + kTh, 0, 0, 1, 1}}},
        {"part", {{50, 60, 114, 92, 0.25f, 0.25f, 0.75f, 0.75f}}},
        {"off the target", {{-40, 150, -40 + kTw, 150 + kTh, 0, 0, 1, 1}}},
        {"clipped", {{30, 30, 30 + kTw, 30 + kTh, 0, 0, 1, 1}}, SDL_Rect{60, 40, 80, 40}},
        {"tinted", {{10, 20, 10 + kTw, 20 + kTh, 0, 0, 1, 1, tint}}},
        {"faded", {{10, 20, 10 + kTw, 20 + kTh, 0, 0, 1, 1, fade}}},
        {"tinted and faded, clipped", {{10, 20, 10 + kTw, 20 + kTh, 0, 0, 1, 1, both}}, SDL_Rect{0, 0, 90, 60}},
        {"resized", {{10, 20, 10 + 0.8f * kTw, 20 + 0.8f * kTh, 0, 0, 1, 1, fade}}},
        {"resized untinted", {{10.25f, 20.5f, 10.25f + 0.8f * kTw, 20.5f + 1.3f * kTh, 0, 0, 1, 1}}},
        {"resized part, clipped",
         {{17.3f, 9.1f, 211.f, 150.6f, 0.125f, 0.25f, 0.875f, 1, tint}},
         SDL_Rect{40, 31, 97, 77}},
        {"resized, clipped at a half texel", {{0, 0, 2 * kTw, 2 * kTh, 0, 0, 1, 1}}, SDL_Rect{3, 5, 101, 71}},
        {"resized off the target", {{-20, 150, -20 + 0.75f * kTw, 150 + 1.5f * kTh, 0, 0, 1, 1}}},
        {"flipped", {{10, 20, 10 + kTw, 20 + kTh, 1, 0, 0, 1}}},
        {"a batch",
         {{10, 20, 10 + kTw, 20 + kTh, 0, 0, 1, 1},
          {40, 30, 40 + kTw, 30 + kTh, 0, 0, 1, 1, tint, true},
          {60, 40, 60 + kTw, 40 + kTh, 0, 0, 1, 1, fade},
          {150, 10, 150 + 0.5f * kTw, 10 + kTh, 0, 0, 1, 1},
          {160, 90, 160 + kTw, 90 + kTh, 0, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Uint32> want =
            drawPictureQuads(canvas, backdrop, texture.get(), nullptr, kTw, c.quads, c.clip);
        const std::vector<Uint32> got =
            drawPictureQuads(canvas, backdrop, texture.get(), &picture, kTw, c.quads, c.clip);
        EXPECT_TRUE(got == want) << differences(got, want, kW);
        EXPECT_NE(want, backdrop);
    }
    // An opaque picture is copied.
    std::vector<Uint32> opaque = picture;
    for (Uint32& p : opaque) p |= 0xff000000u;
    SDL_UpdateTexture(texture.get(), nullptr, opaque.data(), kTw * 4);
    const std::vector<PictureQuad> copy = {{10.5f, 20, 10.5f + kTw, 20 + kTh, 0, 0, 1, 1}};
    EXPECT_EQ(drawPictureQuads(canvas, backdrop, texture.get(), &opaque, kTw, copy, std::nullopt, true),
              drawPictureQuads(canvas, backdrop, texture.get(), nullptr, kTw, copy, std::nullopt));
}

// The renderer draws from the pixels in memory it was told, where it draws a picture itself:
// a picture shown upright shows them, one to one or resized, a flipped one (left to SDL) the
// texture's.
TEST(SoftwareCopyTest, PicturesShownOneToOneAreDrawnFromMemory) {
    constexpr int kW = 200, kH = 100, kTw = 64, kTh = 64;
    const SoftwareCanvas canvas(kW, kH);
    ASSERT_NE(canvas.sdl, nullptr);
    const std::vector<Uint32> backdrop(kW * kH, 0xff000000u), blue(kTw * kTh, 0xffff0000u), red(kTw * kTh, 0xff0000ffu);
    TexturePtr texture(SDL_CreateTexture(canvas.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTw, kTh));
    SDL_UpdateTexture(texture.get(), nullptr, blue.data(), kTw * 4);
    const std::vector<PictureQuad> quads = {
        {0, 0, kTw, kTh, 0, 0, 1, 1}, {70, 0, 70 + kTw / 2, kTh / 2, 0, 0, 1, 1}, {120, 0, 120 + kTw, kTh, 1, 0, 0, 1}};
    const std::vector<Uint32> got = drawPictureQuads(canvas, backdrop, texture.get(), &red, kTw, quads, std::nullopt);
    EXPECT_EQ(got[10 * kW + 10], red[0]);
    EXPECT_EQ(got[10 * kW + 80], red[0]);
    EXPECT_EQ(got[10 * kW + 130], blue[0]);
}

// A retained frame's boxes are drawn in memory where they can be: pictures kept in memory,
// fills, veils and clears. What only SDL draws the same (a rotated picture, an added one, a
// picture not kept in memory) goes to SDL in between, over what was drawn in memory before it
// and under what is drawn after it. Every frame has the pixels of SDL drawing all of it, and a
// box without such quads hands nothing to SDL.
TEST(SoftwareCopyTest, BoxesDrawnInMemoryAroundSdlsDrawingMatchSdlAlone) {
    constexpr int kW = 240, kH = 160, kTw = 64, kTh = 48;
    const SoftwareCanvas canvas(kW, kH);
    SDL_Renderer* sdl = canvas.sdl;
    ASSERT_NE(sdl, nullptr);
    std::vector<Uint32> picture(kTw * kTh);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = (static_cast<Uint32>(i * 40503u) & 0x00ffffffu) | (static_cast<Uint32>(i % 256) << 24);
    auto texture = [&] {
        TexturePtr t(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTw, kTh));
        SDL_UpdateTexture(t.get(), nullptr, picture.data(), kTw * 4);
        return t;
    };
    auto target = [&] {
        return TexturePtr(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH));
    };
    const TexturePtr kept = texture(), sdlOnly = texture(), frame = target(), reference = target();
    struct Draw {
        PictureQuad quad;
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Blend;
        std::optional<SDL_Rect> clip = std::nullopt;
    };
    const Color4B tint{200, 90, 255, 180};
    // Even frames move pictures over SDL's quads, odd ones only one far from them.
    auto frameAt = [&](int t) {
        const float odd = static_cast<float>(t % 2), a = 10.f + 3.f * (static_cast<float>(t) - odd);
        return std::vector<Draw>{
            {{20, 10, 140, 90, 0, 0, 0, 0, Color4B{0, 0, 0, 100}}},
            {{a, 20, a + kTw, 20 + kTh, 0, 0, 1, 1}, kept.get()},
            {{60, 40, 60 + kTw, 40 + kTh, 0, 0, 1, 1, tint, true}, kept.get()},
            {{a + 50.f, 50, a + 50.f + kTw, 50 + kTh, 0, 0, 1, 1, tint}, kept.get()},
            {{150, 90, 150 + kTw, 90 + kTh, 0, 0, 1, 1}, kept.get(), BlendMode::Add},
            {{170 - a, 60, 170 - a + kTw, 60 + kTh, 0, 0, 1, 1}, sdlOnly.get()},
            {{90, 10 + a / 2, 90 + kTw, 10 + a / 2 + kTh, 0, 0, 1, 1},
             kept.get(),
             BlendMode::Blend,
             SDL_Rect{100, 30, 60, 40}},
            {{10, 104 + odd, 10 + kTw, 104 + odd + kTh, 0, 0, 1, 1, Color4B{255, 255, 255, 200}}, kept.get()},
            {{0, 150, 40, 160, 0, 0, 0, 0, Color4B{30, 200, 60, 255}}},
        };
    };
    const Color4B background{40, 40, 90, 255};
    Renderer r(sdl);
    r.setFrameTarget(frame.get(), kW, kH, Rect(0.f, 0.f, kW, kH));
    r.setRetainedFrames(true);
    r.noteTexturePixels(kept.get(), picture.data(), kTw * 4);
    long long redrawn = 0;
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        const std::vector<Draw> draws = frameAt(t);
        r.resetDrawCallCount();
        r.beginFrame();
        r.clear(background);
        for (const Draw& d : draws) {
            std::vector<Vertex> vertices;
            std::vector<int> indices;
            addQuad(d.quad, vertices, indices);
            for (Vertex& v : vertices) v.y = kH - v.y;
            if (d.clip) r.pushClipRect(Rect(d.clip->x, kH - d.clip->y - d.clip->h, d.clip->w, d.clip->h));
            r.drawTriangles(vertices, indices, d.texture, d.blend);
            if (d.clip) r.popClipRect();
        }
        r.endFrame();
        if (t > 0) redrawn += r.getRedrawnPixels();
        if (t > 0) {
            EXPECT_EQ(r.getSdlFallbackCount() == 0, t % 2 == 1) << r.getSdlFallbackCount();
        }
        const std::vector<Uint32> got = canvas.pixels();

        SDL_SetRenderTarget(sdl, reference.get());
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl);
        for (const Draw& d : draws) {
            std::vector<Vertex> vertices;
            std::vector<int> indices;
            addQuad(d.quad, vertices, indices);
            SDL_RenderSetClipRect(sdl, d.clip ? &*d.clip : nullptr);
            const SDL_BlendMode mode = d.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            if (d.texture != nullptr) {
                SDL_SetTextureBlendMode(d.texture, mode);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, mode);
            }
            SDL_RenderGeometry(sdl, d.texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                               static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
        }
        const std::vector<Uint32> want = canvas.pixels();
        SDL_SetRenderTarget(sdl, frame.get());
        EXPECT_TRUE(got == want) << differences(got, want, kW);
    }
    // The boxes were parts of the frame, not all of it.
    EXPECT_LT(redrawn, 7LL * kW * kH / 2);
}

// A fully transparent layer leaves the frame as it is and costs no drawing at all; one of the
// faintest opacity is still drawn.
TEST_F(RenderTest, FullyTransparentQuadsAreLeftOut) {
    director().setClearColor(Color4B{0, 0, 0, 255});
    LayerColor& veil = layer(scene(), {0, 0, 0, 255}, Rect(0.f, 0.f, 1334.f, 750.f), 1);
    for (uint8_t opacity : {uint8_t{0}, uint8_t{1}}) {
        veil.setOpacity(opacity);
        director().getRenderer().resetDrawCallCount();
        SurfacePtr s = director().captureFrame();
        ASSERT_TRUE(s);
        EXPECT_EQ(director().getRenderer().getDrawCallCount(), opacity == 0 ? 0u : 1u) << int(opacity);
    }
}

}  // namespace
}  // namespace eng
