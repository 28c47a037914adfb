#pragma once

namespace eng {
class Sprite;
}

// The grey state of sprites: grey draws with the application's grey program, or the engine's
// built-in one when the shader manager has none; not grey draws with no program.
// Main thread only.
class SpriteEx {
public:
    static void setGrayState(eng::Sprite& sprite, bool grey);
};
