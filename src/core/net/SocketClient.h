#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"
#include "core/net/NetSocket.h"
#include "core/net/SchemaCodec.h"

// The framed socket transport: every frame is a 2-byte big-endian length and a payload of
// that many bytes, the payload a head of five 2-byte big-endian fields (msgTag, src, dst,
// dstModule, keyAction) and a body of the schema codec, enciphered as a whole when the
// cipher is on. Requests are remembered by session until answered. Main thread only.
class SocketClient {
public:
    struct Head {
        uint16_t msgTag = 0;
        uint16_t src = 0;
        uint16_t dst = 0;
        uint16_t dstModule = 0;
        uint16_t keyAction = 0;
    };
    struct Delivered {
        Head head;
        int action = 0;  // the head's keyAction
        int type = 0;    // the head's src
        std::string proto_name;
        Json result;
    };
    // What the older server and this client agree on.
    struct Settings {
        uint16_t msgTag = 0x5048;  // MSG_HEAD_TAG
        uint16_t src = 1;          // this client's end point
        uint16_t dstModule = 0;    // the default head's destination module
        bool cipher = false;
        std::string key;  // the cipher key (a build setting by default)
    };
    using RecvFunc = std::function<void(const Delivered& message, const std::string& name)>;
    using Func = NetSocket::Func;

    static constexpr std::size_t kHeadSize = 10;
    static constexpr std::size_t kMaxPayload = 0xffff;

    explicit SocketClient(std::string name = "SocketClient", std::string host = {}, int port = -1);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    SchemaCodec& codec() { return codec_; }
    Settings& settings() { return settings_; }

    void connect(const std::string& host, int port);
    // The session number used, or nothing (logged) for a message the codec does not know or
    // a payload too long for a frame.
    std::optional<uint32_t> sendMsg(const std::string& name, const Json& data, uint16_t dst, uint16_t keyAction,
                                    std::optional<uint16_t> dstModule = std::nullopt);
    void close();
    void setRecvFunc(RecvFunc fn) { recvFunc_ = std::move(fn); }
    void setConnectFunc(Func fn);
    void setCloseFunc(Func fn);
    void setConnectFailFunc(Func fn);

    NetSocket* socket() { return socket_.get(); }
    std::size_t pendingSessions() const { return sessions_.size(); }

    // A whole frame for a head and a body: nothing when the payload would not fit.
    std::optional<std::string> frame(const Head& head, std::string_view body) const;
    // Takes every complete frame from the front of the buffer and delivers each; a partial
    // frame stays for the next read.
    void onData(std::string& buffer);

private:
    void deliver(std::string payload);
    void wire();

    std::string name_;
    std::string host_;
    int port_;
    Settings settings_;
    SchemaCodec codec_;
    std::unique_ptr<NetSocket> socket_;
    std::map<uint32_t, std::string> sessions_;
    uint32_t nextSession_ = 0;
    RecvFunc recvFunc_;
    Func connectFunc_, closeFunc_, connectFailFunc_;
};
