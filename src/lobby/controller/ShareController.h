#pragma once

#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// Every share of the client: the share panel opened for a kind of content, its title, and the
// hand-over to a channel. One per director; main thread only.
class ShareController {
public:
    static constexpr int SHARE_WECHAT = 1;
    static constexpr int SHARE_QQ = 2;
    static constexpr int SHARE_QUILLO = 3;
    static constexpr const char* SHARE_PANEL = "lobby.views.panel.share.SharePanel";

    static ShareController& getInstance();
    explicit ShareController(eng::Director& director);

    void openSharePanel(int shareFuncType, const Json& data);
    static std::string getTitleImgByType(int shareFuncType);
    // Builds the content of that kind for the channel. The content builders and the channel
    // services come with the sharing of records; until then the hand-over is logged only.
    void share(int channel, int shareFuncType, const Json& data);
};
