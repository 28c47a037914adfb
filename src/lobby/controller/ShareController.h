#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// Every share of the client: the share panel opened for a kind of content, its title, and the
// hand-over to a channel. One per director (getInstance), main thread only.
class ShareController {
public:
    static constexpr int SHARE_WECHAT = 1;
    static constexpr int SHARE_QQ = 2;
    static constexpr int SHARE_QUILLO = 3;
    static constexpr const char* SHARE_PANEL = "lobby.views.panel.share.SharePanel";

    static ShareController& getInstance();
    explicit ShareController(eng::Director& director);

    // A kind that is not a whole number opens the panel for the default kind 1.
    void openSharePanel(const Json& shareFuncType, const Json& data);
    static std::string getTitleImgByType(int shareFuncType);
    // Builds the content of that kind for the channel. The content builders and the channel
    // services come with the sharing of records; until then the hand-over is logged only.
    void share(int channel, int shareFuncType, const Json& data);

    // The calls this controller has taken so far, by operation name.
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
