// What the update controller does on its own before any reply: the client version, the
// cleaning of ignored folders, the files a new package makes redundant; and the server's
// update push.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/controller/NewPackageFlow.h"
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

// Tests what the controller does when it is first fetched. The fixture therefore leaves
// getInstance() to each test, which must first write the client file and manifests it wants read;
// files written later would miss the start work.
class UpdateStartTest : public eng::test::HeadlessDirectorTest {
protected:
    UpdateStartTest() { PlatformManager::getInstance().init(); }
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    void writeWritable(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(director().getService<eng::FileUtils>().writeStringToFile(text, files.writable() + rel));
    }
    // Real alerts over the real layouts.
    void showPanels() {
        for (const std::string& path : AppConfig::searchPaths())
            director().getService<eng::FileUtils>().addSearchPath(path);
        ResManager::getInstance().addResMap("common.TextureMap");
        SceneManager::getInstance().init(&scene());
    }
    // Gives the texts of the open alerts in stack order. The two frames let an alert just asked
    // for reach the stack, and panels of other types are passed over, so an empty list means no
    // alert rather than no panel.
    std::vector<std::string> offered() {
        headless.stepFrames(2);
        std::vector<std::string> texts;
        for (const std::string& index : PanelManager::getInstance().getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(PanelManager::getInstance().getPanel(index)))
                texts.push_back(alert->tipTxt);
        }
        return texts;
    }
    // Reads the write manifest back from the writable folder. The file has to exist, as the result
    // is dereferenced directly.
    Json writeManifest() {
        return Json::parse(*director().getService<eng::FileUtils>().getStringFromFile(files.writable() +
                                                                                      UpdateController::WRITE_FILE));
    }

    res_test::ResTestFiles files{director()};
};

TEST_F(UpdateStartTest, TheClientVersionNeedsExactlyThreeParts) {
    struct Case {
        const char* version;
        std::optional<int> number;
    };
    // The number is built as first * 10000 + second * 100 + third: 1.2.3 gives 10203, and 2.0.105
    // gives 20000 + 0 + 105 = 20105, so the third part may go past 99. Too few or too many parts,
    // letters or an empty part give no number.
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
    // p.txt lies in an ignored project folder and top.txt has no folder at all, so both are there
    // to be dropped from the list. Neither is written as a file, since only their entries matter.
    Json write = HotUpdateFolder::manifestOf(
        {{"game/zipai/a.txt", "a-2"}, {"game/zipai/b.txt", "b-22"}, {"game/pdk/p.txt", "p"}, {"top.txt", "t"}},
        "1.2.7");
    writeWritable(UpdateController::WRITE_FILE, write.dump());
    writeWritable("game/zipai/a.txt", "a-2");
    writeWritable("game/zipai/b.txt", "b-22");

    // This call does all the work tested below; the files above must be in place before it, and
    // nothing else has to be started.
    UpdateController& update = UpdateController::getInstance();
    EXPECT_FALSE(fs::exists(files.writable() + "game/zipai/a.txt")) << "the package holds the same file";
    EXPECT_TRUE(fs::exists(files.writable() + "game/zipai/b.txt")) << "same digest is not enough";
    std::vector<std::string> kept;
    const Json written = writeManifest();
    for (const Json& e : written["assets"]) kept.push_back(e["src"]);
    // a.txt keeps its entry although its copy was just deleted: the packaged file now stands for
    // it.
    EXPECT_EQ(kept, (std::vector<std::string>{"game/zipai/a.txt", "game/zipai/b.txt"}))
        << "ignored project folders and one-part paths leave the write manifest";
    // The asset version comes from the write manifest, 1.2.7, and not from the package's 1.2.0.
    EXPECT_EQ(update.getAssertVersion(), "1.2.7");
    EXPECT_TRUE(fs::exists(files.writable() + UpdateController::BACKUP_FILE));
}

TEST_F(UpdateStartTest, TheUpdatePushOffersARestartOnlyForThisProjectOutsideAGame) {
    auto phone = ScriptedNativeSide::install("android");
    phone->enableShell();
    // Replaces the manager the constructor initialised before the phone was installed.
    director().setService(std::make_unique<PlatformManager>());
    PlatformManager::getInstance().init();
    showPanels();
    bool inGame = false;
    UpdateController& update = UpdateController::getInstance();
    // The source holds a reference, so setting inGame in the loop is enough to change the answer
    // for each case.
    update.setInGameSource([&inGame] { return inGame; });
    struct Case {
        Json push;
        bool playing;
        const char* offered;  // nullptr: ignored
    };
    // The first push brings its own text and the second falls back to the default one. The rest
    // are ignored: another project, no project named, and the right project while a game is on.
    const Case cases[] = {
        {{{"project", "tuvo"}, {"content", "新资源已发布"}}, false, "新资源已发布"},
        {{{"project", "tuvo"}}, false, "发现了新的游戏资源，是否现在重启游戏下载最新资源获得更好的游戏体验?"},
        {{{"project", "other"}}, false, nullptr},
        {{{"content", "x"}}, false, nullptr},
        {{{"project", "tuvo"}}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push.dump());
        // Closes the alert of the case before, as offered() lists every one still open.
        PanelManager::getInstance().closeAllPanel();
        headless.stepFrames(2);
        inGame = c.playing;
        // The shell's messages pile up over the cases, so each one is judged by what it adds: one
        // message for an offer, none for an ignored push.
        const std::size_t sent = phone->shellMessages().size();
        EventUtils::dispatchEvent(CORE_GRPC_CLIENT_UPDATE, c.push);
        headless.stepFrames(2);
        EXPECT_EQ(offered(), c.offered ? std::vector<std::string>{c.offered} : std::vector<std::string>{});
        EXPECT_EQ(phone->shellMessages().size(), sent + (c.offered ? 1 : 0)) << "the shell's update is reset first";
    }
}

TEST_F(UpdateStartTest, TheNewPackageGoesToTheBrowserOnTheDesktopAndThroughTheShellOnAPhone) {
    showPanels();
    std::vector<std::pair<std::string, std::optional<double>>> progress;
    UpdateController& update = UpdateController::getInstance();
    update.setScreen(
        {[&progress](const std::string& text, std::optional<double> percent) { progress.emplace_back(text, percent); },
         {}});
    const std::string url = "http://127.0.0.1:1/pkg/app.apk";
    // No phone is installed yet, so this first call takes the desktop's way.
    update.downloadNewApp(url);
    EXPECT_EQ(offered(), (std::vector<std::string>{NewPackageFlow::BROWSER_TEXT})) << "the desktop installs nothing";
    PanelManager::getInstance().closeAllPanel();
    headless.stepFrames(2);

    // An Android phone whose shell installs packages.
    auto phone = ScriptedNativeSide::install("android");
    phone->enableShell();
    const std::string cls = "com/mirowa/sdk/general/AppContactUtils";
    phone->provide(cls, "installPackage");
    // A result of 1 means that installs are allowed; the last part of the test changes it to 0.
    phone->answerWith(cls, "hasInstallUnKnownApkPermission", {{"result", 1}});
    update.downloadNewApp(url);
    headless.stepFrames(2);
    ASSERT_FALSE(phone->shellMessages().empty());
    const Json sent = phone->shellMessages().back();
    EXPECT_EQ(sent["msgType"], VudaraMsgConfig::ID_DCEDOWNLOAD);
    // rfind() with position 0 looks only at the start, so this checks that the address begins with
    // the url and "?rand="; what follows varies and is left open.
    EXPECT_EQ(sent["file"]["url"].get<std::string>().rfind(url + "?rand=", 0), 0u);
    EXPECT_EQ(sent["file"]["fileName"], update.getPackagePath());

    // Plays the shell's progress report. 2 of 3 bytes is 66.67 percent, cut to 66, and sizes this
    // small read 0.00MB when given with two decimals.
    VudaraService::getInstance().onServiceCallback(
        Json{{"msgType", VudaraMsgConfig::ID_DSEDOWNLOADSTATUS},
             {"download", {{"status", VudaraMsgConfig::DOWNLOAD_DOWNLOAD}, {"curSize", 2}, {"size", 3}}}}
            .dump());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, "下载最新安装包文件大小：0.00MB");
    EXPECT_EQ(progress.back().second, 66.0) << "the package's percentage is rounded down";

    // Installs from outside the store not allowed: the permission alert, and its retry never
    // opens it again.
    phone->answerWith(cls, "hasInstallUnKnownApkPermission", {{"result", 0}});
    update.downloadNewApp(url);
    EXPECT_EQ(offered(), (std::vector<std::string>{NewPackageFlow::PERMISSION_TEXT}));
    // The retry is meant to close an alert that is really open, so the test waits until it is on
    // top, active and laid out.
    ASSERT_TRUE(headless.pumpUntil([] {
        BasePanel* top = PanelManager::getInstance().getTopPanel();
        return top && top->isActive() && top->layout();
    }));
    // The second argument marks the retry. The permission is still refused at this point, so
    // without it the same alert would be due again.
    update.downloadNewApp(url, true);
    EXPECT_EQ(offered(), (std::vector<std::string>{})) << "the retry closed it and opened none";
}

}  // namespace
