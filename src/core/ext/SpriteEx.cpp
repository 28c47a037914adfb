/*
 * Greys a sprite by giving it a draw effect and clears it with an empty one; the grey program is
 * looked up afresh on each call that greys.
 */
#include "core/ext/SpriteEx.h"

#include "core/manager/ShaderManager.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Sprite.h"

void SpriteEx::setGrayState(eng::Sprite& sprite, bool grey) {
    if (!grey) {
        sprite.setEffect(eng::TextureEffect());
        return;
    }
    const eng::TextureEffect* program = ShaderManager::getProgram(ShaderManager::UI_GRAY);
    if (!program) {
        if (eng::Director* director = eng::Director::getInstance())
            program = eng::DrawServices::of(*director).programs().getProgram(eng::ProgramCache::kBuiltInGrey);
    }
    // With no program from either source, the effect kind Grey is set instead.
    sprite.setEffect(program ? *program : eng::TextureEffect(eng::TextureEffect::Kind::Grey));
}
