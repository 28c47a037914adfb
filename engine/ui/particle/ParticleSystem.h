#pragma once
// A node that runs a particle emitter and draws its particles as textured, tinted
// squares in one batch. Free particles (the default) stay where they were emitted
// when the node moves; relative ones move with it. Emission starts when the node
// enters the tree; a finished system can remove itself. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/TimerHandle.h"
#include "engine/ui/particle/ParticleEmitter.h"

namespace eng {

class Director;
class Texture2D;

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE };

    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture2D> texture, std::uint32_t seed = 1);
    // Reads a plist description; an unreadable or broken file is logged once and gives
    // the defaults, missing keys their defaults. The texture is looked up beside the file.
    static std::unique_ptr<ParticleSystem> create(Director& director, const std::string& plistFile,
                                                  std::uint32_t seed = 1);

    void resetSystem() { emitter_.reset(); }
    void stopSystem() { emitter_.stop(); }
    bool isActive() const { return emitter_.isActive(); }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setTexture(std::shared_ptr<Texture2D> texture);

    const ParticleEmitter& emitter() const { return emitter_; }
    std::size_t getParticleCount() const { return emitter_.particles().size(); }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void step(float dt);

    ParticleEmitter emitter_;
    std::shared_ptr<Texture2D> texture_;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemove_ = false;
    TimerHandle timer_;
};

}  // namespace eng
