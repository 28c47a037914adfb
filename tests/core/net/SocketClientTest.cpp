/*
 * Tests the framed TCP client over loopback, then the message center's socket route, the package
 * map and the crypto helpers. The server lives on the test's thread and does not block, so client
 * and server both advance while the test pumps frames. A message is encoded by a SchemaCodec,
 * given a ten-byte head and a two-byte length by SocketClient::frame, and perhaps ciphered.
 * takeFrame undoes the framing on the server side, and serverFrame builds answers with the
 * client's own framing code. Both follow the client's current settings, so a change of cipher
 * applies to the two directions together.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/message/MessageCenter.h"
#include "core/net/PkgDefines.h"
#include "core/net/PkgMap.h"
#include "core/net/SocketClient.h"
#include "core/net/crypto.h"
#include "core/util/ScheduleUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// A loopback TCP server run from the test's own thread: it accepts and reads without
// blocking, so the test pumps frames while it waits.
class LoopbackServer {
public:
    LoopbackServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname below reads back which port it chose.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 4);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~LoopbackServer() {
        dropPeer();
        ::close(listen_);
    }
    int port() const { return port_; }
    // Meant to be polled: it returns true as long as a peer is held, so a second connection is not
    // accepted until dropPeer has run.
    bool accepted() {
        if (peer_ >= 0) return true;
        // The listening socket does not block, so with no connection waiting this gives -1 at
        // once.
        peer_ = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK);
        if (peer_ >= 0) ++accepts_;
        return peer_ >= 0;
    }
    int accepts() const { return accepts_; }
    void write(const std::string& bytes) {
        // Expects the system to take all bytes in a single send, which suits the small frames used
        // here.
        ASSERT_EQ(::send(peer_, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    }
    // Reads what has arrived into `in`.
    const std::string& read() {
        char chunk[4096];
        // recv gives 0 when the client has closed and -1 when nothing is waiting. Either ends the
        // loop, so the call does not block.
        ssize_t n;
        while ((n = ::recv(peer_, chunk, sizeof chunk, 0)) > 0) in.append(chunk, static_cast<std::size_t>(n));
        return in;
    }
    void dropPeer() {
        if (peer_ >= 0) ::close(peer_);
        // The -1 lets accepted look for a new connection and makes a second drop harmless.
        peer_ = -1;
    }
    // Collects bytes across reads until takeFrame cuts whole frames off the front.
    std::string in;

private:
    int listen_ = -1;
    int peer_ = -1;
    int port_ = 0;
    int accepts_ = 0;
};

// Reads two bytes, high one first: 1 and 44 give 300. The casts matter because a signed char of
// 0x80 or more would turn negative. The string must reach at least to at + 1.
uint16_t u16(const std::string& s, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) * 256 + static_cast<unsigned char>(s[at + 1]));
}

class SocketClientTest : public eng::test::HeadlessDirectorTest {
protected:
    SocketClientTest() {
        ScheduleUtils::getInstance().init(scene());
        // Both ends need the same numbers for the same names, or the server's codec could not name
        // what the client encoded.
        for (auto* codec : {&client.codec(), &serverCodec}) {
            codec->addType(11, "room.join");
            codec->addType(12, "room.notice");
        }
        client.setRecvFunc([this](const SocketClient::Delivered& m, const std::string&) { got.push_back(m); });
        client.setConnectFunc([this](const std::string&) { ++connects; });
    }

    void connectAndAccept() {
        client.connect("127.0.0.1", server.port());
        // The server may accept before the client has noticed, so both sides are awaited. connects
        // must be 0 beforehand, or an earlier connection would satisfy the check.
        ASSERT_TRUE(headless.pumpUntil([&] { return server.accepted() && connects > 0; }));
    }
    // A frame as the server sends it, through the same framing code with the server's head.
    std::string serverFrame(uint16_t keyAction, const std::string& body, uint16_t tag = 0x5048) {
        // The 9 is the sender's end point and reaches the test as Delivered::type; the 1 is the
        // client's. The body must fit the length field, since the result is dereferenced
        // unchecked.
        return *client.frame({tag, 9, 1, 0, keyAction}, body);
    }
    // The first complete frame the server has received, taken from its input.
    std::optional<std::string> takeFrame() {
        const std::string& in = server.read();
        // Needs the two length bytes before the length can be read, then the whole payload. Until
        // then the input stays as it is for the next call.
        if (in.size() < 2 || in.size() < 2u + u16(in, 0)) return std::nullopt;
        std::string payload = in.substr(2, u16(in, 0));
        // in refers to server.in, so the payload is copied out before its bytes are erased.
        server.in.erase(0, 2 + payload.size());
        // The length counts the ciphered bytes, so the frame is cut first and deciphered after. A
        // failed decipher yields an empty payload, not a missing frame.
        if (client.settings().cipher) payload = crypto::decryptAES(payload, client.settings().key).value_or("");
        return payload;
    }

    LoopbackServer server;
    SocketClient client{"game"};
    // Stands for the server's side, so requests are decoded without the client's own codec.
    SchemaCodec serverCodec;
    std::vector<SocketClient::Delivered> got;
    int connects = 0;
};

TEST_F(SocketClientTest, FramesStartWithTheBigEndianPayloadLength) {
    const std::string frame = *client.frame({}, std::string(290, 'x'));
    // 2 length bytes, 10 head bytes and 290 of body make 302. The length field counts the 300
    // after it, and 300 is 1 * 256 + 44.
    ASSERT_EQ(frame.size(), 302u);
    EXPECT_EQ(static_cast<unsigned char>(frame[0]), 1);
    EXPECT_EQ(static_cast<unsigned char>(frame[1]), 44);
    // The body alone would use up the limit, so with the head in front it no longer fits.
    EXPECT_FALSE(client.frame({}, std::string(SocketClient::kMaxPayload, 'x'))) << "too long for the length field";
}

TEST_F(SocketClientTest, ARequestAndItsAnswerMakeTheRoundTrip) {
    for (bool cipher : {false, true}) {
        SCOPED_TRACE(cipher ? "ciphered" : "plain");
        client.settings().cipher = cipher;
        got.clear();
        server.dropPeer();
        // Without the reset, the second pass would take the first pass's connection for its own.
        connects = 0;
        connectAndAccept();
        const auto session = client.sendMsg("room.join", Json{{"code", "123456"}}, 3, 7);
        ASSERT_TRUE(session);
        std::optional<std::string> payload;
        ASSERT_TRUE(headless.pumpUntil([&] { return (payload = takeFrame()).has_value(); }));
        // The head is five big-endian 16-bit fields: tag at 0, source at 2, the 3 passed to
        // sendMsg at 4, 0 at 6 and the key action 7 at 8. The encoded record starts at 10.
        EXPECT_EQ(u16(*payload, 0), 0x5048);
        EXPECT_EQ(u16(*payload, 2), 1) << "src: the client's end point";
        EXPECT_EQ(u16(*payload, 4), 3);
        EXPECT_EQ(u16(*payload, 6), 0);
        EXPECT_EQ(u16(*payload, 8), 7);
        const auto request = serverCodec.decode(payload->substr(SocketClient::kHeadSize));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->name, "room.join");
        EXPECT_EQ(request->session, *session);
        EXPECT_EQ(request->message, (Json{{"code", "123456"}}));
        // The request stays pending until a response with its session arrives.
        EXPECT_EQ(client.pendingSessions(), 1u);

        server.write(serverFrame(7, SchemaCodec::encodeResponse(*session, Json{{"statusCode", 0}})) +
                     serverFrame(2, *serverCodec.encode("room.notice", 0, Json{{"text", "牌局开始"}})));
        ASSERT_TRUE(headless.pumpUntil([&] { return got.size() == 2; }));
        // The response was encoded with a session and no name, so the client must have looked the
        // name up from the request it kept.
        EXPECT_EQ(got[0].proto_name, "room.join");
        EXPECT_EQ(got[0].result, (Json{{"statusCode", 0}}));
        EXPECT_EQ(got[0].action, 7);
        EXPECT_EQ(got[0].type, 9);
        EXPECT_EQ(got[1].proto_name, "room.notice") << "two frames in one read are both delivered";
        EXPECT_EQ(got[1].result, (Json{{"text", "牌局开始"}}));
        // The response settled the session; the notice was sent with session 0 and leaves nothing
        // pending.
        EXPECT_EQ(client.pendingSessions(), 0u);
    }
}

TEST_F(SocketClientTest, AFrameSplitAcrossReadsIsDeliveredOnceWhole) {
    connectAndAccept();
    const std::string frame = serverFrame(4, *serverCodec.encode("room.notice", 0, Json{{"n", std::string(500, 'z')}}));
    std::size_t sent = 0;
    // The cuts fall inside the length field, in the middle of the frame, and one byte before its
    // end.
    for (std::size_t cut : {std::size_t{1}, frame.size() / 2, frame.size() - 1}) {
        server.write(frame.substr(sent, cut - sent));
        sent = cut;
        // Gives the client time to read this piece alone; otherwise the pieces could merge in the
        // system's buffer and the split would not be tested.
        headless.stepFrames(4);
        EXPECT_TRUE(got.empty()) << "after " << cut << " bytes";
    }
    server.write(frame.substr(frame.size() - 1));
    ASSERT_TRUE(headless.pumpUntil([&] { return !got.empty(); }));
    // A few more frames, so that a second delivery of the same message would be noticed.
    headless.stepFrames(4);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].result["n"], std::string(500, 'z'));
}

TEST_F(SocketClientTest, BadFramesAreDroppedAndLaterOnesStillArrive) {
    connectAndAccept();
    const std::string good = *serverCodec.encode("room.notice", 0, Json{{"ok", true}});
    // Each bad frame below has a correct length, so the client can skip it and find the start of
    // the next.
    server.write(serverFrame(1, good, 0x1234));                                     // another tag
    server.write(serverFrame(1, "short"));                                          // no package record
    server.write(serverFrame(1, good.substr(0, 8) + "{not json"));                  // a broken message
    server.write(serverFrame(1, SchemaCodec::encodeResponse(99, Json::object())));  // an unknown session
    // The explicit length 2 is needed because the literal starts with a zero byte.
    server.write(std::string("\x00\x03", 2) + "abc");                               // shorter than a head
    server.write(serverFrame(1, good));
    ASSERT_TRUE(headless.pumpUntil([&] { return !got.empty(); }));
    // The good frame was sent last, so a count of one at its arrival shows that none of the
    // earlier ones was delivered.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].result, (Json{{"ok", true}}));
}

TEST_F(SocketClientTest, ALostConnectionIsMadeAgain) {
    connectAndAccept();
    server.dropPeer();
    ASSERT_TRUE(headless.pumpUntil([&] { return server.accepted() && connects == 2; }));
    EXPECT_EQ(server.accepts(), 2);
    EXPECT_EQ(client.socket()->state(), NetSocket::CONNECTED);
    // A successful connect sets the count of tries back to 0, so a later loss starts with the full
    // number again.
    EXPECT_EQ(client.socket()->attempts(), 0);
}

TEST_F(SocketClientTest, TheMessageCentersSocketRouteUsesTheSocketClient) {
    MessageCenter& center = MessageCenter::getInstance();
    EXPECT_FALSE(center.sendMsg("room.join", Json::object(), "3", 7)) << "no socket client yet";
    auto owned = std::make_unique<SocketClient>(MessageCenter::DEFAULT_SOCKET);
    owned->codec().addType(11, "room.join");
    // The center takes ownership and owned is null from here on, so the test goes on with the
    // returned reference.
    SocketClient& socket = center.setSocketClient(std::move(owned));
    std::vector<std::pair<int, Json>> replies;
    center.registerHandler("common", "room.join",
                           [&](int type, const Json& reply, const Json& head, const std::string&) {
                               replies.emplace_back(type, reply);
                               EXPECT_EQ(head["keyAction"], 7);
                           });
    socket.connect("127.0.0.1", server.port());
    // Waits for the server's side alone, because connects counts for the fixture's client and not
    // for this one.
    ASSERT_TRUE(headless.pumpUntil([&] { return server.accepted(); }));
    const auto session = center.sendMsg("room.join", Json{{"code", "654321"}}, "3", 7);
    ASSERT_TRUE(session);
    // The center's route is text that has to parse as a number: "3" ends up as 3 in the head,
    // while this one is refused before anything is sent.
    EXPECT_FALSE(center.sendMsg("room.join", Json::object(), "not a number", 7));
    std::optional<std::string> payload;
    // takeFrame deciphers with the settings of the fixture's client. That works here because both
    // clients keep their defaults.
    ASSERT_TRUE(headless.pumpUntil([&] { return (payload = takeFrame()).has_value(); }));
    EXPECT_EQ(u16(*payload, 4), 3);
    EXPECT_EQ(u16(*payload, 8), 7);
    server.write(serverFrame(7, SchemaCodec::encodeResponse(static_cast<uint32_t>(*session), Json{{"statusCode", 0}})));
    ASSERT_TRUE(headless.pumpUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].first, 9);
    EXPECT_EQ(replies[0].second, (Json{{"statusCode", 0}}));
}

TEST_F(SocketClientTest, AStalledConnectIsRetriedAndTheSixthLeavesTheSocketClosed) {
    // A listener that never accepts, with its queue filled: further connects stay pending.
    const int full = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The smallest queue, which the eight connects below are meant to fill as nobody accepts.
    ASSERT_EQ(::listen(full, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(full, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 8; ++i) {
        // These must not block, since a connect that finds the queue full would otherwise hold up
        // the test.
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    int closes = 0;
    int failures = 0;
    client.setCloseFunc([&](const std::string&) { ++closes; });
    client.setConnectFailFunc([&](const std::string&) { ++failures; });
    client.connect("127.0.0.1", ntohs(a.sin_port));
    // Held through all retries, so a retry has to reuse this socket object and not replace it.
    NetSocket& socket = *client.socket();
    headless.advance(1.0);
    // Whether a connect stays pending depends on the system. The descriptors are closed by hand
    // here because the skip returns from the test.
    if (socket.state() != NetSocket::CONNECTING) {
        for (int fd : fillers) ::close(fd);
        ::close(full);
        GTEST_SKIP() << "this system completes connects beyond the listen queue";
    }
    // 6.5 seconds have now passed, enough to abandon the first try and begin the second, but not
    // to abandon that one.
    headless.advance(5.5);
    EXPECT_EQ(socket.attempts(), 1) << "abandoned after more than five whole seconds";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(socket.state(), NetSocket::CONNECTING);
    // Five more spans of 6.5 seconds cover the remaining tries, which brings the count from 1 to
    // 6.
    headless.advance(6.5 * 5);
    EXPECT_EQ(socket.attempts(), 6);
    EXPECT_EQ(socket.state(), NetSocket::CLOSED);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(closes, 0) << "no close callback while reconnecting";
    EXPECT_EQ(failures, 1) << "giving up is reported once";
    for (int fd : fillers) ::close(fd);
    ::close(full);
}

TEST(NetSocketTest, RefusesBadAddressesAndEmptyCallbacks) {
    // An empty host and port 0 are refused by the constructor, before any connection could be
    // tried.
    EXPECT_THROW(NetSocket("s", "", 80), std::invalid_argument);
    EXPECT_THROW(NetSocket("s", "localhost", 0), std::invalid_argument);
    NetSocket s("s", "localhost", 80);
    // An empty callback is refused when it is set, not when an event later tries to call it.
    EXPECT_THROW(s.setConnectFunc(nullptr), std::invalid_argument);
    EXPECT_THROW(s.setRecvFunc(nullptr), std::invalid_argument);
}

TEST(PkgMapTest, TheFirstMessageAndHandlerOfAnIdStay) {
    PkgMap map;
    PkgDefines::addPkgs(map);
    EXPECT_EQ(map.getTypeByPkg("DseTest"), PkgDefines::ID_DseTest);
    // The id is already taken by addPkgs, so the call returns false and the first name stays.
    EXPECT_FALSE(map.setPkg(PkgDefines::ID_DceTest, "Other"));
    EXPECT_EQ(map.getPkgByType(PkgDefines::ID_DceTest), "DceTest");
    int calls = 0;
    EXPECT_TRUE(map.setPkgHandler(1, [&](const Json&) { ++calls; }));
    // Adds 10 instead of 1, so the final count tells which of the two handlers ran.
    EXPECT_FALSE(map.setPkgHandler(1, [&](const Json&) { calls += 10; }));
    EXPECT_THROW(map.setPkgHandler(2, nullptr), std::invalid_argument);
    (*map.getPkgHandler(1))(Json::object());
    EXPECT_EQ(calls, 1);
    // The refused empty handler left no entry behind; an id without a handler gives null.
    EXPECT_EQ(map.getPkgHandler(2), nullptr);
}

TEST(CryptoTest, CiphersRoundTripAndRefuseOtherKeys) {
    // The count 17 covers 15 bytes of UTF-8 text, the zero byte and the 1, which a plain literal
    // would cut at the zero. With the 100 letters the text is 117 bytes.
    const std::string text = std::string("牌局 payload \0\x01", 17) + std::string(100, 'q');
    EXPECT_EQ(crypto::decryptAES(crypto::encryptAES(text, "devsocketkey"), "devsocketkey"), text);
    EXPECT_EQ(crypto::decryptAES256(crypto::encryptAES256(text, "k"), "k"), text);
    EXPECT_NE(crypto::encryptAES(text, "devsocketkey"), text);
    // A wrong key may give no result or different bytes; the comparison accepts both.
    EXPECT_NE(crypto::decryptAES(crypto::encryptAES(text, "devsocketkey"), "otherkey0000"), text);
    // XXTEA works on 32-bit words, so the lengths lie below one word, at one, just above it, and
    // at 117, which is 29 words and one byte.
    for (std::size_t n : {1u, 4u, 5u, 117u}) {
        const std::string t = text.substr(0, n);
        EXPECT_EQ(crypto::decryptXXTEA(crypto::encryptXXTEA(t, "key"), "key"), t) << n;
    }
    // Three bytes do not make up a whole word, so this cannot be ciphered data.
    EXPECT_FALSE(crypto::decryptXXTEA("abc", "key"));
    const std::string ex = crypto::encryptXXTEAEx("hello", "key", "SIGN");
    EXPECT_EQ(ex.rfind("SIGN", 0), 0u);
    EXPECT_EQ(crypto::decryptXXTEAEx(ex, "key", "SIGN"), "hello");
    // Text without the sign in front counts as not ciphered and comes back unchanged.
    EXPECT_EQ(crypto::decryptXXTEAEx("plain", "key", "SIGN"), "plain");
}

TEST(CryptoTest, Base64AndMd5MatchKnownValues) {
    EXPECT_EQ(crypto::encodeBase64("foobar"), "Zm9vYmFy");
    // Two bytes fill three characters, and one = pads the group to four.
    EXPECT_EQ(crypto::encodeBase64("fo"), "Zm8=");
    EXPECT_EQ(crypto::decodeBase64("Zm8="), "fo");
    EXPECT_EQ(crypto::decodeBase64("Zm9vYmE="), "fooba");
    // The same text without its padding is refused, not completed.
    EXPECT_FALSE(crypto::decodeBase64("Zm9"));
    EXPECT_EQ(crypto::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(crypto::md5("abc", true).size(), 16u);
    // With true the digest comes as 16 raw bytes, and the first is the 90 that opens the hex form.
    EXPECT_EQ(static_cast<unsigned char>(crypto::md5("abc", true)[0]), 0x90);
    EXPECT_FALSE(crypto::md5file(""));
}

}  // namespace
