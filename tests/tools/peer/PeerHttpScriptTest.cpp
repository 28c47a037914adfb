/*
 * Checks the HTTP side of the peer at two levels. Some tests load a scenario into the script,
 * start the server and send real requests with an httplib client; the others call the script or
 * the query parser directly, without a socket. Routes are loaded before the server starts.
 * Requests are recorded in the order they arrive, and the tests find them by position, so an extra
 * request inside a test shifts the records that later lines look at.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "peer/PeerForm.h"
#include "peer/PeerHttp.h"
#include "peer/PeerHttpScript.h"
#include "peer/PeerServer.h"

namespace {

// Members are built in the order they are declared, so the server has to stand before the HTTP
// side that is made from it. Each test gets a new pair and thus an empty record.
class PeerHttpSideTest : public ::testing::Test {
protected:
    PeerHttpSideTest() {
        EXPECT_TRUE(http.script().loadFile(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/http.json", &error))
            << error;
        // Port 0 lets the system choose a free port, so runs side by side do not collide; clients
        // ask http.port() for the number.
        EXPECT_TRUE(http.start("127.0.0.1", 0));
    }
    peer::PeerServer server;
    peer::PeerHttp http{server};
    std::string error;
};

TEST_F(PeerHttpSideTest, ServesTheScenarioFilesAndRecordsTheQuery) {
    httplib::Client c("127.0.0.1", http.port());
    // The query carries an escaped & inside the name. It must not split the pair, so the query is
    // cut at the plain & first and each part decoded afterwards, giving 牌&x.
    auto res = c.Get("/download/notice.txt?rnd=17&name=%E7%89%8C%26x");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "欢迎来到牌局");
    auto img = c.Get("/images/head/1.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->body.size(), 4096u);
    auto none = c.Get("/images/none.png");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 404);
    const auto got = http.script().received();
    // The request that found nothing is recorded too, with its 404, which makes three.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].params, (std::vector<std::pair<std::string, std::string>>{{"rnd", "17"}, {"name", "牌&x"}}));
    EXPECT_EQ(got[2].status, 404);
}

// The run's world takes the log upload at the address its version answer names, so the upload
// buttons of the settings and of the service desk report success.
TEST(PeerHttpDemoWorld, TakesTheLogUploadItsVersionAnswerNames) {
    peer::PeerServer server;
    peer::PeerHttp http{server};
    std::string error;
    ASSERT_TRUE(http.script().loadFile(std::string(PHZ_SOURCE_DIR) + "/res/peer/update.json", &error)) << error;
    ASSERT_TRUE(http.start("127.0.0.1", 0));
    httplib::Client c("127.0.0.1", http.port());
    auto version = c.Post("/version", "{}", "application/json");
    ASSERT_TRUE(version);
    const auto answer = nlohmann::json::parse(version->body, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << version->body;
    const std::string logUrl = answer["content"]["others"].value("logUrl", "");
    const std::size_t host = logUrl.find("//");
    ASSERT_NE(host, std::string::npos) << logUrl;
    // The search starts two characters past the double slash, so the slash it finds is the one
    // that ends the host. Only the path is kept, because the client already talks to the port
    // chosen for this run.
    const std::string path = logUrl.substr(logUrl.find('/', host + 2));
    auto upload = c.Post(path, httplib::MultipartFormDataItems{{"file", "log", "a.log", ""}});
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 200) << path;
    // A reply without a code reads as -1 and fails, so a missing code is not taken for success.
    EXPECT_EQ(nlohmann::json::parse(upload->body, nullptr, false).value("code", -1), 0) << upload->body;
}

TEST_F(PeerHttpSideTest, TheLogUploadChecksItsTokenAndRecordsTheFormInOrder) {
    httplib::Client c("127.0.0.1", http.port());
    // Parts without a file name are expected among the recorded fields, and the one with a file
    // name among the files. The content is built with an explicit length of 3, the size checked at
    // the end.
    httplib::MultipartFormDataItems items = {
        {"game", "tuvo", "", ""}, {"token", "wrong", "", ""}, {"file", std::string("\x78\x9c\x01", 3), "a.log", ""}};
    auto refused = c.Post("/log/upload", items);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    // Only the token changes between the two uploads, so it alone accounts for 403 turning into
    // 200.
    items[1].content = "devtoken0000000000000000000000ab";
    auto ok = c.Post("/log/upload", items);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, R"({"code":0})");
    const auto last = http.script().received().back();
    EXPECT_EQ(last.fields, (std::vector<std::pair<std::string, std::string>>{
                               {"game", "tuvo"}, {"token", "devtoken0000000000000000000000ab"}}));
    ASSERT_EQ(last.files.size(), 1u);
    EXPECT_EQ(last.files[0].filename, "a.log");
    EXPECT_EQ(last.files[0].content, std::string("\x78\x9c\x01", 3));
    // Out-of-process tests read the same record over HTTP.
    auto page = c.Get("/peer/http-received");
    ASSERT_TRUE(page);
    const auto json = peer::Json::parse(page->body);
    // The refused upload counts as well, so the accepted one is at index 1. The request for this
    // page is not in its own answer.
    EXPECT_EQ(json["total"], 2);
    EXPECT_EQ(json["records"][1]["files"][0]["size"], 3);
}

TEST(PeerHttpScriptTest, RefusesMalformedRoutes) {
    for (const char* bad :
         {R"({"http": {}})", R"({"http": [{"body": "no path"}]})", R"({"http": [{"path": "/a", "status": "200"}]})",
          R"({"http": [{"path": "/a", "status": 99}]})", R"({"http": [{"path": "/a", "bodySize": -1}]})",
          R"({"http": [{"path": "/a", "bodyFile": "/nonexistent/file"}]})",
          R"({"http": [{"path": "/a", "requireFields": {"token": 1}}]})", R"({"pictures": []})",
          R"({"pictures": {"a": {"width": 4, "height": 4, "colors": ["#000000", "#ffffff"]}}})",
          R"({"pictures": {"/a": {"width": 0, "height": 4, "colors": ["#000000", "#ffffff"]}}})"}) {
        // A new script for each case, so a route left by one case cannot answer for another. The
        // last check shows that a refused scenario adds no route for /a.
        peer::PeerHttpScript script;
        std::string error;
        EXPECT_FALSE(script.add(peer::Json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FALSE(script.answer("GET", "/a")) << bad;
    }
}

TEST(PeerHttpScriptTest, AServedFolderAnswersItsFilesAndNothingOutsideIt) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("phz-peer-folder-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenario" / "hot" / "1.0.2" / "game");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the script reads them.
    std::ofstream(root / "scenario" / "hot" / "1.0.2" / "game" / "a.txt") << "new a";
    std::ofstream(root / "scenario" / "hot" / "manifile.json") << "{}";
    // Lies two levels above the served folder, exactly where /hot/../../secret.txt leads. The file
    // exists, so the refusal comes from the check of the path and not from a missing file.
    std::ofstream(root / "secret.txt") << "outside";
    // The folder is given relative to the scenario file that names it, not to the directory the
    // test runs in.
    std::ofstream(root / "scenario" / "update.json") << R"({"folders": [{"path": "/hot/", "folder": "hot"}]})";
    peer::PeerHttpScript script;
    std::string error;
    ASSERT_TRUE(script.loadFile((root / "scenario" / "update.json").string(), &error)) << error;
    struct Case {
        const char* path;
        const char* body;  // nullptr: not served
    };
    // The doubled slash is refused although the file system would find a file there; the bare
    // folder and a path outside the /hot/ prefix give nothing either.
    const Case cases[] = {{"/hot/1.0.2/game/a.txt", "new a"},    {"/hot/manifile.json", "{}"},
                          {"/hot/../../secret.txt", nullptr},    {"/hot/1.0.2//game/a.txt", nullptr},
                          {"/hot/1.0.2/game/none.txt", nullptr}, {"/hot/", nullptr},
                          {"/other/1.0.2/game/a.txt", nullptr}};
    for (const Case& c : cases) {
        const auto got = script.folderFile(c.path);
        EXPECT_EQ(got.has_value(), c.body != nullptr) << c.path;
        if (got && c.body) {
            EXPECT_EQ(got->body, c.body) << c.path;
        }
    }
    EXPECT_EQ(script.folderFile("/hot/manifile.json")->contentType, "application/json");
    // A path without a leading slash, an entry without a folder, and an object where a list is
    // needed.
    for (const char* bad : {R"({"folders": [{"path": "hot", "folder": "x"}]})", R"({"folders": [{"path": "/hot/"}]})",
                            R"({"folders": {}})"}) {
        EXPECT_FALSE(script.add(peer::Json::parse(bad), &error)) << bad;
    }
    fs::remove_all(root);
}

TEST(PeerHttpScriptTest, TheRecordStaysBounded) {
    peer::PeerHttpScript script;
    // Goes 50 past the limit. Paths count from 0, so the newest is the limit plus 49; the total
    // keeps counting the records that were dropped.
    for (std::size_t i = 0; i < peer::PeerHttpScript::kMaxRecords + 50; ++i) {
        peer::PeerHttpRecord r;
        r.path = "/" + std::to_string(i);
        script.record(std::move(r));
    }
    const auto held = script.received();
    EXPECT_EQ(held.size(), peer::PeerHttpScript::kMaxRecords);
    EXPECT_EQ(held.back().path, "/" + std::to_string(peer::PeerHttpScript::kMaxRecords + 49));
    EXPECT_EQ(script.total(), peer::PeerHttpScript::kMaxRecords + 50);
    peer::PeerHttpRecord big;
    // Ten bytes over the limit: the record is kept and its content cut to the limit, not refused.
    big.files.push_back({"file", "f", 0, std::string(peer::PeerHttpScript::kMaxFileBytes + 10, 'x')});
    script.record(std::move(big));
    EXPECT_EQ(script.received().back().files[0].content.size(), peer::PeerHttpScript::kMaxFileBytes);
}

TEST(PeerFormTest, DecodesQueriesAsSent) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The rows cover broken escapes, which stay as written; a plus, which becomes a space; empty
    // parts between separators, which are skipped; a name without a value and a value without a
    // name; and escaped = and &, which stay inside the value.
    struct Case {
        const char* query;
        Pairs want;
    } cases[] = {{"a=1&b=%E7%89%8C", {{"a", "1"}, {"b", "牌"}}},
                 {"x=%zz&y=%4&z=a+b", {{"x", "%zz"}, {"y", "%4"}, {"z", "a b"}}},
                 {"&&k&=v", {{"k", ""}, {"", "v"}}},
                 {"eq=a%3Db%26c", {{"eq", "a=b&c"}}}};
    for (const Case& c : cases) EXPECT_EQ(peer::PeerForm::parseQuery(c.query), c.want) << c.query;
}

}  // namespace
