/*
 * Keeps the view sounds as a service of the current director, with an empty set as the fallback.
 */
#include "core/view/ViewSounds.h"

#include <utility>

#include "engine/core/Director.h"

const ViewSounds& ViewSounds::get() {
    // Static, so the returned reference outlives the call.
    static const ViewSounds none;
    eng::Director* director = eng::Director::getInstance();
    const ViewSounds* sounds = director ? director->findService<ViewSounds>() : nullptr;
    return sounds ? *sounds : none;
}

void ViewSounds::install(ViewSounds sounds) {
    if (eng::Director* director = eng::Director::getInstance())
        director->setService(std::make_unique<ViewSounds>(std::move(sounds)));
}
