/*
 * Ties the drawing caches to one director: file keys from the textures, frames and fonts come back
 * through resolve or readText here, and pending decodes are reported to the director as a work
 * source.
 */
#include "engine/draw/DrawServices.h"

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

// frames_ takes textures_, so textures_ has to be declared, and thereby built, before it.
DrawServices::DrawServices(Director& director)
    : director_(director),
      textures_([this](const std::string& key) { return resolve(key); }, director.getPoster()),
      frames_(textures_, [this](const std::string& key) { return readText(key); }),
      fonts_([this](const std::string& key) { return resolve(key); }) {
    workSource_ = director.addWorkSource([this] { textures_.waitForDecodes(); });
}

DrawServices::~DrawServices() {
    // The work source captures this object, so it is removed before the caches it waits on are
    // destroyed.
    director_.removeWorkSource(workSource_);
}

DrawServices& DrawServices::of(Director& director) {
    return director.getService<DrawServices>();
}

PrescaledCache* DrawServices::prescaledOf(Director* director) {
    // Uses findService and a null check, so a missing service gives null here instead of the
    // exception that of lets through.
    DrawServices* draw = director ? director->findService<DrawServices>() : nullptr;
    return draw ? &draw->prescaled() : nullptr;
}

Result<std::string> DrawServices::readText(const std::string& key) const {
    std::string path = resolve(key);
    if (path.empty()) return Failure{"no such file: " + key};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{"cannot open file: " + key};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string DrawServices::resolve(const std::string& key) const {
    if (key.empty()) return {};
    if (const FileUtils* files = director_.findService<FileUtils>()) return files->fullPathForFilename(key);
    std::error_code ec;
    // The error_code form reports a bad path as false instead of throwing, and the key then
    // resolves to an empty string.
    return std::filesystem::is_regular_file(key, ec) ? key : std::string();
}

}  // namespace eng
