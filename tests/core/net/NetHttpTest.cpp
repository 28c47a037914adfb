/*
 * Checks the HTTP client's retries, status handling, query encoding, downloads and uploads against
 * a scripted peer. A test first sets the peer's answers with routes, then starts requests whose
 * callbacks store their results in locals, and pumps frames until those results are there.
 * receivedOn then shows what reached the peer, so both the callbacks and the number and content of
 * the requests are checked. The callbacks capture locals by reference, so a test waits for its
 * requests to finish before it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/net/NetHttp.h"
#include "support/PeerHttpFixture.h"

namespace {

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// so absence has to be checked separately.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NetHttpTest : public peer_test::PeerHttpFixture {
protected:
    NetHttp& net = NetHttp::getInstance();
};

TEST_F(NetHttpTest, TextRequestsRetryUpToTheirAttemptsAndCallBackOnce) {
    // failFirst is the number of requests answered with a failure before the route succeeds. 2
    // makes the third request succeed, and 1000000 is far beyond what the test sends.
    routes(R"({"http": [
        {"path": "/flaky", "body": "third time", "failFirst": 2},
        {"path": "/down", "failFirst": 1000000},
        {"path": "/once", "failFirst": 1000000}]})");
    // requests is what the peer should have seen: /flaky stops at 3 of its 5 attempts, /down uses
    // all 5, and /once still sends one request with 0 attempts.
    struct Case {
        const char* path;
        int attempts;
        std::optional<std::string> result;
        std::size_t requests;
    } cases[] = {{"/flaky", 5, "third time", 3}, {"/down", 5, std::nullopt, 5}, {"/once", 0, std::nullopt, 1}};
    for (const Case& c : cases) {
        std::vector<std::optional<std::string>> calls;
        net.http(
            url(c.path), [&](const std::optional<std::string>& body) { calls.push_back(body); }, "GET", c.attempts);
        ASSERT_TRUE(pumpUntil([&] { return !calls.empty(); })) << c.path;
        // Keeps running after the first callback, so that a second callback or a surplus request
        // would show up in the counts.
        headless.advance(0.2);
        ASSERT_EQ(calls.size(), 1u) << c.path;
        EXPECT_EQ(calls[0], c.result) << c.path;
        EXPECT_EQ(receivedOn(c.path).size(), c.requests) << c.path;
    }
    // A success removes the counter; used-up attempts leave it at 0.
    EXPECT_FALSE(net.attemptCount(url("/flaky")));
    // A counter at 0 differs from no counter at all: the optional is empty for /flaky and holds 0
    // here.
    EXPECT_EQ(net.attemptCount(url("/down")), 0);
}

TEST_F(NetHttpTest, StatusesFrom200To206SucceedAnd207Fails) {
    routes(R"({"http": [{"path": "/s200", "status": 200, "body": "a"}, {"path": "/s206", "status": 206, "body": "b"},
                        {"path": "/s207", "status": 207, "body": "c"}, {"path": "/s404", "status": 404}]})");
    for (auto [path, ok] : {std::pair{"/s200", true}, {"/s206", true}, {"/s207", false}, {"/s404", false}}) {
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a body.
        std::optional<std::optional<std::string>> got;
        net.http(url(path), [&](const std::optional<std::string>& body) { got = body; });
        ASSERT_TRUE(pumpUntil([&] { return got.has_value(); })) << path;
        EXPECT_EQ(got->has_value(), ok) << path;
    }
}

TEST_F(NetHttpTest, QueryValuesWithSeparatorsAndCjkArriveIntactInOrder) {
    routes(R"({"http": [{"method": "POST", "path": "/version", "body": "{}"}]})");
    // Unencoded, the & and = would split the first value, the # would cut the query off, and +1
    // would be read back as a space and a 1. The empty value has to survive as a pair too.
    const NetHttp::Fields params = {{"game", "a&b=c"}, {"env", "牌 局?#%"}, {"extend", ""}, {"white", "+1"}};
    bool done = false;
    net.http(
        url("/version?" + NetHttp::buildQuery(params)), [&](const auto&) { done = true; }, "POST");
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    const auto got = receivedOn("/version");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].params, params);
}

TEST_F(NetHttpTest, DownloadAppendsRndAndWritesTheFileIntoNewFolders) {
    routes(R"({"http": [{"path": "/img/a.png", "body": "PNGDATA"}]})");
    // Neither deep nor er exists yet, so the download has to create both folders.
    const std::string plain = scratchPath("deep/er/a.png");
    const std::string queried = scratchPath("b.png");
    std::vector<int> codes;
    auto record = [&](const Json& r) { codes.push_back(r.at("code").get<int>()); };
    net.download(url("/img/a.png"), plain, record);
    net.download(url("/img/a.png?size=2"), queried, record);
    ASSERT_TRUE(pumpUntil([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    EXPECT_EQ(readFile(plain), "PNGDATA");
    EXPECT_EQ(readFile(queried), "PNGDATA");
    const auto got = receivedOn("/img/a.png");
    ASSERT_EQ(got.size(), 2u);
    // The two requests may reach the peer in either order, so their parameter counts are compared
    // without regard to it.
    std::multiset<std::size_t> paramCounts;
    for (const auto& r : got) {
        paramCounts.insert(r.params.size());
        ASSERT_FALSE(r.params.empty());
        // The random part goes last, behind parameters the address already had.
        EXPECT_EQ(r.params.back().first, "rnd");
        const int rnd = std::stoi(r.params.back().second);
        EXPECT_GE(rnd, 0);
        EXPECT_LE(rnd, NetHttp::kMaxRnd);
    }
    // The plain address arrives with rnd alone, the other with size and rnd.
    EXPECT_EQ(paramCounts, (std::multiset<std::size_t>{1, 2}));
    // The counters go by the address as given, without the random part.
    EXPECT_FALSE(net.attemptCount(url("/img/a.png")));
}

TEST_F(NetHttpTest, TheFifthDownloadWaitsForAFreeSlot) {
    // The delay keeps the first downloads open long enough for the limit to be seen.
    routes(R"({"http": [{"path": "/slow", "body": "x", "delayMs": 400}]})");
    std::vector<int> finished;
    std::vector<int> runningAtCallback;
    std::vector<std::size_t> waitingAtCallback;
    for (int i = 0; i < 5; ++i)
        net.download(url("/slow"), scratchPath("f" + std::to_string(i)), [&, i](const Json& r) {
            if (r.at("code") != 0) return;
            finished.push_back(i);
            // The counts are taken inside the callback, because they change again before the test
            // gets to look.
            runningAtCallback.push_back(net.runningCount());
            waitingAtCallback.push_back(net.waitingCount());
        });
    // No frame has run yet, so four of the five started within the download calls themselves and
    // one was queued.
    EXPECT_EQ(net.runningCount(), 4);
    EXPECT_EQ(net.waitingCount(), 1u);
    // Also ends if a download finishes early, so the next check fails with its message instead of
    // running into a timeout.
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("/slow").size() >= 4 || !finished.empty(); }));
    ASSERT_TRUE(finished.empty()) << "the peer's delay is long enough for the four to be in flight";
    EXPECT_EQ(receivedOn("/slow").size(), 4u);
    ASSERT_TRUE(pumpUntil([&] { return !finished.empty(); }));
    // The result comes after the finished try has freed its slot and started the fifth (on a busy
    // machine others of the four may have finished too by the time the first result is read).
    EXPECT_EQ(waitingAtCallback.front(), 0u);
    EXPECT_GE(runningAtCallback.front(), 1);
    EXPECT_EQ(net.waitingCount(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return finished.size() == 5; }));
    // The last one queued started only after another had finished, so it comes in after all of the
    // first four.
    EXPECT_EQ(finished.back(), 4);
    EXPECT_EQ(net.runningCount(), 0);
}

TEST_F(NetHttpTest, AFailedDownloadReportsOneThenTwoAndLeavesNoPartialFile) {
    // /cut breaks off partway through its 200000 bytes, so the client has received part of a body
    // when it fails.
    routes(R"({"http": [{"path": "/cut", "bodySize": 200000, "cutMidway": true}, {"path": "/gone", "status": 404}]})");
    const std::string kept = scratchPath("kept.bin");
    { std::ofstream(kept) << "older"; }
    const std::string fresh = scratchPath("sub/fresh.bin");
    std::vector<int> keptCodes, freshCodes;
    net.download(url("/cut"), kept, [&](const Json& r) { keptCodes.push_back(r.at("code")); });
    net.download(url("/gone"), fresh, [&](const Json& r) { freshCodes.push_back(r.at("code")); });
    ASSERT_TRUE(pumpUntil([&] { return keptCodes.size() == 2 && freshCodes.size() == 2; }));
    // Code 1 reports the failed try and code 2 that no tries are left. With the default count of
    // one try, both come for a single request.
    EXPECT_EQ(keptCodes, (std::vector<int>{1, 2}));
    EXPECT_EQ(freshCodes, (std::vector<int>{1, 2}));
    // The earlier content is still there, so a partial body must not be written over the target
    // before the download is complete.
    EXPECT_EQ(readFile(kept), "older");
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // Nothing else was left beside the files either.
    for (const auto& e : std::filesystem::recursive_directory_iterator(scratch))
        if (e.is_regular_file()) {
            // Catches temporary files as well. Only regular files are looked at, so an empty sub
            // folder may remain.
            EXPECT_EQ(e.path().filename(), "kept.bin");
        }
}

TEST_F(NetHttpTest, ARepeatedDownloadTriesItsRepeatsThenGivesUp) {
    routes(R"({"http": [{"path": "/bad", "status": 500}, {"path": "/late", "body": "ok", "failFirst": 1}]})");
    std::vector<int> bad, late;
    net.download(
        url("/bad"), scratchPath("bad"), [&](const Json& r) { bad.push_back(r.at("code")); }, 3);
    net.download(
        url("/late"), scratchPath("late"), [&](const Json& r) { late.push_back(r.at("code")); }, 3);
    // /bad gives 4 callbacks for 3 requests, one per failed try and a final 2. /late fails once
    // and then succeeds, which gives 1 and 0.
    ASSERT_TRUE(pumpUntil([&] { return bad.size() == 4 && late.size() == 2; }));
    headless.advance(0.2);
    EXPECT_EQ(bad, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(late, (std::vector<int>{1, 0}));
    EXPECT_EQ(receivedOn("/bad").size(), 3u);
    EXPECT_EQ(readFile(scratchPath("late")), "ok");
}

TEST_F(NetHttpTest, UploadSendsAFormThePeerParsesBack) {
    routes(R"({"http": [{"method": "POST", "path": "/upload", "body": "{\"code\":0}"},
                        {"method": "POST", "path": "/broken", "status": 503}]})");
    const std::string file = scratchPath("20260101-010203.log");
    // The text holds a line that starts like a form boundary, followed by a zero byte and 0xff.
    // The explicit length 3 keeps the zero byte from ending the literal.
    std::string bytes = "line one\r\n--not a boundary\r\n";
    bytes += std::string("\0\x01\xff", 3);
    { std::ofstream(file, std::ios::binary) << bytes; }
    const NetHttp::Fields fields = {{"game", "tuvo"}, {"type", "normal"}, {"uid", "42"}, {"nickName", "牌友 &="}};
    std::optional<Json> answer, broken, missing;
    net.uploadFile(url("/upload"), file, "file", fields, [&](const Json& r) { answer = r; });
    net.uploadFile(url("/broken"), file, "file", fields, [&](const Json& r) { broken = r; });
    net.uploadFile(url("/upload"), scratchPath("none.log"), "file", fields, [&](const Json& r) { missing = r; });
    // Checked before any frame is pumped: a file that cannot be read is reported within the
    // uploadFile call.
    EXPECT_EQ(missing, (Json{{"code", -1}}));
    ASSERT_TRUE(pumpUntil([&] { return answer && broken; }));
    // Json built from text is a JSON string, not a parsed object, so the upload hands over the
    // body unparsed.
    EXPECT_EQ(*answer, Json("{\"code\":0}"));
    EXPECT_EQ(*broken, (Json{{"code", 1}}));

    const auto got = receivedOn("/upload");
    ASSERT_EQ(got.size(), 1u) << "the missing file sent nothing";
    EXPECT_EQ(got[0].status, 200) << "the peer parsed the form";
    EXPECT_EQ(got[0].fields, fields);
    ASSERT_EQ(got[0].files.size(), 1u);
    EXPECT_EQ(got[0].files[0].field, "file");
    // The form carries the path as it was passed in, not just its last part.
    EXPECT_EQ(got[0].files[0].filename, file);
    EXPECT_EQ(got[0].files[0].content, bytes);
    // There is no space between the semicolon and boundary, so the header has to be compared in
    // exactly this form.
    EXPECT_EQ(got[0].contentType.rfind("multipart/form-data;boundary=", 0), 0u);
}

}  // namespace
