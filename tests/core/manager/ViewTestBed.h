#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/AppConfig.h"
#include "core/Json.h"
#include "core/manager/ResManager.h"
#include "engine/services/FileUtils.h"
#include "support/engine/HeadlessDirector.h"

// A headless director with the design-resolution rule applied, the common texture map merged
// and a fresh folder in front of the search paths where a test writes its layouts and files.
class ViewTestBed {
public:
    explicit ViewTestBed(int frameWidth = 1334, int frameHeight = 750) : hd_(frameWidth, frameHeight) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("phz_views_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        eng::test::HeadlessDirector::useWritableDir(director(), (dir_ / "writable").string());
        files().addSearchPath(dir_.string(), true);
        AppConfig::applyDesignResolution(director());
        ResManager::getInstance().addResMap("common.TextureMap");
    }
    ~ViewTestBed() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    eng::Director& director() { return hd_.director(); }
    eng::Node& scene() { return hd_.scene(); }
    eng::test::HeadlessDirector& headless() { return hd_; }
    eng::FileUtils& files() { return director().getService<eng::FileUtils>(); }

    void write(const std::string& relative, const std::string& text) {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Writes a layout under a module path ("t.layout.layout_x") with these records.
    void writeLayout(const std::string& modulePath, const Json& nodes, const Json& frames = Json::array()) {
        std::string file = modulePath;
        for (char& c : file) {
            if (c == '.') c = '/';
        }
        write(file + ".json", Json{{"nodes", nodes}, {"spriteFrames", frames}}.dump());
    }
    // A module path no other test used, so the loader's cache of read files never interferes.
    static std::string uniqueLayout(const std::string& name) {
        static std::atomic<int> counter{0};
        return "t" + std::to_string(counter++) + ".layout." + name;
    }

private:
    eng::test::HeadlessDirector hd_;
    std::filesystem::path dir_;
};
