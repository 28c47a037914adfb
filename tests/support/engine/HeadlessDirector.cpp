#include "HeadlessDirector.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/EngineServices.h"
#include "journey/touch/ScreenTouches.h"

namespace eng::test {
namespace {

// The settings store and the files a run writes, private to this test program: the default
// directory is the user's own, shared by every test program running beside it, which would
// change one another's stored values mid-test. The directors of one program share it, as the
// program's runs share the user's directory, and it is removed when the program ends.
class PrivateWritableDir {
public:
    PrivateWritableDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "phz-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a writable directory for the test");
        path_ = pattern;
    }
    ~PrivateWritableDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrivateWritableDir(const PrivateWritableDir&) = delete;
    PrivateWritableDir& operator=(const PrivateWritableDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& privateWritableDir() {
    static const PrivateWritableDir dir;
    return dir.path();
}

HeadlessDirector::SystemStart& systemStart() {
    static HeadlessDirector::SystemStart start;
    return start;
}

}  // namespace

void HeadlessDirector::installSystemStart(SystemStart start) {
    systemStart() = std::move(start);
}

HeadlessDirector::HeadlessDirector(int frameWidth, int frameHeight, float designWidth, bool inWindow) {
    DirectorConfig cfg;
    cfg.headless = !inWindow;
    cfg.frameWidth = frameWidth;
    cfg.frameHeight = frameHeight;
    cfg.designWidth = designWidth;
    // The program's packaged files, as the program itself names them.
    cfg.searchPaths = {PHZ_RES_BUILD_DIR, PHZ_RES_SOURCE_DIR};
    cfg.writableDir = privateWritableDir();
    director_ = std::make_unique<Director>(cfg);
    createEngineServices(*director_);
    if (systemStart()) systemStart()(*director_);
    auto scene = std::make_unique<Node>();
    scene->setAnchorPoint(Vec2{0.f, 0.f});
    scene->setContentSize(director_->getVisibleSize());
    director_->runWithScene(std::move(scene));
}

void HeadlessDirector::useWritableDir(Director& director, const std::string& dir) {
    director.getService<FileUtils>().setWritablePath(dir);
    director.replaceService<KeyValueStore>();
}

void HeadlessDirector::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) director_->step(dt);
}

void HeadlessDirector::advance(double seconds, float dt) {
    double done = 0;
    while (done + 1e-9 < seconds) {
        director_->update(dt);
        done += dt;
    }
}

bool HeadlessDirector::pumpUntil(const std::function<bool()>& done, float dt, int maxFrames) {
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        const auto until = Clock::now() + std::chrono::milliseconds(1);
        while (director_->pendingPosts() == 0 && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        // Again before the frame runs what arrived: `done` may ask about posted work itself.
        if (done()) return true;
        director_->update(dt);
    }
    return done();
}

void HeadlessDirector::tap(Vec2 world, int touchId) {
    journey::ScreenTouches(*director_).tap(world, touchId);
}

Vec2 HeadlessDirector::centreOf(const Node& node) {
    return journey::ScreenTouches::centreOf(node);
}

}  // namespace eng::test
