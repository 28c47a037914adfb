/*
 * Maps program names to CPU texture effects and hands out the copy held in the current director's
 * program cache, adding it on the first request.
 */
#include "core/manager/ShaderManager.h"

#include <optional>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/TextureEffect.h"

namespace {

using Kind = eng::TextureEffect::Kind;

// The program table: the name a program is cached under and the effect it draws.
std::optional<eng::TextureEffect> programFor(const std::string& name) {
    if (name == ShaderManager::DIV_BLUR_SHADER) return eng::TextureEffect(Kind::Blur);
    if (name == ShaderManager::DIV_CIRCLE) return eng::TextureEffect(Kind::Circle);
    if (name == ShaderManager::DIV_CIRCLE_COLOR) return eng::TextureEffect(Kind::CircleColor);
    if (name == ShaderManager::DIV_CIRCLE_GRAY) return eng::TextureEffect(Kind::CircleGrey);
    // Names match by text, and this constant's text is "DIV_ROUND_BOX"; the text
    // "DIV_CIRCLE_ROUND_BOX" finds nothing.
    if (name == ShaderManager::DIV_CIRCLE_ROUND_BOX) return eng::TextureEffect(Kind::RoundBox);
    if (name == ShaderManager::DIV_CIRCLE_ROUND_BOX_GRAY) return eng::TextureEffect(Kind::RoundBoxGrey);
    if (name == ShaderManager::UI_GRAY) return eng::TextureEffect(Kind::Grey);
    return std::nullopt;
}

eng::ProgramCache* programCache() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &eng::DrawServices::of(*director).programs() : nullptr;
}

}  // namespace

void ShaderManager::init() {
    // Each build has its own tryCall, so a blur that throws does not cost the grey program.
    for (const char* name : {DIV_BLUR_SHADER, UI_GRAY}) tryCall([name] { getProgram(name); });
}

const eng::TextureEffect* ShaderManager::getProgram(const std::string& name) {
    eng::ProgramCache* cache = programCache();
    if (!cache) return nullptr;
    // The table is asked before the cache, so an entry cached by others under an unlisted name is
    // not returned.
    std::optional<eng::TextureEffect> program = programFor(name);
    if (!program) return nullptr;
    if (const eng::TextureEffect* cached = cache->getProgram(name)) return cached;
    printLog("ShaderManager", "Add Program %s", name.c_str());
    cache->addProgram(name, *program);
    // Looked up again because the caller needs the cache's object; the local program ends with
    // this call.
    return cache->getProgram(name);
}
