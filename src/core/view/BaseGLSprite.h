#pragma once

#include <memory>
#include <string>

#include "engine/draw/Sprite.h"

namespace eng {
class Texture2D;
}

// A sprite drawn through a named program of the director's program cache. When the cache
// holds the name, the sprite draws with it and then calls `drawWithProgram`, which the base
// leaves empty for subclasses; otherwise it draws as a plain sprite and the hook never runs.
// Main thread only.
class BaseGLSprite : public eng::Sprite {
public:
    BaseGLSprite(std::shared_ptr<eng::Texture2D> texture, const std::string& programName);
    // An atlas frame when the resource manager reports one, else a single file.
    BaseGLSprite(const std::string& path, const std::string& programName);

    bool hasProgram() const { return hasProgram_; }
    const std::string& getProgramName() const { return programName_; }

protected:
    virtual void drawWithProgram(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
        (void)renderer;
        (void)nodeToWorld;
    }
    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) final;

private:
    void useProgram(const std::string& programName);

    std::string programName_;
    bool hasProgram_ = false;
};
