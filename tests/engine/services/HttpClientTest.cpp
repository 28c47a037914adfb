/*
 * Sends real requests from the HTTP client to a server on the loopback address and checks what
 * comes back. The fixture registers the server's handlers, starts it and creates a client that
 * posts completions to a headless director, so callbacks run while a test pumps frames. Slow
 * replies are held at a gate that the test opens, which makes cancellation and time-outs
 * repeatable without guessing at delays. The remaining cases cover uploads, downloads to a file,
 * size limits, redirects and refused addresses.
 */
#include "engine/services/HttpClient.h"
#include "engine/services/MultipartForm.h"

#include "HttpTestServer.h"
#include "TempDir.h"
#include "support/engine/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpTestServer server;
    eng::test::HeadlessDirector headless;  // completions arrive on its frames
    // Declared last so that it is destroyed first, while the director it posts to and the server
    // it talks to still exist. It is optional so that SetUp can build it late and a test can
    // destroy it early.
    std::optional<eng::HttpClient> client;

    void SetUp() override {
        auto& s = server.server();
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            if (res.status != 204 && res.status != 205)  // these carry no body
                res.set_content("body " + std::string(req.matches[1]), "text/plain");
        });
        // Replies with method, token and body joined by bars, so one string comparison covers
        // everything that was sent.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("X-Token") + "|" + req.body, "text/plain");
        };
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Get("/echo", echo);
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            // The server keeps the parts in a map ordered by name, so the reply lists them
            // alphabetically and not in the order they were sent.
            for (const auto& [name, file] : req.files)
                out += name + "=" + file.content + (file.filename.empty() ? "" : "@" + file.filename) + ";";
            res.set_content(out, "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the reply until the test opens the gate, or ten seconds at most. Once open,
            // the gate stays open, so later requests to this path are answered at once.
            server.waitAtGate();
            res.set_content("late", "text/plain");
        });
        s.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300000, 'f'), "application/octet-stream");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            // Promises 200000 bytes, sends half of them and drops the connection.
            res.set_content_provider(200000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call has offset 0 and sends 100000 bytes; the
                                         // second has offset 100000 and returns false, which ends
                                         // the transfer at half the promised length.
                                         if (offset >= 100000) return false;
                                         std::string chunk(100000, 'b');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // Chunked, without a length: it would go on for a gigabyte if nobody stopped it.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= (1u << 30)) return false;
                std::string chunk(64 * 1024, 'e');
                // The write fails once the client has hung up, and passing that on ends the
                // handler.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        s.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file"); });
        s.Get("/to-https", [this](const httplib::Request&, httplib::Response& res) {
            std::string there = server.url("/file");
            res.set_redirect("https" + there.substr(4));
        });
        // Started after the handlers are registered, because its thread reads the handler table
        // from then on.
        server.start();
        client.emplace(headless.director().getPoster());
    }

    // Sends and waits (bounded) for the completion on this thread.
    eng::HttpResponse fetch(eng::HttpRequest request) {
        std::optional<eng::HttpResponse> got;
        client->send(std::move(request), [&](const eng::HttpResponse& r) { got = r; });
        EXPECT_TRUE(headless.pumpUntil([&] { return got.has_value(); }));
        // If the wait runs out, the expectation above records a failure but does not stop the
        // test, so the caller gets a default response instead of reading an empty optional.
        return got.value_or(eng::HttpResponse{});
    }

    eng::HttpResponse get(const std::string& path) {
        eng::HttpRequest req;
        req.url = server.url(path);
        return fetch(std::move(req));
    }
};

TEST_F(HttpClientTest, StatusesFrom200To206SucceedAndOthersFail) {
    // 206 and 207 lie on either side of the boundary for success.
    for (int status : {200, 201, 202, 203, 204, 205, 206, 207, 400, 404, 500, 503}) {
        eng::HttpResponse r = get("/status/" + std::to_string(status));
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.succeeded(), status <= 206) << status;
        // An unwelcome status is still a complete reply. The error text is for requests that
        // failed to bring one, so it stays empty even for 500.
        EXPECT_TRUE(r.error.empty()) << r.error;
        if (status != 204 && status != 205) {
            EXPECT_EQ(r.body, "body " + std::to_string(status));
        }
    }
}

TEST_F(HttpClientTest, CompletionRunsOnTheThreadThatPumpsTheQueue) {
    std::thread::id seen;
    bool done = false;
    eng::HttpRequest req;
    req.url = server.url("/status/200");
    client->send(req, [&](const eng::HttpResponse&) {
        seen = std::this_thread::get_id();
        done = true;
    });
    ASSERT_TRUE(headless.pumpUntil([&] { return done; }));
    EXPECT_EQ(seen, std::this_thread::get_id());
    // A request stops counting as pending once its completion has run.
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, MethodsHeadersAndBodiesReachTheServer) {
    struct Case {
        const char* method;
        const char* body;
        const char* expected;
    };
    // The POST with an empty body must still go out as a POST, giving "POST|t0k|" with nothing
    // after the last bar.
    for (Case c : {Case{"POST", R"({"a":1})", R"(POST|t0k|{"a":1})"}, Case{"POST", "", "POST|t0k|"},
                   Case{"PUT", "data", "PUT|t0k|data"}, Case{"GET", "", "GET|t0k|"}}) {
        eng::HttpRequest req;
        req.method = c.method;
        req.url = server.url("/echo");
        req.headers = {{"X-Token", "t0k"}, {"Content-Type", "application/json"}};
        req.body = c.body;
        eng::HttpResponse r = fetch(req);
        EXPECT_TRUE(r.succeeded()) << c.method;
        EXPECT_EQ(r.body, c.expected);
    }
}

TEST_F(HttpClientTest, MultipartUploadIsReadByAServer) {
    eng::MultipartForm form("1700000000");
    ASSERT_TRUE(form.addField("game", "tuvo"));
    // The explicit length keeps the zero byte in the content; without it the string would end
    // after two bytes. The content begins like zlib data, so the upload is shown to be
    // binary-safe.
    ASSERT_TRUE(form.addFile("file", "/tmp/x/20260101-010101.log", std::string("\x78\x9c\x00\x01", 4)));
    eng::HttpRequest req;
    req.method = "POST";
    req.url = server.url("/form");
    req.headers = {{"Content-Type", form.contentType()}};
    req.body = form.body();
    eng::HttpResponse r = fetch(req);
    EXPECT_TRUE(r.succeeded());
    // The file part comes first because of the server's ordering by name, and its file name keeps
    // the full path as given.
    EXPECT_EQ(r.body, "file=" + std::string("\x78\x9c\x00\x01", 4) + "@/tmp/x/20260101-010101.log;game=tuvo;");
}

TEST(MultipartFormTest, LayoutOfFieldsFileAndBoundaries) {
    eng::MultipartForm form("42");
    ASSERT_TRUE(form.addField("uid", "7"));
    ASSERT_TRUE(form.addFile("file", "logs/a.log", "DATA"));
    // Each part opens with two dashes and the boundary, and the closing line has two more dashes
    // at its end. Servers depend on the exact CRLF pairs, so the layout is compared byte for byte.
    EXPECT_EQ(form.body(),
              "--42\r\nContent-Disposition: form-data;name=\"uid\"\r\n\r\n7\r\n"
              "--42\r\nContent-Disposition: form-data;name=\"file\";filename=\"logs/a.log\"\r\n\r\nDATA\r\n"
              "--42--\r\n");
    EXPECT_EQ(form.contentType(), "multipart/form-data;boundary=42");
    // A quote would end the quoted name early, and a line break would start a new header line, so
    // such names are turned down.
    EXPECT_FALSE(form.addField("a\"b", "x"));
    EXPECT_FALSE(form.addFile("f", "a\r\nX-Evil: 1", "x"));
}

TEST_F(HttpClientTest, TimeOutIsReportedAsFailure) {
    eng::HttpRequest req;
    req.url = server.url("/slow");
    // The gate stays shut during this test, so the 200 ms run out long before the handler's own
    // ten seconds.
    req.timeoutMs = 200;
    eng::HttpResponse r = fetch(req);
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    eng::HttpRequest slow;
    slow.url = server.url("/slow");
    bool called = false;
    eng::HttpRequestId id = client->send(slow, [&](const eng::HttpResponse&) { called = true; });
    // The gate is still shut, so the server cannot have answered yet and the cancel comes before
    // any completion.
    client->cancel(id);
    server.openGate();
    // Uncancelled requests must go on working after a cancel.
    EXPECT_TRUE(get("/status/200").succeeded());
    EXPECT_TRUE(get("/slow").succeeded());  // the server did answer slow requests by now
    headless.pumpUntil([] { return false; }, eng::Director::kFrameInterval, 200);  // time to call back (it must not)
    EXPECT_FALSE(called);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelAfterTheCompletionWasPostedStillDropsIt) {
    eng::HttpRequest req;
    req.url = server.url("/status/200");
    bool called = false;
    eng::HttpRequestId id = client->send(req, [&](const eng::HttpResponse&) { called = true; });
    // Stops once the completion is queued but no frame has delivered it. Cancelling in this window
    // must still work, although the transfer itself is over.
    ASSERT_TRUE(headless.pumpUntil([this] { return headless.director().pendingPosts() > 0; }, 0.f));
    client->cancel(id);
    // This frame takes the queued post, which must notice the cancel and leave the callback alone.
    headless.director().update(0.f);
    EXPECT_FALSE(called);

    eng::HttpRequestId second = client->send(req, [&](const eng::HttpResponse&) { called = true; });
    ASSERT_TRUE(headless.pumpUntil([this] { return headless.director().pendingPosts() > 0; }, 0.f));
    client->cancelAll();
    client->cancel(second);  // already gone: ignored
    headless.director().update(0.f);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CancelAllSparesRequestsSentAfterIt) {
    eng::HttpRequest slow;
    slow.url = server.url("/slow");
    int cancelledCalls = 0;
    // Several requests are held at the gate together, so cancelAll has more than one to drop.
    for (int i = 0; i < 3; ++i) client->send(slow, [&](const eng::HttpResponse&) { ++cancelledCalls; });
    client->cancelAll();
    server.openGate();
    // cancelAll applies to what was sent before it; the same client must serve these two normally.
    EXPECT_TRUE(get("/status/200").succeeded());
    EXPECT_TRUE(get("/slow").succeeded());
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, RequestsStillRunningWhenTheClientGoesAwayNeverCallBack) {
    eng::HttpRequest slow;
    slow.url = server.url("/slow");
    bool called = false;
    client->send(slow, [&](const eng::HttpResponse&) { called = true; });
    client->send(slow, [&](const eng::HttpResponse&) { called = true; });
    // Destroys the client while both requests are still waiting at the gate.
    client.reset();
    server.openGate();
    // Runs whatever the client may have left in the director's queue. The callbacks capture a
    // local of this test and must not be reached.
    headless.director().update(0.f);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DownloadIsRenamedIntoPlaceWhenComplete) {
    TempDir dir;
    eng::HttpRequest req;
    req.url = server.url("/file");
    // The folder "download" does not exist yet, so the client has to make it.
    req.downloadPath = dir / "download/abc";
    eng::HttpResponse r = fetch(req);
    ASSERT_TRUE(r.succeeded()) << r.error;
    // The bytes went to the file, so the response does not hold them a second time.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(std::filesystem::file_size(dir / "download/abc"), 300000u);
    // The exact listing also shows that no partial file stayed behind under another name.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"download", "download/abc"}));
}

TEST_F(HttpClientTest, FailedDownloadsLeaveNoFileAndKeepAnEarlierOne) {
    TempDir dir;
    // The first path breaks off halfway. The other two deliver a whole body, but with a status
    // that counts as failure, so that body must not become the file.
    for (const char* path : {"/broken", "/status/404", "/status/207"}) {
        eng::HttpRequest req;
        req.url = server.url(path);
        req.downloadPath = dir / "new.bin";
        EXPECT_FALSE(fetch(req).succeeded()) << path;
        EXPECT_TRUE(dir.listing().empty()) << path;
    }
    // These seven bytes must survive the failed download, which is what the size check at the end
    // looks for.
    std::ofstream(dir / "old.bin") << "earlier";
    eng::HttpRequest req;
    req.url = server.url("/broken");
    req.downloadPath = dir / "old.bin";
    eng::HttpResponse r = fetch(req);
    EXPECT_FALSE(r.succeeded());
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"old.bin"}));
    EXPECT_EQ(std::filesystem::file_size(dir / "old.bin"), 7u);
}

// A body past its limit, declared (300000 bytes by length) or not (chunked without end), fails
// as too large, holds no body in memory and writes no file; a body within it is kept.
TEST_F(HttpClientTest, BodiesPastTheirLimitFailAndLeaveNothing) {
    TempDir dir;
    struct Case {
        const char* path;
        bool download;
        std::uint64_t limit;
        bool fits;
    };
    // The limit is inclusive: a body of 300000 bytes fits a limit of 300000 and fails at 299999.
    // The endless reply declares no length, so it has to be stopped by counting bytes as they
    // arrive.
    const Case cases[] = {
        {"/file", false, 299999, false},    {"/file", true, 299999, false}, {"/endless", false, 1 << 20, false},
        {"/endless", true, 1 << 20, false}, {"/file", true, 300000, true},  {"/file", false, 300000, true},
    };
    for (const Case& c : cases) {
        eng::HttpRequest req;
        req.url = server.url(c.path);
        req.maxBytes = c.limit;
        if (c.download) req.downloadPath = dir / "got.bin";
        const eng::HttpResponse r = fetch(req);
        const std::string what = std::string(c.path) + (c.download ? " download" : " text");
        EXPECT_EQ(r.succeeded(), c.fits) << what << ": " << r.error;
        EXPECT_EQ(r.tooLarge, !c.fits) << what;
        if (c.fits) {
            EXPECT_EQ(c.download ? std::filesystem::file_size(dir / "got.bin") : r.body.size(), 300000u) << what;
        } else {
            EXPECT_TRUE(r.body.empty()) << what;
            EXPECT_TRUE(dir.listing().empty()) << what;
        }
        // Clears the file for the next case, whose listing may have to be empty. Removing a file
        // that is not there is no error.
        std::filesystem::remove(dir / "got.bin");
    }
    // Without a limit of its own, a text reply has the text ceiling.
    EXPECT_EQ(eng::HttpRequest{}.bodyLimit(), eng::HttpRequest::kMaxTextBytes);
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    TempDir dir;
    // The file really exists, so a client that accepted file addresses would return its content
    // and fail the checks below.
    std::ofstream(dir / "secret") << "secret";
    for (const std::string& url : {"file://" + (dir / "secret"), std::string("ftp://127.0.0.1/x"),
                                   std::string("gopher://127.0.0.1/"), std::string("not a url")}) {
        eng::HttpRequest req;
        req.url = url;
        eng::HttpResponse r = fetch(req);
        EXPECT_FALSE(r.succeeded()) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWithinTheirScheme) {
    EXPECT_TRUE(get("/hop").succeeded());
    // The size is that of "/file", which shows the response belongs to the redirect's target and
    // not to the redirect itself.
    EXPECT_EQ(get("/hop").body.size(), 300000u);
    eng::HttpResponse moved = get("/to-https");
    EXPECT_FALSE(moved.succeeded()) << "a redirect to another scheme is refused";
    EXPECT_TRUE(moved.body.empty());
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailure) {
    eng::HttpRequest req;
    // Nothing is expected to listen on port 1, so the connection fails before any HTTP reply. The
    // status then stays 0, and the error text carries the reason.
    req.url = "http://127.0.0.1:1/";
    eng::HttpResponse r = fetch(req);
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

}  // namespace
