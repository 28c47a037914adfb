// What the update controller does on its own before any reply: the client version, the
// cleaning of ignored folders, the files a new package makes redundant; and the server's
// update push.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/controller/UpdateController.h"
#include "common/views/common/AlertClose.h"
#include "config/AppConfig.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformManager.h"
#include "sdk/vudara/VudaraService.h"
#include "support/HotUpdateFolder.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace fs = std::filesystem;
using peer_test::HotUpdateFolder;

class UpdateStartTest : public eng::test::HeadlessDirectorTest {
protected:
    UpdateStartTest() { PlatformManager::getInstance().init(); }
    void writeWritable(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(director().service<eng::FileUtils>().writeStringToFile(text, files.writable() + rel));
    }
    Json writeManifest() {
        return Json::parse(
            *director().service<eng::FileUtils>().getStringFromFile(files.writable() + UpdateController::WRITE_FILE));
    }

    res_test::ResTestFiles files{director()};
};

TEST_F(UpdateStartTest, TheClientVersionNeedsExactlyThreeParts) {
    struct Case {
        const char* version;
        std::optional<int> number;
    };
    const Case cases[] = {{"1.2.3", 10203},          {"2.0.105", 20105},      {"1.2", std::nullopt},
                          {"1.2.3.4", std::nullopt}, {"a.b.c", std::nullopt}, {"1..3", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(UpdateController::intVersionOf(c.version), c.number) << c.version;
    // A version of two parts is kept as text, and the number stays the default.
    files.writeText(UpdateController::CLIENT_FILE, R"({"version": "1.2"})");
    UpdateController& update = UpdateController::getInstance();
    EXPECT_EQ(update.getClientVersion(), "1.2");
    EXPECT_EQ(update.getClientIntVersion(), UpdateController::DEFAULT_INT_VERSION);
}

TEST_F(UpdateStartTest, TheStartCleansIgnoredFoldersAndDropsCopiesTheNewPackageHolds) {
    files.writeText(UpdateController::CLIENT_FILE, R"({"version": "1.2.0"})");
    // The package now carries a.txt as it was hot-updated; b.txt differs in size only.
    files.writeText(
        UpdateController::PACKAGE_FILE,
        HotUpdateFolder::manifestOf({{"game/zipai/a.txt", "a-2"}, {"game/zipai/b.txt", "b-1"}}, "1.2.0").dump());
    Json write = HotUpdateFolder::manifestOf(
        {{"game/zipai/a.txt", "a-2"}, {"game/zipai/b.txt", "b-22"}, {"game/pdk/p.txt", "p"}, {"top.txt", "t"}},
        "1.2.7");
    writeWritable(UpdateController::WRITE_FILE, write.dump());
    writeWritable("game/zipai/a.txt", "a-2");
    writeWritable("game/zipai/b.txt", "b-22");

    UpdateController& update = UpdateController::getInstance();
    EXPECT_FALSE(fs::exists(files.writable() + "game/zipai/a.txt")) << "the package holds the same file";
    EXPECT_TRUE(fs::exists(files.writable() + "game/zipai/b.txt")) << "same digest is not enough";
    std::vector<std::string> kept;
    const Json written = writeManifest();
    for (const Json& e : written["assets"]) kept.push_back(e["src"]);
    EXPECT_EQ(kept, (std::vector<std::string>{"game/zipai/a.txt", "game/zipai/b.txt"}))
        << "ignored project folders and one-part paths leave the write manifest";
    EXPECT_EQ(update.getAssertVersion(), "1.2.7");
    EXPECT_TRUE(fs::exists(files.writable() + UpdateController::BACKUP_FILE));
}

TEST_F(UpdateStartTest, TheUpdatePushOffersARestartOnlyForThisProjectOutsideAGame) {
    auto phone = ScriptedNativeSide::install("android");
    phone->enableShell();
    director().setService(std::make_unique<PlatformManager>());
    PlatformManager::getInstance().init();
    // The alerts are the real ones, over the real layouts.
    for (const std::string& path : AppConfig::searchPaths()) director().service<eng::FileUtils>().addSearchPath(path);
    ResManager::getInstance().addResMap("common.TextureMap");
    SceneManager::getInstance().init(&scene());
    auto offered = [] {
        std::vector<std::string> texts;
        for (const std::string& index : PanelManager::getInstance().getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(PanelManager::getInstance().getPanel(index)))
                texts.push_back(alert->tipTxt);
        }
        return texts;
    };
    bool inGame = false;
    UpdateController& update = UpdateController::getInstance();
    update.setInGameSource([&inGame] { return inGame; });
    struct Case {
        Json push;
        bool playing;
        const char* offered;  // nullptr: ignored
    };
    const Case cases[] = {
        {{{"project", "tuvo"}, {"content", "新资源已发布"}}, false, "新资源已发布"},
        {{{"project", "tuvo"}}, false, "发现了新的游戏资源，是否现在重启游戏下载最新资源获得更好的游戏体验?"},
        {{{"project", "other"}}, false, nullptr},
        {{{"content", "x"}}, false, nullptr},
        {{{"project", "tuvo"}}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push.dump());
        PanelManager::getInstance().closeAllPanel();
        headless.stepFrames(2);
        inGame = c.playing;
        const std::size_t sent = phone->shellMessages().size();
        EventUtils::dispatchEvent(CORE_GRPC_CLIENT_UPDATE, c.push);
        headless.stepFrames(2);
        EXPECT_EQ(offered(), c.offered ? std::vector<std::string>{c.offered} : std::vector<std::string>{});
        EXPECT_EQ(phone->shellMessages().size(), sent + (c.offered ? 1 : 0)) << "the shell's update is reset first";
    }
}

}  // namespace
