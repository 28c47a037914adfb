/*
 * Fills a folder with update files and a manifest listing each file's path, MD5 and size.
 * publish() writes both in step, while overwrite() and writeManifest() change one side alone.
 */
#include "support/HotUpdateFolder.h"

#include <fstream>

#include "engine/services/Md5.h"

namespace peer_test {

namespace {

void writeFile(const std::filesystem::path& path, const std::string& content) {
    // The paths in `src` may contain subfolders, which an ofstream does not create itself.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

nlohmann::json HotUpdateFolder::manifestOf(const std::map<std::string, std::string>& files,
                                           const std::string& version) {
    nlohmann::json assets = nlohmann::json::array();
    // The map is ordered, so assets are listed by `src`; size is in bytes.
    for (const auto& [src, content] : files)
        assets.push_back({{"src", src}, {"md5", eng::Md5::hex(content)}, {"size", content.size()}});
    return {{"version", version}, {"assets", assets}};
}

nlohmann::json HotUpdateFolder::publish(const std::map<std::string, std::string>& files, const std::string& version,
                                        const std::string& manifestName) const {
    for (const auto& [src, content] : files) writeFile(root_ / src, content);
    nlohmann::json manifest = manifestOf(files, version);
    writeManifest(manifest, manifestName);
    return manifest;
}

// The manifest stays as it was, so changed content no longer matches its listed MD5.
void HotUpdateFolder::overwrite(const std::string& src, const std::string& content) const {
    writeFile(root_ / src, content);
}

void HotUpdateFolder::writeManifest(const nlohmann::json& manifest, const std::string& manifestName) const {
    writeFile(root_ / manifestName, manifest.dump());
}

}  // namespace peer_test
