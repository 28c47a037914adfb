#include "sdk/patch/FilePatch.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "sdk/patch/PathString.h"

namespace {

eng::FileUtils* fileUtils() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<eng::FileUtils>() : nullptr;
}

}  // namespace

bool FilePatch::writeDataToFile(std::string_view data, const std::string& path) {
    eng::FileUtils* files = fileUtils();
    return files && files->writeStringToFile(data, path);
}

bool FilePatch::mkdir(const std::string& path) {
    eng::FileUtils* files = fileUtils();
    if (!files) return false;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash + 1);
        std::error_code ec;
        if (std::filesystem::is_directory(files->writablePathFor(prefix), ec)) continue;
        if (!files->createDirectory(prefix)) return false;
    }
    return true;
}

bool FilePatch::copy(const std::string& source, const std::string& destination) {
    eng::FileUtils* files = fileUtils();
    if (!files || !files->isFileExist(source)) return false;
    const auto content = files->getStringFromFile(source);
    if (!content) return false;
    if (!mkdir(PathString::stringByDeletingLastPathComponent(destination) + "/")) return false;
    return writeDataToFile(*content, destination);
}
