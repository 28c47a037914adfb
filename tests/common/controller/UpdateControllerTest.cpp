// The hot update against the peer's HTTP side, with the desktop shell doing the shell's part:
// what is fetched, what lands in the writable folder and when, what is refused, and the texts
// the start screen is given on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/controller/HostController.h"
#include "common/controller/MiniGameController.h"
#include "common/controller/UpdateController.h"
#include "core/util/ScheduleUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformManager.h"
#include "sdk/desktop/DesktopUpdateShell.h"
#include "sdk/vudara/VudaraService.h"
#include "support/HotUpdateFolder.h"
#include "support/PeerHttpFixture.h"
#include "support/ResTestFiles.h"

namespace {

namespace fs = std::filesystem;
using peer_test::HotUpdateFolder;
using Files = std::map<std::string, std::string>;

// Compared whole with what the screen is given, so it must match the controller's text to the
// character; ended() relies on it to notice a failure.
constexpr const char* kFailed = "下载更新文件失败，请稍后重试";

// Plays one update per start(): the test publishes a version under scratch/hot, the peer serves it
// at /hot/, and the run goes on until ended() sees a restart, the failure text or a backed-up
// version. package() has to come before the first update() or start(), because the controller does
// its own start work when it is first fetched.
class UpdateControllerTest : public peer_test::PeerHttpFixture {
protected:
    UpdateControllerTest() {
        files.writeText(UpdateController::CLIENT_FILE, R"({"version": "1.2.0"})");
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["id"] = PLT_MW_WIN_TEST;
        PlatformManager::getInstance().setEdition(std::move(edition));
        PlatformManager::getInstance().init();
        ScheduleUtils::getInstance().init(scene());
        // The login that follows an update opens the stream to the peer.
        EXPECT_TRUE(server.start());
        HostController::Settings settings;
        settings.gatewayHost = "127.0.0.1";
        // The port is asked of the server, so server.start() has to come before this.
        settings.gatewayPort = server.port();
        director().setService(std::make_unique<HostController>(director(), settings));
        // Maps /hot/ to the folder the tests publish into, so a version published after this line
        // is served without new routes.
        routes(Json{{"folders", {{{"path", "/hot/"}, {"folder", (scratch / "hot").string()}}}}}.dump());
    }

    // The installed package: its manifest and files in the packaged folder.
    void package(const Files& packaged) {
        for (const auto& [src, content] : packaged) files.writeText(src, content);
        // The manifest always says 1.2.0, the same version the constructor wrote to the client
        // file.
        files.writeText(UpdateController::PACKAGE_FILE, HotUpdateFolder::manifestOf(packaged, "1.2.0").dump());
    }
    UpdateController& update() {
        UpdateController& u = UpdateController::getInstance();
        // The screen is set once per test, so start() can call update() again in each round
        // without replacing it.
        if (!screenSet_) {
            screenSet_ = true;
            u.setScreen({[this](const std::string& text, std::optional<double> percent) {
                             shown.push_back(text);
                             // Some texts come without a percentage; those are recorded in shown
                             // only, so the two lists need not be of equal length.
                             if (percent) percents.push_back(*percent);
                         },
                         {}});
        }
        return u;
    }
    void start(const std::string& version) {
        // Only the root of the files is given as the address; the controller adds the version
        // itself, which gives paths such as /hot/1.2.1/manifile.json.
        update().setUpdateInfo({{"hotUpdate", version}, {"cdns", {url("/hot/")}}});
        update().startCheck();
    }
    // Looks through all texts since the last clear, so a test that runs several updates must clear
    // shown between them.
    bool shownText(const std::string& text) const { return std::find(shown.begin(), shown.end(), text) != shown.end(); }
    // The three ways a run can end: installed and restarting, failed, or nothing to do and on to
    // the login, which shows as a backed-up version.
    bool ended() { return director().isRestartRequested() || shownText(kFailed) || !backedUp().empty(); }
    void runUntilEnded() {
        ASSERT_TRUE(pumpUntil([this] { return ended(); }));
        // A little more time after the end, so that a restart or a login that wrongly followed
        // would show up before the checks that there is none.
        headless.advance(0.2);
    }
    std::string backedUp() { return MiniGameController::getInstance().backedUpVersion("phz"); }
    std::string read(const std::string& rel) {
        auto text = director().getService<eng::FileUtils>().getStringFromFile(rel);
        return text ? *text : std::string("<none>");
    }
    std::string writableFile(const std::string& rel) { return files.writable() + rel; }
    std::vector<std::string> fetched() {
        std::vector<std::string> paths;
        for (const auto& r : received()) paths.push_back(r.path);
        return paths;
    }

    res_test::ResTestFiles files{director()};
    HotUpdateFolder hot{scratch / "hot"};
    std::vector<std::string> shown;
    std::vector<double> percents;

private:
    bool screenSet_ = false;
};

TEST_F(UpdateControllerTest, TwoChangedFilesAreInstalledThenTheManifestAndTheGameRestarts) {
    package({{"game/zipai/a.txt", "a-1"}, {"game/zipai/b.txt", "b-1"}});
    // Each entry meets a different fate: a.txt has changed and c.txt is new, so both are fetched;
    // b.txt is the same as in the package and p.txt lies in an ignored folder, so neither is.
    const Json remote = HotUpdateFolder(hot.root() / "1.2.1")
                            .publish({{"game/zipai/a.txt", "a-2 longer"},
                                      {"game/zipai/b.txt", "b-1"},
                                      {"lobby/extra/c.txt", "c-1"},
                                      {"game/pdk/p.txt", "a game this client leaves out"}},
                                     "1.2.1");
    start("1.2.1");
    runUntilEnded();

    EXPECT_TRUE(director().isRestartRequested());
    EXPECT_EQ(read("game/zipai/a.txt"), "a-2 longer") << "the search paths find the update first";
    EXPECT_EQ(read("lobby/extra/c.txt"), "c-1");
    EXPECT_FALSE(fs::exists(writableFile("game/zipai/b.txt"))) << "an unchanged file is not fetched";
    EXPECT_FALSE(fs::exists(writableFile("game/pdk/p.txt"))) << "ignored project folders stay out";
    std::vector<std::string> paths = fetched();
    // Sorted because the order in which the files are asked for is not part of the test, while the
    // set and the number of requests are.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/hot/1.2.1/game/zipai/a.txt", "/hot/1.2.1/lobby/extra/c.txt",
                                               "/hot/1.2.1/manifile.json"}));
    const Json written = Json::parse(read(writableFile(UpdateController::WRITE_FILE)));
    EXPECT_EQ(written["version"], "1.2.1");
    // Four published entries less the ignored p.txt leave three; b.txt stays listed although no
    // copy of it was fetched.
    EXPECT_EQ(written["assets"].size(), 3u);
    EXPECT_FALSE(fs::exists(writableFile(DesktopUpdateShell::kStageDir)));
    EXPECT_TRUE(shownText("正在安装中..."));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100.0);
    // The percentage may stand still but must not fall back, also not between the steps of the
    // update.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(backedUp().empty()) << "an install restarts instead of entering the login";
    (void)remote;
}

TEST_F(UpdateControllerTest, ABadDownloadIsDeletedAndTheOldFileAndManifestStay) {
    struct Case {
        const char* name;
        std::optional<std::string> served;  // nothing: the file is missing
    };
    // The published "a-2" is three bytes long. "a-X" has the right size, so only the digest can
    // tell it apart; "a-" is one byte short; the last case has no file to serve.
    const Case cases[] = {{"same size, other bytes", "a-X"}, {"cut short", "a-"}, {"missing", std::nullopt}};
    package({{"game/zipai/a.txt", "a-1"}});
    // Creates the controller ahead of the loop, so that whatever its start does to the write
    // manifest is over before manifestBefore is read.
    update();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failure text left from the round before would make ended() true at once.
        shown.clear();
        // Every round gets a version of its own, 1.3.1 to 1.3.3, and with it a folder and paths no
        // other round uses.
        const std::string version = "1.3." + std::to_string(++n);
        HotUpdateFolder folder(hot.root() / version);
        folder.publish({{"game/zipai/a.txt", "a-2"}}, version);
        if (c.served) {
            // Replaced after publishing, so the manifest still describes "a-2" and the served
            // bytes no longer fit it.
            folder.overwrite("game/zipai/a.txt", *c.served);
        } else {
            fs::remove(folder.root() / "game/zipai/a.txt");
        }
        const std::string manifestBefore = read(writableFile(UpdateController::WRITE_FILE));
        start(version);
        runUntilEnded();
        EXPECT_TRUE(shownText(kFailed));
        EXPECT_FALSE(director().isRestartRequested());
        EXPECT_TRUE(backedUp().empty()) << "no login follows a failed update";
        EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
        EXPECT_EQ(read(writableFile(UpdateController::WRITE_FILE)), manifestBefore);
        EXPECT_FALSE(fs::exists(writableFile(DesktopUpdateShell::kStageDir))) << "the bad download is deleted";
    }
}

TEST_F(UpdateControllerTest, AManifestEntryLeavingTheWritableFolderRefusesTheUpdate) {
    // Not all of these would leave the folder: "game//a.txt" and "./a.txt" stay inside it and are
    // refused all the same, as are empty parts, dot parts and backslashes in general here.
    const char* srcs[] = {"../escape.txt", "/tmp/escape.txt",      "game/../../escape.txt",
                          "game//a.txt",   "game\\..\\escape.txt", "./a.txt"};
    package({{"game/zipai/a.txt", "a-1"}});
    int n = 0;
    for (const char* src : srcs) {
        SCOPED_TRACE(src);
        shown.clear();
        http.script().clearReceived();
        const std::string version = "1.4." + std::to_string(++n);
        HotUpdateFolder folder(hot.root() / version);
        // The list also holds a proper, changed a.txt, which would be fetched if only the bad
        // entry were skipped.
        Json manifest = HotUpdateFolder::manifestOf({{"game/zipai/a.txt", "a-2"}, {src, "escaped"}}, version);
        // Only the manifest and a.txt are put down; the entry named by src exists in the list
        // alone.
        folder.writeManifest(manifest);
        folder.overwrite("game/zipai/a.txt", "a-2");
        start(version);
        runUntilEnded();
        EXPECT_TRUE(shownText(kFailed));
        EXPECT_EQ(fetched(), (std::vector<std::string>{"/hot/" + version + "/manifile.json"}))
            << "no file of a refused list is fetched";
        // The writable path ends in a slash, so the first parent_path() only takes that off and
        // the second goes up a folder: from /x/w/ to /x/w to /x, where "../escape.txt" would land.
        EXPECT_FALSE(fs::exists(fs::path(files.writable()).parent_path().parent_path() / "escape.txt"));
        EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
    }
}

// The client's own state is no update target, however the manifest spells it: the whole list
// is refused before any file of it is fetched, and the state files stay as they were.
TEST_F(UpdateControllerTest, AManifestNamingTheClientsOwnStateRefusesTheUpdate) {
    // The upper-case spelling counts too, since on a file system that ignores case it names the
    // same file as login_token.key. The last entry points into the staging folder.
    const char* srcs[] = {"UserDefault.sqlite", "UserDefault.sqlite-wal", "login_token.key", "LOGIN_TOKEN.KEY",
                          "debug.log",          ".update-stage/a.txt"};
    package({{"game/zipai/a.txt", "a-1"}});
    // The key and the log are given known contents first, so that the checks in the loop would
    // notice a change.
    std::ofstream(writableFile("login_token.key"), std::ios::binary) << std::string(32, 'k');
    std::ofstream(writableFile("debug.log")) << "the run's log";
    int n = 0;
    for (const char* src : srcs) {
        SCOPED_TRACE(src);
        shown.clear();
        http.script().clearReceived();
        const std::string version = "1.6." + std::to_string(++n);
        HotUpdateFolder(hot.root() / version).publish({{"game/zipai/a.txt", "a-2"}, {src, "hostile"}}, version);
        start(version);
        runUntilEnded();
        EXPECT_TRUE(shownText(kFailed));
        EXPECT_EQ(fetched(), (std::vector<std::string>{"/hot/" + version + "/manifile.json"}));
        EXPECT_EQ(read(writableFile("login_token.key")), std::string(32, 'k'));
        EXPECT_EQ(read(writableFile("debug.log")), "the run's log");
        EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
    }
    // An overwritten database would hold just the seven bytes "hostile", which the cut to 15
    // leaves whole, so the comparison would catch it.
    EXPECT_NE(read(writableFile(eng::KeyValueStore::kFileName)).substr(0, 15), "hostile");
}

// A manifest whose sizes cannot be added up, or whose file is longer than it says: refused, and
// the long file is not written whole before its size is checked.
TEST_F(UpdateControllerTest, SizesThatOverflowOrDoNotHoldFailTheUpdate) {
    package({{"game/zipai/a.txt", "a-1"}, {"game/zipai/b.txt", "b-1"}});
    struct Case {
        const char* what;
        std::int64_t sizeA;
        std::int64_t sizeB;
        bool fetchesFiles;
    };
    // Twice INT64_MAX doesn't fit in 64 bits, so the first list must fail on its sizes before any
    // file is asked for. In the second the sizes add up to 6, and the fault shows only while a.txt
    // comes in.
    const Case cases[] = {{"sizes past any sum", INT64_MAX, INT64_MAX, false},
                          {"a file longer than declared", 3, 3, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        http.script().clearReceived();
        const std::string version = "1.7." + std::to_string(++n);
        HotUpdateFolder folder(hot.root() / version);
        Json manifest =
            HotUpdateFolder::manifestOf({{"game/zipai/a.txt", "a-2"}, {"game/zipai/b.txt", "b-2"}}, version);
        // Both sizes of a case are equal, so it makes no difference which entry stands first in
        // the list.
        manifest["assets"][0]["size"] = c.sizeA;
        manifest["assets"][1]["size"] = c.sizeB;
        folder.writeManifest(manifest);
        // 4 << 20 is 4194304 bytes, against the 3 declared in the second case.
        folder.overwrite("game/zipai/a.txt", std::string(4 << 20, 'a'));
        folder.overwrite("game/zipai/b.txt", "b-2");
        start(version);
        runUntilEnded();
        EXPECT_TRUE(shownText(kFailed));
        // The manifest is one request; more than one means that the update got as far as its
        // files.
        EXPECT_EQ(fetched().size() > 1, c.fetchesFiles);
        EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
        EXPECT_FALSE(fs::exists(writableFile(DesktopUpdateShell::kStageDir)));
    }
}

// A link planted in the writable folder, to a folder outside it: the installer refuses to
// follow it, nothing is written outside, and the manifest stays the old one.
TEST_F(UpdateControllerTest, ALinkPlantedInTheWritableFolderIsNotFollowed) {
    package({{"game/zipai/a.txt", "a-1"}});
    const fs::path outside = scratch / "outside";
    fs::create_directories(outside);
    // With game linked away, a write to game/zipai/a.txt in the writable folder would really land
    // in outside/zipai/a.txt.
    fs::create_symlink(outside, writableFile("game"));
    HotUpdateFolder(hot.root() / "1.8.0").publish({{"game/zipai/a.txt", "a-2"}}, "1.8.0");
    start("1.8.0");
    // The download succeeds here and the install fails, with a text of its own that ended()
    // doesn't know, so the wait is spelled out.
    ASSERT_TRUE(pumpUntil([this] { return shownText("安装资源失败，请稍后重试") || director().isRestartRequested(); }));
    EXPECT_FALSE(director().isRestartRequested());
    EXPECT_TRUE(fs::is_empty(outside)) << "nothing written through the link";
    EXPECT_EQ(read(writableFile(UpdateController::WRITE_FILE)).find("1.8.0"), std::string::npos)
        << "the new manifest is not recorded";
    EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
}

TEST_F(UpdateControllerTest, NothingChangedEntersTheGameAndRecordsTheAssetVersion) {
    package({{"game/zipai/a.txt", "a-1"}});
    HotUpdateFolder(hot.root() / "1.2.0").publish({{"game/zipai/a.txt", "a-1"}}, "1.2.0");
    start("1.2.0");
    runUntilEnded();
    EXPECT_EQ(backedUp(), "1.2.0");
    EXPECT_FALSE(director().isRestartRequested());
    // The manifest alone is enough to see that a.txt is the same as in the package.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/hot/1.2.0/manifile.json"}));
    EXPECT_EQ(update().getClientVersion(), "1.2.0");
    // 1.2.0 counts as 1 * 10000 + 2 * 100 + 0.
    EXPECT_EQ(update().getClientIntVersion(), 10200);
}

TEST_F(UpdateControllerTest, UntilEveryFileIsCheckedNothingIsInstalledAndAResetKeepsTheOldFiles) {
    package({{"game/zipai/a.txt", "a-1"}, {"game/zipai/b.txt", "b-1"}});
    HotUpdateFolder(hot.root() / "1.5.0").publish({{"game/zipai/a.txt", "a-2"}, {"game/zipai/b.txt", "b-2"}}, "1.5.0");
    // The second file hangs on the line, as on a bad network.
    routes(R"({"http": [{"path": "/hot/1.5.0/game/zipai/b.txt", "body": "b-2", "delayMs": 1500}]})");
    update();
    const std::string manifestBefore = read(writableFile(UpdateController::WRITE_FILE));
    start("1.5.0");
    // The delay of b.txt gives the moment the test needs: a.txt is already staged while the update
    // as a whole is still open.
    ASSERT_TRUE(pumpUntil(
        [this] { return fs::exists(writableFile(std::string(DesktopUpdateShell::kStageDir) + "game/zipai/a.txt")); }));
    EXPECT_EQ(read("game/zipai/a.txt"), "a-1") << "a checked file waits in the staging folder";
    EXPECT_EQ(read(writableFile(UpdateController::WRITE_FILE)), manifestBefore);
    // The shell is told to start over (as after a kill, the next start asks again).
    VudaraService::getInstance().resetUpdate(VudaraService::LOBBYID);
    headless.advance(0.5);
    // Neither file may change, not even a.txt, which had come in completely: the update is
    // installed whole or not at all.
    EXPECT_EQ(read("game/zipai/a.txt"), "a-1");
    EXPECT_EQ(read("game/zipai/b.txt"), "b-1");
    EXPECT_EQ(read(writableFile(UpdateController::WRITE_FILE)), manifestBefore);
    EXPECT_FALSE(director().isRestartRequested());
}

}  // namespace
