#pragma once

#include <string>

namespace eng {
class TextureEffect;
}

// The application's sprite programs: a blur pass, grey, and circle and rounded-square masks
// (also in grey). Without GPU shaders a program is the engine's CPU effect of the same
// formulas, cached under the program's name in the director's program cache, where any node
// finds it by name. Main thread only; nothing happens while no director exists.
class ShaderManager {
public:
    static constexpr const char* DIV_BLUR_SHADER = "DIV_BLUR_SHADER";
    static constexpr const char* DIV_CIRCLE = "DIV_CIRCLE";
    static constexpr const char* DIV_CIRCLE_COLOR = "DIV_CIRCLE_COLOR";
    static constexpr const char* DIV_CIRCLE_GRAY = "DIV_CIRCLE_GRAY";
    static constexpr const char* DIV_CIRCLE_ROUND_BOX = "DIV_ROUND_BOX";
    static constexpr const char* DIV_CIRCLE_ROUND_BOX_GRAY = "DIV_CIRCLE_ROUND_BOX_GRAY";
    static constexpr const char* UI_GRAY = "SHADER_UI_GRAY";

    // Builds the programs needed from the start (blur and grey), each on its own.
    static void init();
    // The cached program of that name, built on first use; nullptr for names that are not
    // among the seven, or without a director.
    static const eng::TextureEffect* getProgram(const std::string& name);
};
