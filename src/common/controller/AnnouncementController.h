#pragma once

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
}
class AnnouncementPanel;

// Puts the server's announcement in front of the player: asks for the current notices once per
// start, when the stream first connects, shows the newest one meant for this game and channel
// that is valid now, and replaces it by any valid notice the server pushes. At most one is on
// screen, on the scene manager's announcement layer. One per director; a second construction
// throws. Main thread only.
class AnnouncementController : public Service<AnnouncementController> {
public:
    static constexpr const char* SINGLETON_ERROR = "AnnouncementController是个单例类，请用.getInstance()";

    explicit AnnouncementController(eng::Director& director);
    AnnouncementController(const AnnouncementController&) = delete;
    AnnouncementController& operator=(const AnnouncementController&) = delete;

    // Sends `player_getNotice` unless it was asked since the last exit or restart.
    void tryGetNoticeAfterLogin();
    void resetLoginRaiseMark() { loginRaised_ = false; }
    bool isLoginRaised() const { return loginRaised_; }

    // The reply {noticeList: [...]}: shows the valid notice with the latest start, the first
    // of equal starts.
    void processGetNotices(const Json& reply);
    // One pushed notice record: shown when valid.
    void processPushNotice(const Json& record);
    // Replaces the view on screen by one for `record`.
    void applyNewAnnouncement(const Json& record);

    // The view on screen, or nullptr once it was closed or replaced.
    AnnouncementPanel* getCurrentPanel() const;

private:
    eng::NodeRef currentAnnouncementPanel_;
    bool hasRemembered_ = false;
    bool loginRaised_ = false;
};
