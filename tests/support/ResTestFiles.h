#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Size.h"

namespace eng {
class Director;
}

namespace res_test {

// A throw-away file world for one director: a packaged folder on the search path, a
// writable folder and a key-value store inside it, all removed with the object. Points the
// director's FileUtils at the folders and puts a KeyValueStore of its own in place of the
// director's, so it must come before anything reads files or settings.
class ResTestFiles {
public:
    explicit ResTestFiles(eng::Director& director);
    ~ResTestFiles();
    ResTestFiles(const ResTestFiles&) = delete;
    ResTestFiles& operator=(const ResTestFiles&) = delete;

    // Gives another director (a restart) the same folders and store file.
    void install(eng::Director& director) const;

    const std::string& packaged() const { return packaged_; }
    const std::string& writable() const { return writable_; }

    // A PNG of one colour at `rel` under the packaged folder.
    void writeImage(const std::string& rel, int width, int height) const;
    // `base` + ".png" and `base` + ".plist": the frames side by side in one sheet.
    void writeAtlas(const std::string& base, const std::vector<std::pair<std::string, eng::Size>>& frames) const;
    void writeText(const std::string& rel, const std::string& text) const;
    // A mono 16-bit WAV of silence lasting `seconds`.
    void writeWav(const std::string& rel, double seconds) const;
    // The bytes of a PNG of that size.
    static std::string pngBytes(int width, int height);

private:
    std::string root_;
    std::string packaged_;
    std::string writable_;
};

}  // namespace res_test
