#pragma once

#include <functional>
#include <string>
#include <vector>

// One channel of the app shell's gRPC client service: a server address with its calls.
// Every callback runs on the main thread, posted there by the implementation; none runs
// after the service is destroyed. All methods are main-thread only.
class GrpcService {
public:
    // Channel states as the delegate reports them.
    enum State { IDLE = 0, CONNECTTING = 1, CONNECT = 2, TRANSIENT_FAILURE = 3, SHUTDOWN = 4, CHANNEL_ERROR = 5 };
    // Call types: 0 a unary call, 3 a bidirectional stream.
    static constexpr int CALL_UNARY = 0;
    static constexpr int CALL_BIDI_STREAM = 3;
    // Stream callback codes: a frame arrived (bytes); the call ended (the server finished it
    // or cancelled it; bytes is the status text). Any other code is the gRPC status the call
    // failed with, bytes its message.
    static constexpr int CODE_FRAME = 0;
    static constexpr int CODE_STREAM_CLOSED = 1;

    using StateDelegate = std::function<void(int state)>;
    using StreamCallback = std::function<void(int code, const std::string& bytes, const std::string& method)>;

    virtual ~GrpcService() = default;

    virtual void setStateDelegate(StateDelegate delegate) = 0;
    // The most incoming frames handed to the main thread in one batch.
    virtual void setProcessCount(int count) = 0;
    // Opens a call of `type` on `method` with the metadata pairs; `initialData` (when not
    // empty) is its first frame. False when the call cannot be opened (a call on the method
    // exists, an unsupported type, metadata that is not legal on the wire).
    virtual bool openCall(const std::string& method, const std::string& initialData, int type, StreamCallback callback,
                          const std::vector<std::string>& keys, const std::vector<std::string>& values) = 0;
    // Queues bytes on the method's call; false when there is no open call.
    virtual bool send(const std::string& method, const std::string& bytes) = 0;
    // Ends the method's call; its callback is not called again.
    virtual void removeCall(const std::string& method) = 0;
    virtual bool hasCall(const std::string& method) const = 0;
    // Metadata for the next opening of the method's call.
    virtual void updateCallMetadata(const std::string& method, const std::vector<std::string>& keys,
                                    const std::vector<std::string>& values) = 0;
};
