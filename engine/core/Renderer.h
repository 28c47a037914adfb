#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/FramePresenter.h"
#include "engine/core/PixelBox.h"
#include "engine/core/Rect.h"
#include "engine/core/SoftCompositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class BoxStage;
struct FrameBatch;

struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const;
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

enum class BlendMode { None, Blend, Add, Modulate };

// One vertex of a triangle, laid out as SDL_Vertex. Positions are in world points (y up);
// the renderer maps them to the pixels of the current target. uv in 0..1.
struct Vertex {
    float x = 0.f, y = 0.f;
    Color4B color;
    float u = 0.f, v = 0.f;
};

// The thin drawing layer over SDL_Renderer that every drawing node uses. Consecutive
// submissions sharing texture and blend mode are batched into one SDL_RenderGeometry call.
// Keeps a stack of render targets (the frame at the bottom), each with its own nested clip
// rectangles. Does not own the SDL renderer (the director does). Main thread only; SDL
// failures are logged and the call does nothing (or returns an empty result).
class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* getSdlRenderer() const { return sdl_; }

    // Expires when this renderer is destroyed. SDL frees a renderer's textures with it, so
    // whatever keeps a texture made here keeps this token and leaves the texture alone once
    // the token has expired. Unlike the renderer's address, a token is never handed out again
    // by a later renderer.
    using Lifetime = std::weak_ptr<const void>;
    Lifetime getLifetime() const { return lifetime_; }
    // True when `token` came from this renderer.
    bool owns(const Lifetime& token) const { return !token.owner_before(lifetime_) && !lifetime_.owner_before(token); }

    // Sets the bottom target: the frame texture (nullptr for the window), its pixel size and
    // the world rectangle it shows. Called by the director when the frame changes.
    void setFrameTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, const Rect& worldArea);

    void clear(Color4B color);
    // Triangles as an index list (three per triangle) into `vertices`. texture may be null.
    // A list with an index out of range, or not a multiple of three, draws nothing.
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture,
                       BlendMode blend = BlendMode::Blend);
    // A quad with corners in order lower-left, lower-right, upper-left, upper-right.
    void drawQuad(const Vertex (&corners)[4], SDL_Texture* texture, BlendMode blend = BlendMode::Blend);
    // The rectangle `local` under `nodeToWorld`, in one colour.
    void fillRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color,
                  BlendMode blend = BlendMode::Blend);
    // Sends the pending batch to SDL.
    void flush();

    // Clip to a world rectangle intersected with the enclosing clip. Pushes and pops pair.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    // The current clip in world points; the whole target when none is set.
    Rect getClipRect() const;

    // Renders into `target` (a target texture of the given pixel size) which shows
    // `worldArea`. False (and nothing pushed) when SDL refuses the target.
    bool pushRenderTarget(SDL_Texture* target, int pixelWidth, int pixelHeight, const Rect& worldArea);
    void popRenderTarget();

    // Pixels of the current target as an RGBA32 surface; null on failure.
    SurfacePtr readPixels();
    // A static texture with the surface's pixels (alpha blending on); null (logged) on failure.
    TexturePtr createTexture(SDL_Surface* surface);
    // An RGBA target texture for pushRenderTarget; null (logged) on failure.
    TexturePtr createTargetTexture(int pixelWidth, int pixelHeight);

    // Making renderer textures for pictures loaded from files is the costly part of their
    // first draw (and a screen brings many at once). Each frame may make textures of up to
    // `bytes` (the first one of a frame always goes); the rest wait for later frames and
    // draw nothing meanwhile. 0 lifts the budget. Captures lift it for their frame.
    static constexpr std::size_t kDefaultUploadBudget = 512u << 10;
    void setUploadBudget(std::size_t bytes) { uploadBudget_ = bytes; }
    std::size_t getUploadBudget() const { return uploadBudget_; }
    // Starts a frame's budget; `unbudgeted` for a frame that must show everything (captures).
    void beginFrame(bool unbudgeted = false);
    // Ends the frame beginFrame started: a retained frame draws what changed now.
    void endFrame();

    // Shows the frame target in the window and presents it. A window that the software renderer
    // draws into keeps its pixels, and gets only what was drawn since the last present (see
    // FramePresenter); any other window's back buffer keeps nothing from one present to the
    // next, so the whole kept picture is copied to it. Without a frame texture (drawing
    // straight to the window) it only presents.
    void presentFrame();
    // The window lost what it showed (uncovered, or made again): the next present copies the
    // whole frame to it.
    void windowLost() { presenter_.noteAllDrawn(); }
    // Frame pixels the last present copied to a window that keeps its pixels.
    long long getPresentedPixels() const { return presenter_.getCopiedPixels(); }
    // The frame target lost its pixels (SDL reset its render targets, or its device): the next
    // frame is drawn whole.
    void frameLost() { forgetKeptFrame(); }

    // Retained frames, for a frame target that keeps its pixels between frames (the frame
    // texture, headless and in a window): between beginFrame and endFrame, what goes to the
    // frame target is kept instead of drawn, and endFrame redraws only the boxes where it
    // differs from the frame before, the rest of the target keeping its pixels. A frame that
    // does not begin with a clear, or that something reads or draws outside the frame, is drawn
    // whole. Off by default.
    void setRetainedFrames(bool retained);
    bool getRetainedFrames() const { return retained_; }
    // Pixels of the frame target drawn by the last endFrame.
    long long getRedrawnPixels() const { return redrawnPixels_; }
    // Called before a texture made on this renderer gets new pixels or is destroyed: its
    // version changes, so retained frames and signatures count it as changed. A retained frame
    // that already drew it is drawn at once, while it still shows what it showed.
    void noteTextureChange(SDL_Texture* texture);
    // Tells that every pixel of `texture`, as it stands until its next change, is opaque. The
    // software renderer then copies it where it is drawn at its own size on whole pixels in
    // plain white, instead of blending (the same pixels, several times faster), and a retained
    // frame leaves out what such a copy hides.
    void noteTextureOpaque(SDL_Texture* texture);
    // Tells that the pixels of `texture`, until its next change, follow from `content` (non-zero)
    // alone. A screen built again makes new textures of the same text; a retained frame then
    // sees them as the pictures it drew already, instead of drawing all of them again.
    void noteTextureContent(SDL_Texture* texture, std::uint64_t content);
    // Tells where the pixels of `texture` (RGBA32 rows, `pitch` bytes apart) lie in memory until
    // its next change; the caller keeps them alive and unchanged till then, or tells null. The
    // software renderer then blends its upright copies itself, several times faster than SDL
    // and to the same pixels.
    void noteTexturePixels(SDL_Texture* texture, const void* pixels, int pitch);
    // True (and counted) when this frame may still make a texture of `bytes`; false makes
    // the caller wait for a later frame, and counts as deferred.
    bool admitUpload(std::size_t bytes);
    // Lifts the budget while it lives: a picture of a node shows everything.
    class UnbudgetedScope {
    public:
        explicit UnbudgetedScope(Renderer& renderer) : renderer_(renderer), was_(renderer.unbudgeted_) {
            renderer.unbudgeted_ = true;
        }
        ~UnbudgetedScope() { renderer_.unbudgeted_ = was_; }
        UnbudgetedScope(const UnbudgetedScope&) = delete;
        UnbudgetedScope& operator=(const UnbudgetedScope&) = delete;

    private:
        Renderer& renderer_;
        bool was_;
    };
    // Textures that waited for a later frame since beginFrame().
    std::size_t getDeferredUploads() const { return deferredUploads_; }

    // What `draw` would put on the current target, summed up in a hash instead of drawn:
    // draws, clears and their clips, with each texture's version. A target pushed meanwhile is
    // drawn as usual. Equal signatures draw equal pixels; ClippingNode keeps its picture while
    // the signature of what it clips holds.
    std::uint64_t signatureOf(const std::function<void()>& draw);
    // True while a signature is taken on the current target.
    bool isSigning() const { return signing_ && targets_.size() == signLevel_; }
    // Adds a value to the signature being taken.
    void mixSignature(std::uint64_t value);

    // Batches sent to SDL (one SDL_RenderGeometry call each when drawn) since the counter was
    // reset: shows the batching at work. A retained frame counts its batches whether or not
    // they had to be drawn again.
    uint64_t getDrawCallCount() const { return drawCalls_; }
    void resetDrawCallCount() {
        drawCalls_ = 0;
        sdlFallbacks_ = 0;
    }
    // Times, since the draw call counter was reset, that the software renderer drawing a
    // retained frame's box in memory left part of a batch to SDL (a rotated or other picture
    // it cannot draw the same way, another blend mode, a picture not kept in memory): each
    // costs a write back and a read of the box.
    uint64_t getSdlFallbackCount() const { return sdlFallbacks_; }

    // Pixels of the current target as RGBA32 rows `pitch` bytes apart, into a buffer the caller
    // made for the target's whole pixel size: a picture read again and again (a capture target
    // kept between captures) reuses its pixels instead of a new surface. False on failure.
    bool readPixels(void* pixels, int pitch);

private:
    struct Retained;
    struct Target {
        SDL_Texture* texture;
        int width, height;
        Rect area;
        std::vector<Rect> clips;  // world rectangles, already intersected
    };
    void applyTarget();
    void applyClip();
    Vertex toPixels(const Vertex& v) const;
    // The SDL clip of the current target in its pixels; false when none is set.
    bool pixelClip(PixelBox& box) const;
    bool recordingFrame() const { return recording_ && targets_.size() == 1; }
    // Keeps the pending batch as the frame's.
    void recordBatch();
    // Sends one batch to SDL under the current SDL clip.
    void submit(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                const std::vector<int>& indices);
    // Draws the kept batches [first, end) (only inside `box` when given) onto the frame
    // target, leaving out those hidden under a later one that sets every pixel it draws.
    void replay(const PixelBox* box, std::size_t first = 0, std::size_t end = std::numeric_limits<std::size_t>::max());
    // The boxes where this frame's batches differ from the last frame's, and whether they are
    // so large that the frame is drawn whole instead. `top` (the frame's batch count unless
    // it added batches over the last frame's) bounds the batches compared.
    std::vector<PixelBox> changedBoxes(std::size_t top, bool& whole) const;
    bool textureOpaque(SDL_Texture* texture) const;
    // The pixels in memory of a texture drawn in SDL's blend mode `sdlBlendMode`, when the
    // software renderer's compositor can draw from them.
    std::optional<SoftCompositor::Picture> ownPicture(SDL_Texture* texture, int sdlBlendMode) const;
    // Sets the SDL blend mode the batch is drawn with (a plain copy or fill where that gives
    // the same pixels) and returns it.
    int applyBlendMode(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) const;
    // Draws a kept batch into `stage`, clipped to `clip` (target pixels), in memory where it can.
    void submitStaged(BoxStage& stage, const PixelBox& clip, const FrameBatch& batch);
    // True when the frame target's boxes are drawn in memory: the software renderer's RGBA32.
    bool stagesFrame() const;
    // True when blending the batch gives the same pixels as copying it: an opaque texture
    // copied one to one in plain white, on the software renderer.
    bool copiesOpaque(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) const;
    // The largest rectangle of the pending batch whose pixels it sets whatever lay under it.
    PixelBox coverOf(const FrameBatch& batch, int texWidth, int texHeight) const;
    // Draws what the frame kept so far and draws the rest of it at once.
    void drawKeptFrameNow();
    // Drawing on the frame target outside a retained frame: the next one is drawn whole.
    void forgetKeptFrame();
    std::uint64_t textureVersion(SDL_Texture* texture) const;
    void signTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* texture,
                       BlendMode blend);

    SDL_Renderer* sdl_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    std::vector<Target> targets_;
    std::vector<Vertex> batchVertices_;  // in target pixels
    std::vector<int> batchIndices_;
    // Where a large translucent fill is blended: the target's pixels are read into it, blended
    // and copied back (a copy is several times faster than SDL_UpdateTexture on a target).
    TexturePtr blendStage_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Blend;
    uint64_t drawCalls_ = 0;
    uint64_t sdlFallbacks_ = 0;
    std::size_t uploadBudget_ = kDefaultUploadBudget;
    std::size_t uploadedBytes_ = 0;
    std::size_t uploadsThisFrame_ = 0;
    std::size_t deferredUploads_ = 0;
    bool unbudgeted_ = false;
    bool retained_ = false;
    bool recording_ = false;
    bool signing_ = false;
    std::size_t signLevel_ = 0;
    std::uint64_t signHash_ = 0;
    long long redrawnPixels_ = 0;
    // The colour the target holds everywhere right after a clear, until the next drawing.
    std::optional<Color4B> cleared_;
    std::unique_ptr<Retained> kept_;
    FramePresenter presenter_;
};

}  // namespace eng
