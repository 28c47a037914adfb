/*
 * Passes each line as an argument to a fixed "%s" format, so percent signs in it print literally.
 */
#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace eng {

void logInfo(std::string_view line) {
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

void logError(std::string_view line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

}  // namespace eng
