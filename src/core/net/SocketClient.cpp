/*
 * Sends and receives messages as length-prefixed frames over a NetSocket. Outgoing data passes
 * from sendMsg through the codec and frame to the socket; incoming bytes reach onData, which cuts
 * out frames for deliver to decipher, check and hand to the receive callback. The two directions
 * share sessions_, where sendMsg notes each request's name and deliver takes it out when the
 * response arrives. connect must come before sendMsg, since it creates the socket.
 */
#include "core/net/SocketClient.h"

#include "config/BuildSettings.h"
#include "core/Global.h"
#include "core/net/crypto.h"

namespace {

constexpr const char* kTag = "SocketClient";

// High byte first: 0x5048 goes out as 0x50, 0x48.
void putU16(std::string& out, uint16_t v) {
    out += static_cast<char>(v / 256);
    out += static_cast<char>(v % 256);
}

uint16_t getU16(std::string_view in, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) * 256 + static_cast<unsigned char>(in[at + 1]));
}

}  // namespace

SocketClient::SocketClient(std::string name, std::string host, int port)
    : name_(std::move(name)), host_(std::move(host)), port_(port) {
    settings_.key = BuildSettings::socketCipherKey();
}

SocketClient::~SocketClient() = default;

void SocketClient::connect(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    // The socket is created only here because NetSocket's constructor throws without a server or a
    // port above 0, and this class defaults to port -1.
    if (!socket_) {
        socket_ = std::make_unique<NetSocket>(name_, host_, port_);
        wire();
    } else {
        // NetSocket connects only from the closed state, so the old connection goes first.
        socket_->close();
        socket_->setAddress(host_, port_);
    }
    socket_->connect();
}

// Hands over the callbacks set before the socket existed. The checks matter because NetSocket's
// setters throw for an empty function.
void SocketClient::wire() {
    socket_->setRecvFunc([this](const std::string&, std::string& buffer) { onData(buffer); });
    if (connectFunc_) socket_->setConnectFunc(connectFunc_);
    if (closeFunc_) socket_->setCloseFunc(closeFunc_);
    if (connectFailFunc_) socket_->setConnectFailFunc(connectFailFunc_);
}

void SocketClient::setConnectFunc(Func fn) {
    // Kept here as well, so that wire can pass it on if no socket exists yet.
    connectFunc_ = std::move(fn);
    if (socket_ && connectFunc_) socket_->setConnectFunc(connectFunc_);
}

void SocketClient::setCloseFunc(Func fn) {
    closeFunc_ = std::move(fn);
    if (socket_ && closeFunc_) socket_->setCloseFunc(closeFunc_);
}

void SocketClient::setConnectFailFunc(Func fn) {
    connectFailFunc_ = std::move(fn);
    if (socket_ && connectFailFunc_) socket_->setConnectFailFunc(connectFailFunc_);
}

void SocketClient::close() {
    if (socket_) socket_->close();
}

std::optional<std::string> SocketClient::frame(const Head& head, std::string_view body) const {
    std::string payload;
    putU16(payload, head.msgTag);
    putU16(payload, head.src);
    putU16(payload, head.dst);
    putU16(payload, head.dstModule);
    putU16(payload, head.keyAction);
    payload += body;
    // Enciphering comes before the size check because padding lengthens the payload: 65,520 plain
    // bytes become 65,536, one more than fits.
    if (settings_.cipher) payload = crypto::encryptAES(payload, settings_.key);
    // The length field cannot say more; cutting it would corrupt every later frame.
    if (payload.size() > kMaxPayload) return std::nullopt;
    std::string out;
    putU16(out, static_cast<uint16_t>(payload.size()));
    return out + payload;
}

std::optional<uint32_t> SocketClient::sendMsg(const std::string& name, const Json& data, uint16_t dst,
                                              uint16_t keyAction, std::optional<uint16_t> dstModule) {
    if (!socket_) {
        printLog(kTag, "%s has no socket for %s", name_.c_str(), name.c_str());
        return std::nullopt;
    }
    // The number is taken over only after encoding and framing succeed, so a refused message uses
    // up no session and leaves no pending entry.
    const uint32_t session = nextSession_ + 1;
    auto body = codec_.encode(name, session, data);
    if (!body) {
        printLog(kTag, "no message type for %s", name.c_str());
        return std::nullopt;
    }
    const Head head{settings_.msgTag, settings_.src, dst, dstModule.value_or(settings_.dstModule), keyAction};
    auto whole = frame(head, *body);
    if (!whole) {
        printLog(kTag, "%s is too long for a frame", name.c_str());
        return std::nullopt;
    }
    nextSession_ = session;
    sessions_[session] = name;
    socket_->send(std::move(*whole));
    return session;
}

void SocketClient::onData(std::string& buffer) {
    while (buffer.size() >= 2) {
        const std::size_t length = getU16(buffer, 0);
        // With 00 03 in front, five bytes must be there; until then the buffer is left untouched.
        if (buffer.size() < 2 + length) return;
        std::string payload = buffer.substr(2, length);
        // Removed before delivery, so a frame that deliver drops cannot block those behind it.
        buffer.erase(0, 2 + length);
        deliver(std::move(payload));
    }
}

void SocketClient::deliver(std::string payload) {
    if (settings_.cipher) {
        auto plain = crypto::decryptAES(payload, settings_.key);
        if (!plain) {
            printLog(kTag, "%s dropped a frame that does not decipher", name_.c_str());
            return;
        }
        payload = std::move(*plain);
    }
    // The size test must stand first: getU16 does no bounds check, and the head fields reach up to
    // byte 9.
    if (payload.size() < kHeadSize || getU16(payload, 0) != settings_.msgTag) {
        printLog(kTag, "%s dropped a frame without the head tag", name_.c_str());
        return;
    }
    Delivered msg;
    msg.head = {getU16(payload, 0), getU16(payload, 2), getU16(payload, 4), getU16(payload, 6), getU16(payload, 8)};
    msg.action = msg.head.keyAction;
    msg.type = msg.head.src;
    auto package = codec_.decode(std::string_view(payload).substr(kHeadSize));
    if (!package) {
        printError("%s can't dispatch message keyAction:%d dst:%d src:%d", name_.c_str(), msg.head.keyAction,
                   msg.head.dst, msg.head.src);
        return;
    }
    if (package->type == SchemaCodec::RESPONSE_TYPE) {
        auto it = sessions_.find(package->session);
        if (it == sessions_.end()) {
            printLog(kTag, "%s dropped an answer to unknown session %u", name_.c_str(), package->session);
            return;
        }
        msg.proto_name = it->second;
        // A session is answered once; a second response finds no entry and is dropped above.
        sessions_.erase(it);
    } else {
        msg.proto_name = package->name;
    }
    msg.result = std::move(package->message);
    if (recvFunc_) tryCall(recvFunc_, msg, name_);
}
