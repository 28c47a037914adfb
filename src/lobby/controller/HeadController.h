#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The built-in heads and the check at the first login of whether the player still has to
// register (no head of its own yet).
// One per director (getInstance), main thread only.
class HeadController : public Service<HeadController> {
public:
    struct HeadConfig {
        int id;
        int sex;
        std::string localUrl;  // the picture among the lobby's textures
        std::string url;       // what the server stores as the player's head
    };

    explicit HeadController(eng::Director& director);

    // The four built-in heads, in their order (two male, two female).
    const std::vector<HeadConfig>& getHeadConfig() const { return HEADCONFIG; }
    // The built-in head of that id, or nullptr.
    const HeadConfig* headOf(int id) const;
    // The picture to draw for a head: a built-in head's own texture (no download), else the
    // head as given.
    std::string pictureOf(const std::string& head) const;
    // True while the current user has no head picture of its own (none, empty or the default
    // head); a user with one is reported to the channel SDK by this check.
    bool checkHeadImg();

private:
    friend class Service<HeadController>;
    // The configuration host is known once the version reply has been read, before the lobby.
    void firstReach();

    std::vector<HeadConfig> HEADCONFIG;
};
