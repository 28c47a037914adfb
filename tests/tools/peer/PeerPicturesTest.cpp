// The pictures the peer paints and serves over its HTTP side, and the address mark its stream
// replies carry for them.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "StreamPlayer.h"
#include "peer/PeerHttp.h"
#include "peer/PeerHttpBase.h"
#include "peer/PeerHttpScript.h"
#include "peer/PeerPicturePainter.h"
#include "peer/PeerServer.h"

namespace {

using peer::Json;

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 00 C8 gives 200. The cast to
// unsigned char keeps a byte such as C8 from turning negative and setting the upper bits. Four
// bytes must be left from at onwards.
std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The PNG's size and its unpacked rows, read back chunk by chunk with their checksums.
struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::string rows;
    // RGBA of a pixel.
    std::array<int, 4> at(std::uint32_t x, std::uint32_t y) const {
        // A row is one filter byte and then four bytes a pixel. At width 200, pixel (100, 10)
        // starts at 10 * 801 + 1 + 400 = 8411. The bytes are taken as colours directly, which
        // holds for filter type 0.
        const std::size_t p = y * (1 + 4 * std::size_t{width}) + 1 + 4 * std::size_t{x};
        return {static_cast<unsigned char>(rows[p]), static_cast<unsigned char>(rows[p + 1]),
                static_cast<unsigned char>(rows[p + 2]), static_cast<unsigned char>(rows[p + 3])};
    }
};

Decoded decode(const std::string& png) {
    Decoded out;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string packed;
    // A chunk is a length, a type, the data and a checksum, so 12 bytes besides its data; fewer
    // than that left ends the walk.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t size = bigEndian(png, at);
        // The checksum covers the type and the data but not the length, so both are cut out
        // together and the data starts at offset 4 of typed.
        const std::string typed = png.substr(at + 4, 4 + size);
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        EXPECT_EQ(bigEndian(png, at + 8 + size), crc) << typed.substr(0, 4);
        if (typed.rfind("IHDR", 0) == 0) {
            out.width = bigEndian(typed, 4);
            out.height = bigEndian(typed, 8);
        }
        // The compressed rows may be split over several IDAT chunks; they form one zlib stream and
        // unpack only when joined.
        if (typed.rfind("IDAT", 0) == 0) packed += typed.substr(4);
        at += 12 + size;
    }
    // Room for exactly the rows the header promises. uncompress fails on a stream that holds more,
    // and lowers size for one that holds less, which the last check catches.
    out.rows.resize(out.height * (1 + 4 * std::size_t{out.width}));
    uLongf size = out.rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.rows.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
              Z_OK);
    EXPECT_EQ(size, out.rows.size());
    return out;
}

TEST(PeerPicturesTest, APaintedPictureHasItsSizeItsShadeAndRoundedCorners) {
    const Decoded d = decode(
        peer::PeerPicturePainter::paintPng({{"width", 200}, {"height", 100}, {"colors", {"#ff0000", "#0000ff"}}}));
    ASSERT_EQ(d.width, 200u);
    ASSERT_EQ(d.height, 100u);
    EXPECT_EQ(d.at(0, 0)[3], 0) << "the corner lies outside the card";
    // Both points lie ten pixels inside their edge, 10 from row 0 and 89 from row 99, midway
    // across and so clear of the rounded corners.
    const auto top = d.at(100, 10);
    const auto bottom = d.at(100, 89);
    EXPECT_EQ(top[3], 255);
    EXPECT_GT(top[0], top[2]) << "red at the top";
    EXPECT_GT(bottom[2], bottom[0]) << "blue at the bottom";

    // A zero size, an excessive size, a single colour, a colour that is not in # form and a size
    // given as text: each must throw and not be painted in some default way.
    for (const Json& bad : {Json{{"width", 0}, {"height", 10}, {"colors", {"#000000", "#ffffff"}}},
                            Json{{"width", 10}, {"height", 99999}, {"colors", {"#000000", "#ffffff"}}},
                            Json{{"width", 10}, {"height", 10}, {"colors", {"#000000"}}},
                            Json{{"width", 10}, {"height", 10}, {"colors", {"red", "#ffffff"}}},
                            Json{{"width", "10"}, {"height", 10}, {"colors", {"#000000", "#ffffff"}}}}) {
        EXPECT_THROW(peer::PeerPicturePainter::paintPng(bad), std::invalid_argument) << bad.dump();
    }
}

TEST(PeerPicturesTest, TheMarkBecomesTheBaseEverywhereAndStaysWithoutOne) {
    EXPECT_EQ(peer::withHttpBase(R"({"a":"{http}/p/1.png","b":["{http}/p/2.png"]})", "http://h:1"),
              R"({"a":"http://h:1/p/1.png","b":["http://h:1/p/2.png"]})");
    // The base itself holds the mark here. Two marks become two bases, and the marks brought in by
    // them stay as they are.
    EXPECT_EQ(peer::withHttpBase("{http}{http}", "x{http}"), "x{http}x{http}") << "a base is put in once";
    EXPECT_EQ(peer::withHttpBase("{http}/a.png", ""), "{http}/a.png");
}

// The stream and the HTTP side name the pictures by its address, and they are there to fetch.
TEST(PeerPicturesTest, StreamRepliesAndPushesNameThePicturesTheHttpSideServes) {
    peer::PeerServer server;
    peer::PeerHttp http{server};
    const Json scenario = {
        {"rules",
         {{{"path", "mall.getAds"},
           {"reply", {{"body", {{"ads", {{{"img", "{http}/pictures/ad.png"}}}}}}}},
           {"pushes", {{{"path", "mall.flushAds"}, {"body", {{"img", "{http}/pictures/ad.png"}}}}}}}}},
        {"http", {{{"path", "/links"}, {"body", "{http}/pictures/ad.png"}, {"contentType", "text/plain"}}}},
        {"pictures", {{"/pictures/ad.png", {{"width", 40}, {"height", 20}, {"colors", {"#204080", "#80c0ff"}}}}}}};
    std::string error;
    ASSERT_TRUE(server.addScenario(scenario, &error)) << error;
    ASSERT_TRUE(http.addScenario(scenario, &error)) << error;
    ASSERT_TRUE(server.start());
    // Port 0 lets the system choose, so the address the replies must carry is known only once this
    // has started.
    ASSERT_TRUE(http.start("127.0.0.1", 0));

    roomtest::StreamPlayer player(server.target());
    const Json reply = player.ask("mall.getAds", Json::object());
    const std::string url = reply["ads"][0].value("img", "");
    EXPECT_EQ(url, http.baseUrl() + "/pictures/ad.png");
    ConnectResponse push;
    ASSERT_TRUE(player.stream->Read(&push));
    EXPECT_EQ(push.path(), "mall.flushAds");
    EXPECT_EQ(Json::parse(push.json()).value("img", ""), url);

    httplib::Client c("127.0.0.1", http.port());
    auto got = c.Get("/pictures/ad.png");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(decode(got->body).width, 40u);
    auto links = c.Get("/links");
    ASSERT_TRUE(links);
    EXPECT_EQ(links->body, url) << "the HTTP side's own answers too";
    auto missing = c.Get("/pictures/none.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

// Every address of the peer's HTTP side that the demo world names is a picture it paints: a
// misspelt one would leave a screen of the demo on its stand-in.
TEST(PeerPicturesTest, EveryPictureTheDemoWorldNamesIsServed) {
    peer::PeerHttpScript script;
    std::vector<std::string> named;
    const std::string mark = peer::kHttpBaseMark;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PHZ_SOURCE_DIR) + "/res/peer")) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        ASSERT_TRUE(script.loadFile(entry.path().string(), &error)) << entry.path() << ": " << error;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            // An address ends at the closing quote, or at a backslash where the JSON is itself
            // held in a string and its quotes are escaped.
            const std::size_t end = text.find_first_of("\"\\", at);
            named.push_back(text.substr(at + mark.size(), end - at - mark.size()));
        }
    }
    // Without this, finding no address at all would leave the loop below empty and the test
    // passing.
    ASSERT_FALSE(named.empty());
    // Looked up only after the whole directory is loaded, since one scenario may name a picture
    // that another one defines.
    for (const std::string& path : named) {
        const auto route = script.answer("GET", path);
        ASSERT_TRUE(route) << path;
        EXPECT_EQ(route->contentType, "image/png") << path;
    }
}

}  // namespace
