#pragma once

#include "engine/draw/TextureEffect.h"

#include <map>
#include <string>

namespace eng {

// Sprite programs by name. Without GPU shaders a program is the CPU effect a sprite is
// drawn with; the application builds its programs under its own names and nodes find
// them by name. The built-in grey program is there from the start. Main thread only.
class ProgramCache {
public:
    static constexpr const char* kBuiltInGrey = "ShaderUIGrayScale";

    ProgramCache();

    void addProgram(const std::string& name, TextureEffect program);
    // nullptr when no program has that name.
    const TextureEffect* getProgram(const std::string& name) const;
    void removeProgram(const std::string& name);

private:
    std::map<std::string, TextureEffect, std::less<>> programs_;
};

}  // namespace eng
