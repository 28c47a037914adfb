#pragma once

#include <memory>

struct SDL_Renderer;

namespace eng {

// Textures made on an SDL renderer die with it, and destroying one afterwards would
// touch freed memory. Holders of renderer textures keep the token of their renderer
// and skip the destroy once it has ended. The drawing services end the token before
// the director destroys its renderer. Main thread only.
class RendererLifetime {
public:
    static std::weak_ptr<void> watch(SDL_Renderer* renderer);
    static void end(SDL_Renderer* renderer);
};

}  // namespace eng
