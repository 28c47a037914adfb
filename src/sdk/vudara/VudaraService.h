#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "sdk/vudara/VudaraMsgConfig.h"

namespace eng {
class Director;
}
class NativeBridge;
class NativeSide;

// The native shell's own service: hot updates, package downloads and a string cache that
// survives restarts. Messages go out as JSON texts through the shell's reflection call
// "VudaraService.pushMessage"; the shell's messages come in through onServiceCallback and go
// to every listener in the order they were added. Game ids always travel as text. Without a
// reflection call (the desktop build) nothing is sent and nothing arrives.
// One per director; main thread only.
class VudaraService : public Service<VudaraService> {
public:
    using MSG = VudaraMsgConfig;
    static constexpr const char* LOBBYID = "9999";
    static constexpr const char* CALLBACK_NAME = "__VUDARA_SERVICE_CALLBACK";
    static constexpr const char* PUSH_NAME = "VudaraService.pushMessage";
    static constexpr const char* REGISTER_NAME = "VudaraService.registerScriptHandler";

    // A listener is compared by identity: the same listener may stand twice, and removing it
    // removes its first occurrence.
    using Listener = std::shared_ptr<const std::function<void(const Json& message)>>;
    static Listener makeListener(std::function<void(const Json& message)> fn);

    explicit VudaraService(eng::Director& director);
    ~VudaraService();

    void getGameInfo();
    void setGameInfo(const Json& games);
    void enterGame(const Json& gameId);
    void getInstallGame();
    void enterEngine(const Json& game);
    void delGame(const Json& gameId);
    void enterLobby();
    void requestUpdate(const Json& gameId, const Json& dir, const std::string& localFile, const std::string& dstFile,
                       const std::string& url, const std::string& packageFile, const Json& maskPath);
    void resetUpdate(const Json& gameId);
    void requestDownload(const Json& gameId);
    void requestLoginInfo();
    // `file` is {url, fileName}.
    void requestDownloadFile(const Json& file);
    // Sends the record unchanged (game ids as the caller gave them).
    void pushMessage(const Json& record);

    void addCallBack(Listener listener);
    void removeCallback(const Listener& listener);

    // The shell's pretty print of a JSON text; the text itself without a reflection call.
    std::string formatJson(const std::string& text);

    // The entry point the shell calls with each message.
    void onServiceCallback(std::string_view text);

private:
    static void registerWith(NativeSide& side);
    void send(int msgType, Json fields = Json::object());
    bool isListed(const Listener& listener) const;

    NativeBridge& bridge_;
    uint64_t sideListener_ = 0;

    std::vector<Listener> listeners_;
};
