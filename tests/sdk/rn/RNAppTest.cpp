// The update check of the embedded sub-apps against the peer's HTTP side: the profile, the
// archive, its check and unpacking, and what opening a sub-app answers meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/Md5.h"
#include "platform/PlatformManager.h"
#include "sdk/rn/RNAppManager.h"
#include "sdk/rn/ReactNativeUtil.h"
#include "support/PeerHttpFixture.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string content;
    bool link = false;  // content is the link target
};

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// expected content instead of stopping the test.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of its statement, so the text is in the file
// when the function returns.
void writeAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The folder ends in a slash because paths are built by plain joining: "/cfg/" + "rnapp/im/" +
// "android/test/".
const RNAppConfig kIm{"im", "rnapp/im/", "im.zip", "index.bundle", "app"};
const RNAppConfig kEb{"eb", "rnapp/eb/", "eb.zip", "index.bundle", "webshell"};

// Plays both ends of an update: it builds archives, serves them with a profile from the peer,
// starts a manager over the writable folder and pumps until the apps have settled. The files in
// writable_ outlive a start, so calling start again stands for the next run of the program.
class RNAppTest : public peer_test::PeerHttpFixture {
protected:
    // Both settings must be in place before a manager starts: the folder decides where installs
    // land, and the URL sends the update check to the peer.
    RNAppTest() {
        writable_ = scratch / "w";
        eng::test::HeadlessDirector::useWritableDir(director(), writable_.string());
        PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL = url("/cfg/");
    }

    // A zip archive of `entries` in the scratch folder; gives its path.
    std::string makeZip(const std::string& name, const std::vector<Entry>& entries) {
        const std::string path = scratchPath(name);
        int error = 0;
        zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(za, nullptr);
        for (const Entry& e : entries) {
            // The final 0 tells libzip not to free the buffer. It reads the content only in
            // zip_close, so the entries must stay alive and unchanged until then.
            zip_source_t* src = zip_source_buffer(za, e.content.data(), e.content.size(), 0);
            const zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            EXPECT_GE(index, 0) << e.name;
            // Unix keeps the file mode in the upper 16 bits of the external attributes: S_IFLNK |
            // 0777 is 0xA1FF, stored as 0xA1FF0000. The entry's content then serves as the link
            // target.
            if (e.link)
                zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
        // The archive is written here and not before, so its digest and size can be taken only
        // after this function has returned.
        EXPECT_EQ(zip_close(za), 0);
        return path;
    }
    static std::string md5Of(const std::string& path) { return eng::Md5::fileHex(path).value_or(""); }

    // The server folder of a sub-app under the test environment.
    static std::string serverDir(const RNAppConfig& app) { return "/cfg/" + app.dir + "android/test/"; }
    // Tests call this again for the same path to change what the server announces, and rely on the
    // later route winning. A delay holds the app in CHECK_VERSION long enough to be observed.
    void serveProfile(const RNAppConfig& app, const Json& profile, int delayMs = 0) {
        routes(Json{
            {"http", {{{"path", serverDir(app) + "profile.json"}, {"body", profile.dump()}, {"delayMs", delayMs}}}}}
                   .dump());
    }
    // With cutMidway the transfer breaks off before the whole file is sent, though the profile
    // still names the full size.
    void serveArchive(const RNAppConfig& app, const std::string& file, bool cutMidway = false, int delayMs = 0) {
        routes(Json{{"http",
                     {{{"path", serverDir(app) + app.zip},
                       {"bodyFile", file},
                       {"cutMidway", cutMidway},
                       {"delayMs", delayMs}}}}}
                   .dump());
    }
    // A profile naming the archive at `path` by its digest and size.
    static Json profileFor(const std::string& path, const std::string& version) {
        // Reads the finished file, so it has to run after makeZip; file_size throws if the path
        // does not exist.
        return Json{{"md5", md5Of(path)}, {"size", fs::file_size(path)}, {"version", version}};
    }

    // A fresh start of the runtime over the same files: a new manager on this director.
    RNAppManager& start(const std::vector<RNAppConfig>& configs = {kIm}) {
        // Cleared so that ready_ holds only the names reported by the start now beginning.
        ready_.clear();
        // The new manager takes the place of the earlier one as the director's service, so tests
        // go on with the reference returned here.
        auto& manager = director().setService(std::make_unique<RNAppManager>(configs));
        // The environment "test" becomes the last folder in the server path and must match the one
        // in serverDir.
        manager.init(std::string("test"), [this](const std::string& name) { ready_.push_back(name); });
        return manager;
    }
    // Pumps until no sub-app is still checking or downloading.
    bool settle(RNAppManager& manager) {
        // The status is already CHECK_VERSION when init returns, so this cannot end before the
        // check has begun. It waits for success and failure alike; the caller still has to look at
        // the status.
        return pumpUntil([&] {
            for (const auto& app : manager.apps()) {
                if (app->getStatus() == RNApp::CHECK_VERSION || app->getStatus() == RNApp::DOWNLOAD_RES) return false;
            }
            return true;
        });
    }
    fs::path installed(const std::string& file) const { return writable_ / "rnapp/im" / file; }
    // Counts over the whole test, not per start: a second start without a download leaves the
    // number as it was.
    std::size_t archiveRequests(const RNAppConfig& app) { return receivedOn(serverDir(app) + app.zip).size(); }

    // Installs a first version, as an earlier run left it.
    void installFirstVersion() {
        const std::string v1 = makeZip("v1.zip", {{"index.bundle", "bundle v1"}});
        serveProfile(kIm, profileFor(v1, "1"));
        serveArchive(kIm, v1);
        RNAppManager& first = start();
        ASSERT_TRUE(settle(first));
        ASSERT_EQ(readAll(installed("index.bundle")), "bundle v1");
    }

    fs::path writable_;
    std::vector<std::string> ready_;
};

TEST_F(RNAppTest, ANewVersionIsDownloadedCheckedUnpackedAndThenUpToDate) {
    const std::string v2 = makeZip("v2.zip", {{"index.bundle", "bundle v2"}, {"assets/logo.png", "png"}});
    const Json profile = profileFor(v2, "2");
    serveProfile(kIm, profile);
    serveArchive(kIm, v2);

    RNAppManager& manager = start();
    RNApp& im = *manager.findWithName("im");
    // Nothing has been pumped yet, so this is the state that init itself sets.
    EXPECT_EQ(im.getStatus(), RNApp::CHECK_VERSION);
    ASSERT_TRUE(settle(manager));
    EXPECT_EQ(im.getStatus(), RNApp::IDLE);
    EXPECT_EQ(ready_, std::vector<std::string>{"im"});
    EXPECT_EQ(readAll(installed("index.bundle")), "bundle v2");
    EXPECT_EQ(readAll(installed("assets/logo.png")), "png");
    // The announced profile is stored beside the bundle, and the next start compares its md5 with
    // the server's. Parsing it first keeps the layout of the text out of the comparison.
    EXPECT_EQ(Json::parse(readAll(installed("profile.json"))), profile);
    EXPECT_EQ(im.getBundlePath(), installed("index.bundle").string());
    const auto profileAsks = receivedOn(serverDir(kIm) + "profile.json");
    ASSERT_EQ(profileAsks.size(), 1u);
    // The profile request carries one parameter, rnd, and only its name can be checked here.
    ASSERT_EQ(profileAsks[0].params.size(), 1u);
    EXPECT_EQ(profileAsks[0].params[0].first, "rnd");

    // The next start finds the same md5 installed: ready without a download.
    RNAppManager& next = start();
    // The app is reported ready again although the archive count stays at the one download of the
    // first start.
    ASSERT_TRUE(settle(next));
    EXPECT_EQ(ready_, std::vector<std::string>{"im"});
    EXPECT_EQ(archiveRequests(kIm), 1u);
}

// Every archive that is not the announced, complete and safe one leaves the sub-app not
// ready, keeps the earlier bundle and profile, and is fetched again at the next start.
TEST_F(RNAppTest, ABadArchiveIsNeverInstalledAndIsTriedAgainAtTheNextStart) {
    // One row is an archive plus the way its announcement or transfer is spoiled. By default the
    // announcement is true and the transfer complete.
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        // Turns the archive's true profile into the one the server announces.
        std::function<void(Json&)> announce = [](Json&) {};
        bool cutMidway = false;
    };
    // The first three rows spoil the profile and the fourth the transfer. In the last two, digest
    // and size match the file, so those checks pass and the entries themselves must be refused
    // while unpacking.
    const std::vector<Case> cases{
        {"corrupted", {{"index.bundle", "bundle v2"}}, [](Json& p) { p["md5"] = std::string(32, '0'); }},
        {"wrong size", {{"index.bundle", "bundle v2"}}, [](Json& p) { p["size"] = p["size"].get<int>() + 1; }},
        {"no md5 to check", {{"index.bundle", "bundle v2"}}, [](Json& p) { p.erase("md5"); }},
        {"cut midway", {{"index.bundle", std::string(200000, 'x')}}, [](Json&) {}, true},
        {"climbs out", {{"index.bundle", "bundle v2"}, {"../../escaped.txt", "escaped"}}},
        {"link entry", {{"index.bundle", "bundle v2"}, {"assets", "/etc", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts again from version 1 alone, so nothing left by the row before can make a
        // check pass or fail.
        fs::remove_all(writable_);
        installFirstVersion();
        const std::string oldProfile = readAll(installed("profile.json"));

        const std::string bad = makeZip("bad.zip", c.entries);
        Json announced = profileFor(bad, "2");
        c.announce(announced);
        serveProfile(kIm, announced);
        serveArchive(kIm, bad, c.cutMidway);
        // Taken after the first install, because the count also holds the downloads of that
        // install and of the earlier rows.
        const std::size_t before = archiveRequests(kIm);
        RNAppManager& manager = start();
        ASSERT_TRUE(settle(manager));
        EXPECT_EQ(manager.findWithName("im")->getStatus(), RNApp::FAILED);
        EXPECT_TRUE(ready_.empty());
        EXPECT_EQ(readAll(installed("index.bundle")), "bundle v1") << "the earlier bundle stays usable";
        EXPECT_EQ(readAll(installed("profile.json")), oldProfile) << "nothing recorded as installed";
        // From rnapp/im two steps up lead to the writable folder, which is "w" inside scratch.
        // Both are looked at, so an entry landing one level higher is noticed too.
        EXPECT_FALSE(fs::exists(scratch / "escaped.txt"));
        EXPECT_FALSE(fs::exists(writable_ / "escaped.txt"));
        // is_symlink looks at the entry itself and does not follow it, so a link to an existing
        // folder would be caught.
        EXPECT_FALSE(fs::is_symlink(installed("assets")));

        // The server mends the archive; the next start downloads it again and installs it.
        const std::string good = makeZip("good.zip", {{"index.bundle", "bundle v3"}});
        serveProfile(kIm, profileFor(good, "3"));
        serveArchive(kIm, good);
        RNAppManager& next = start();
        ASSERT_TRUE(settle(next));
        EXPECT_EQ(ready_, std::vector<std::string>{"im"});
        EXPECT_EQ(readAll(installed("index.bundle")), "bundle v3");
        // One request for the bad archive and one for the good one; more are allowed, as a
        // download may be tried again.
        EXPECT_GE(archiveRequests(kIm), before + 2);
    }
}

// Profiles of a wrong or hostile server (deep, huge, cut off, of the wrong kind) are no
// profile: the sub-app ends failed with its earlier install untouched. An archive longer than
// its profile says is stopped at that size, not written whole first.
TEST_F(RNAppTest, HostileProfilesAndOverlongArchivesLeaveTheEarlierInstall) {
    installFirstVersion();
    const std::string oldProfile = readAll(installed("profile.json"));
    // The brackets are balanced, so the text is well formed and only its depth of a million levels
    // is the trouble.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // In order: nested too deep, a body of 17 << 20 = 17825792 bytes, text that ends before the
    // value of size, an array in place of an object, and fields of the wrong type.
    const Json routesOf[] = {
        {{"body", R"({"md5":"0123","size":1,"x":)" + deep + "}"}},
        {{"bodySize", 17 << 20}},
        {{"body", R"({"md5":"0123456789abcdef0123456789abcdef","size":)"}},
        {{"body", R"(["md5","size"])"}},
        {{"body", R"({"md5":["0123"],"size":"big"})"}},
    };
    for (const Json& route : routesOf) {
        // Cut to 60 characters because the first route holds over two million.
        SCOPED_TRACE(route.dump().substr(0, 60));
        // The table is const, so the path is added to a copy.
        Json r = route;
        r["path"] = serverDir(kIm) + "profile.json";
        routes(Json{{"http", {r}}}.dump());
        RNAppManager& manager = start();
        ASSERT_TRUE(settle(manager));
        EXPECT_EQ(manager.findWithName("im")->getStatus(), RNApp::FAILED);
        EXPECT_EQ(readAll(installed("profile.json")), oldProfile);
        EXPECT_EQ(readAll(installed("index.bundle")), "bundle v1");
    }
    // The 4 MiB of equal bytes shrink to some kilobytes, still far above the 3 bytes announced.
    // The md5 is the true one, so size is the only thing that disagrees.
    const std::string big = makeZip("big.zip", {{"index.bundle", std::string(4 << 20, 'b')}});
    Json announced = profileFor(big, "2");
    announced["size"] = 3;
    serveProfile(kIm, announced);
    serveArchive(kIm, big);
    RNAppManager& manager = start();
    ASSERT_TRUE(settle(manager));
    EXPECT_EQ(manager.findWithName("im")->getStatus(), RNApp::FAILED);
    EXPECT_FALSE(fs::exists(installed(kIm.zip))) << "the overlong archive is not kept";
    EXPECT_EQ(readAll(installed("index.bundle")), "bundle v1");
}

TEST_F(RNAppTest, AProfileThatFailsThreeTimesLeavesBothAppsFailed) {
    // The two apps fail in different ways: im gets an error status, eb gets a normal reply whose
    // body cannot be parsed.
    routes(R"({"http": [{"path": "/cfg/rnapp/im/android/test/profile.json", "status": 500},
                        {"path": "/cfg/rnapp/eb/android/test/profile.json", "body": "not json"}]})");
    RNAppManager& manager = start({kIm, kEb});
    ASSERT_TRUE(settle(manager));
    // The error status is asked for three times in all before the app gives up.
    EXPECT_EQ(receivedOn(serverDir(kIm) + "profile.json").size(), 3u);
    EXPECT_EQ(manager.findWithName("im")->getStatus(), RNApp::FAILED);
    EXPECT_EQ(manager.findWithName("eb")->getStatus(), RNApp::FAILED) << "a body that is no JSON is no profile";
    // Without a usable profile the archive must not be requested at all.
    EXPECT_EQ(archiveRequests(kIm) + archiveRequests(kEb), 0u);

    std::vector<Json> answers;
    const auto record = [&](const Json& answer, const Json&) { answers.push_back(answer); };
    ReactNativeUtil::showIM({Json::object(), record});
    ReactNativeUtil::showWebView({{{"uri", "https://example.com/help"}}, record});
    EXPECT_TRUE(answers.empty()) << "the texts come on the next tick";
    headless.stepFrames(1);
    // Both callers get the text for a failed download, although it was the profile and not the
    // archive that failed.
    EXPECT_EQ(answers, (std::vector<Json>{"下载资源失败", "下载资源失败"}));
}

TEST_F(RNAppTest, OpeningWhileTheCheckRunsAnswersItsStep) {
    const std::string v1 = makeZip("v1.zip", {{"index.bundle", "bundle v1"}});
    // The two delays of 300 ms open a window in each step, so that the app can be asked while it
    // is checking and again while it is downloading.
    serveProfile(kIm, profileFor(v1, "1"), 300);
    serveArchive(kIm, v1, false, 300);
    RNAppManager& manager = start();
    RNApp& im = *manager.findWithName("im");
    std::vector<Json> answers;
    // Steps one frame after the call because the answer comes on the next tick, not within showIM.
    const auto ask = [&] {
        ReactNativeUtil::showIM({Json::object(), [&](const Json& answer, const Json&) { answers.push_back(answer); }});
        headless.stepFrames(1);
    };
    ask();
    ASSERT_TRUE(pumpUntil([&] { return im.getStatus() == RNApp::DOWNLOAD_RES; }));
    ask();
    ASSERT_TRUE(settle(manager));
    EXPECT_EQ(answers, (std::vector<Json>{"正在验证版本", "正在下载资源"}));
}

TEST_F(RNAppTest, PlacesFollowTheBaseThePlatformAndTheEnvironment) {
    // This manager is neither initialized nor set as a service, so it has no environment and the
    // URL lacks the "test/" folder.
    RNAppManager manager({kIm});
    RNApp& im = *manager.findWithName("im");
    EXPECT_EQ(im.getProfileURL(), url("/cfg/rnapp/im/android/profile.json")) << "no env before init";
    // The base is read again for each URL, so a change made after the app object was created shows
    // in the next one.
    PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL = "http://127.0.0.1:1/moved/";
    EXPECT_EQ(im.getZipURL(), "http://127.0.0.1:1/moved/rnapp/im/android/im.zip");
    EXPECT_EQ(manager.findWithName("eb"), nullptr);

    // The packaged copy answers until a downloaded one exists.
    EXPECT_EQ(im.getBundlePath(), std::nullopt);
    director().getService<eng::FileUtils>().addSearchPath((scratch / "pkg").string(), true);
    writeAll(scratch / "pkg/rnapp/im/index.bundle", "packaged");
    writeAll(scratch / "pkg/rnapp/im/profile.json", R"({"md5": "packaged"})");
    EXPECT_EQ(im.getBundlePath(), (scratch / "pkg/rnapp/im/index.bundle").string());
    EXPECT_EQ(im.getLocalProfile(), (Json{{"md5", "packaged"}}));
    // The packaged files are still there, so this shows that the downloaded bundle and profile win
    // over them.
    writeAll(installed("index.bundle"), "downloaded");
    writeAll(installed("profile.json"), R"({"md5": "downloaded"})");
    EXPECT_EQ(im.getBundlePath(), installed("index.bundle").string());
    EXPECT_EQ(im.getLocalProfile(), (Json{{"md5", "downloaded"}}));
}

TEST_F(RNAppTest, InitRunsOnceAndTheSameMd5NeedsNoDownload) {
    // Only the profile is written, with no bundle beside it: equal md5 values alone settle that
    // the app is up to date, and the extra note plays no part.
    writeAll(installed("profile.json"), R"({"md5": "abc", "note": "old"})");
    serveProfile(kIm, Json{{"md5", "abc"}});
    // Capturing has to begin before start, and ends with GetCapturedStdout, which hands over the
    // text logged in between.
    testing::internal::CaptureStdout();
    RNAppManager& manager = start();
    // The second init must change nothing: the environment stays "test", its callback never adds
    // "again im", and no second profile request goes out.
    manager.init(std::string("other"), [this](const std::string& name) { ready_.push_back("again " + name); });
    EXPECT_EQ(manager.env(), std::optional<std::string>("test"));
    ASSERT_TRUE(settle(manager));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ready_, std::vector<std::string>{"im"});
    EXPECT_EQ(receivedOn(serverDir(kIm) + "profile.json").size(), 1u);
    EXPECT_EQ(archiveRequests(kIm), 0u);
    EXPECT_NE(log.find("im 已是最新版本"), std::string::npos);
}

}  // namespace
