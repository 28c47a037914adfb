/*
 * Ties a ParticleEmitter to the node tree. create reads the description and finds the texture,
 * onEnter starts the per-frame timer, and step hands the emitter its origin before advancing it.
 * draw then reads the emitter's particles and turns them into one triangle list, without changing
 * the simulation. The position type is used twice, in step to choose the origin and in draw to
 * interpret it.
 */
#include "engine/ui/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/draw/BlendFunc.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/AssetPaths.h"
#include "engine/ui/ColorScale.h"

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture2D> texture, std::uint32_t seed)
    : emitter_(std::move(config), seed), texture_(std::move(texture)) {}

std::unique_ptr<ParticleSystem> ParticleSystem::create(Director& director, const std::string& plistFile,
                                                       std::uint32_t seed) {
    DrawServices& draw = DrawServices::of(director);
    ParticleConfig config;
    const auto text = draw.readText(plistFile);
    if (!text) {
        logError("particle description " + plistFile + " cannot be read; using defaults");
    } else if (Result<ParticleConfig> parsed = ParticleConfig::parse(*text)) {
        config = std::move(*parsed);
    } else {
        logError("particle description " + plistFile + ": " + parsed.error() + "; using defaults");
    }
    std::shared_ptr<Texture2D> texture;
    // The default config names no texture, so a failed description skips the lookup. Otherwise the
    // path beside the plist comes first and the name as written second; if both fail, the system
    // is still made, with a null texture.
    if (!config.textureFileName.empty()) {
        texture = draw.textures().addImage(pathBeside(plistFile, config.textureFileName));
        if (!texture) texture = draw.textures().addImage(config.textureFileName);
    }
    return std::make_unique<ParticleSystem>(std::move(config), std::move(texture), seed);
}

void ParticleSystem::setTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
}

void ParticleSystem::onEnter() {
    // Entering the tree again while the timer runs must not add a second one, or the particles
    // would be stepped twice a frame.
    if (!timer_.isActive()) timer_ = scheduleUpdate([this](float dt) { step(dt); });
}

void ParticleSystem::step(float dt) {
    // Set before update, so that particles emitted in this step start where the node is now.
    // Relative systems use (0, 0), as their particles are drawn in node space.
    const Vec2 origin = positionType_ == PositionType::FREE ? convertToWorldSpace({0, 0}) : Vec2{};
    emitter_.setOrigin(origin.x, origin.y);
    emitter_.update(dt);
    // Kept last: removal may destroy this node, and no member is touched after it.
    if (autoRemove_ && emitter_.isFinished()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const std::vector<Particle>& particles = emitter_.particles();
    if (particles.empty()) return;
    SDL_Texture* texture = texture_ ? texture_->sdlTexture(renderer) : nullptr;
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Offsets of free particles are added in world units, so turning or scaling the node leaves
    // their paths alone but still acts on the squares.
    const bool free = positionType_ == PositionType::FREE;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    static constexpr float kCornerX[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
    static constexpr float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    for (const Particle& p : particles) {
        // Free particles keep their world origin; express it in this node's space.
        const Vec2 centre = free ? convertToNodeSpace(Vec2{p.originX + p.x, p.originY + p.y}) : Vec2{p.x, p.y};
        // The angle is negated: with y up, a rotation of 90 turns the square clockwise, taking its
        // right side to the bottom.
        const float c = std::cos(-p.rotation * kDegToRad), s = std::sin(-p.rotation * kDegToRad);
        const Color4B color{scaleChannel(p.color.r, tint.r), scaleChannel(p.color.g, tint.g),
                            scaleChannel(p.color.b, tint.b), scaleChannel(p.color.a, opacity)};
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const float lx = kCornerX[i] * p.size, ly = kCornerY[i] * p.size;
            const Vec2 world = nodeToWorld.apply(Vec2{centre.x + lx * c - ly * s, centre.y + lx * s + ly * c});
            // v runs against y, so the corner with the lowest y takes v = 1, the bottom row of the
            // image.
            vertices.push_back({world.x, world.y, color, kCornerX[i] + 0.5f, 0.5f - kCornerY[i]});
        }
        // Two triangles share the edge between corners 1 and 2. The second particle has base 4 and
        // gives 4, 5, 6, 6, 5, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    const ParticleConfig& cfg = emitter_.config();
    BlendFunc blend;
    blend.src = cfg.blendSrc;
    blend.dst = cfg.blendDst;
    renderer.drawTriangles(vertices, indices, texture, blend.toBlendMode());
}

}  // namespace eng
