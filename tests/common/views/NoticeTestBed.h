#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/services/FileUtils.h"
#include "support/engine/HeadlessDirector.h"

// A headless screen with the scene manager's layers, the common texture map and a private
// writable folder; a clickable probe on the scene layer shows whether touches get through.
class NoticeTestBed : public ::testing::Test {
protected:
    NoticeTestBed() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("phz_notices_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        eng::test::HeadlessDirector::useWritableDir(director(), dir_.string());
        AppConfig::applyDesignResolution(director());
        ResManager::getInstance().addResMap("common.TextureMap");
        SceneManager::getInstance().init(&hd_.scene());
    }
    ~NoticeTestBed() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    eng::Director& director() { return hd_.director(); }
    SceneManager& scenes() { return SceneManager::getInstance(); }
    const std::filesystem::path& dir() const { return dir_; }

    // A 200 x 200 clickable node at the screen centre on the scene layer.
    eng::Node& addProbe() {
        auto probe = std::make_unique<eng::Node>();
        probe->setContentSize({200, 200});
        eng::Node& ref = scenes().getSceneLayer()->addChild(std::move(probe));
        NodeEx::addNodeClick(
            ref, [this] { ++probeClicks; }, false, true);
        return ref;
    }
    void tapCentre() { tap({667, 375}); }
    void tap(eng::Vec2 at) { hd_.tap(at); }
    void tapNode(const eng::Node& node) { tap(eng::test::HeadlessDirector::centreOf(node)); }

public:
    // Runs posted work without moving virtual time until `done` holds (background texture
    // decodes finish there).
    bool pumpUntil(const std::function<bool()>& done) { return hd_.pumpUntil(done, 0.f); }

protected:
    eng::test::HeadlessDirector hd_;
    int probeClicks = 0;

private:
    std::filesystem::path dir_;
};
