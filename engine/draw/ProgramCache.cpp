/*
 * Keeps effects by value under their names, with one entry seeded at construction.
 */
#include "engine/draw/ProgramCache.h"

namespace eng {

ProgramCache::ProgramCache() {
    programs_[kBuiltInGrey] = TextureEffect(TextureEffect::Kind::Grey);
}

void ProgramCache::addProgram(const std::string& name, TextureEffect program) {
    programs_[name] = program;
}

// The pointer aims into the map: adding other names leaves it valid, removing this one does not.
const TextureEffect* ProgramCache::getProgram(const std::string& name) const {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : &it->second;
}

void ProgramCache::removeProgram(const std::string& name) {
    programs_.erase(name);
}

}  // namespace eng
