/*
 * Keeps text in SDL's clipboard or, while the video subsystem is down, in the object itself; each
 * call checks afresh, so neither copy feeds the other.
 */
#include "engine/services/Clipboard.h"

#include <SDL.h>

namespace eng {

namespace {

bool hasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool Clipboard::setText(const std::string& text) {
    if (!hasVideo()) {
        local_ = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::getText() const {
    if (!hasVideo()) return local_;
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace eng
