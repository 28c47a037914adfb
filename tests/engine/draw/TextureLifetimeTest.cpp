// Textures that outlive the renderer they were drawn with: SDL frees them with the renderer,
// so they must neither be freed again nor drawn again, even when the next renderer sits at
// the same address as the last one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>

#include "DrawFixtures.h"
#include "engine/core/Renderer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

using test::rgba;

// A software renderer over its own 16 x 16 surface, world points equal to pixels. The
// engine renderer lives in `slot`, so every frame puts it at the same address.
class SoftwareFrame {
public:
    explicit SoftwareFrame(std::optional<Renderer>& slot)
        : slot_(slot), surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32)) {
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        slot_.emplace(sdl_);
        slot_->setFrameTarget(nullptr, 16, 16, Rect(0, 0, 16, 16));
    }
    ~SoftwareFrame() {
        slot_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    Renderer& renderer() { return *slot_; }

    // Draws the whole texture over the frame and gives the pixel in its middle.
    Image::Pixel drawAndProbe(Texture2D& texture) {
        SDL_Texture* sdl = texture.sdlTexture(renderer());
        if (!sdl) return {};
        const Vertex q[4] = {{0, 0, {}, 0, 1}, {16, 0, {}, 1, 1}, {0, 16, {}, 0, 0}, {16, 16, {}, 1, 0}};
        renderer().clear({0, 0, 0, 255});
        renderer().drawQuad(q, sdl, BlendMode::None);
        SurfacePtr pixels = renderer().readPixels();
        auto image = Image::fromSurface(pixels.get());
        return image ? image->at(8, 8) : Image::Pixel{};
    }

private:
    std::optional<Renderer>& slot_;
    SDL_Surface* surface_;
    SDL_Renderer* sdl_ = nullptr;
};

TEST(TextureLifetime, ATextureOutlivesRenderersAtTheSameAddress) {
    std::optional<Renderer> slot;
    auto texture = std::make_shared<Texture2D>(Image(4, 4, rgba(250, 10, 10)), "kept");
    const Renderer* first = nullptr;
    for (int round = 0; round < 3; ++round) {
        SoftwareFrame frame(slot);
        if (round == 0) first = &frame.renderer();
        EXPECT_EQ(&frame.renderer(), first);
        // A texture kept from the last renderer was freed with it: this one makes its own.
        EXPECT_EQ(frame.drawAndProbe(*texture), rgba(250, 10, 10)) << "round " << round;
    }
    texture.reset();  // its last renderer texture went with the last renderer
}

TEST(TextureLifetime, TokensOfEndedRenderersStayEnded) {
    std::optional<Renderer> slot;
    Renderer::Lifetime old;
    {
        SoftwareFrame frame(slot);
        old = frame.renderer().getLifetime();
        EXPECT_TRUE(frame.renderer().owns(old));
    }
    EXPECT_TRUE(old.expired());
    SoftwareFrame next(slot);
    EXPECT_FALSE(next.renderer().owns(old));
    EXPECT_TRUE(next.renderer().owns(next.renderer().getLifetime()));
}

TEST(TextureLifetime, RenderTexturesMadeWithoutDrawServicesOutliveTheirRenderer) {
    std::optional<Renderer> slot;
    std::unique_ptr<RenderTexture> target;
    std::shared_ptr<Texture2D> copy;
    {
        SoftwareFrame frame(slot);
        target = std::make_unique<RenderTexture>(frame.renderer(), 8, 8, Rect(0, 0, 8, 8));
        ASSERT_TRUE(target->isValid());
        ASSERT_TRUE(target->begin({20, 200, 40, 255}));
        target->end();
        copy = target->toTexture();
        ASSERT_TRUE(copy);
        EXPECT_EQ(frame.drawAndProbe(*copy), rgba(20, 200, 40));
    }
    // The target went with its renderer: nothing draws into it or reads it any more.
    EXPECT_FALSE(target->begin());
    EXPECT_FALSE(target->readPixels());
    target.reset();
    SoftwareFrame next(slot);
    EXPECT_EQ(next.drawAndProbe(*copy), rgba(20, 200, 40));
}

}  // namespace
}  // namespace eng
