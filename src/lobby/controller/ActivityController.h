#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/ActivityData.h"

namespace eng {
class Director;
}

// The server's activities for this game: when to fetch them, when to open the activity panel
// or queue the full-screen pop-ups after login, and whether the lobby's activity button carries
// its red dot (some tab activity never looked at on this device).
// One per director (getInstance), main thread only.
class ActivityController : public Service<ActivityController> {
public:
    static constexpr const char* TAG = "ActivityController";
    static constexpr const char* PANEL = "lobby.views.panel.activity.ActivityPanel";
    static constexpr const char* FULL_SCENE_PANEL = "lobby.views.panel.activity.FullSceneActivityPanel";
    static constexpr const char* PANEL_INDEX = "ActivityPanel";
    static constexpr const char* FULL_SCENE_INDEX = "FullSceneActivityPanel";
    static constexpr int STAT_SHOWN = 1;
    static constexpr int STAT_TAPPED = 2;
    struct ActivityType {
        static constexpr int POPWINDOW = 1;
        static constexpr int PANEL = 2;
    };

    explicit ActivityController(eng::Director& director);
    static void registerListeners();

    void openActivityPanel();
    // The login-time fetch: its reply queues the full-screen pop-ups and maybe the panel.
    void checkLoginOpenView();
    void checkActBtnRedStatus() const;
    void processActivityList(const Json& reply);
    void processNextDay();

    void sendActivityList();
    void checkOpenView();
    void updateActivityList();
    void checkFullScenePop();

    const std::vector<std::shared_ptr<ActivityData>>& getActivityList() const { return activityList; }
    std::vector<std::shared_ptr<ActivityData>> getNormalActivityList() const;
    std::vector<std::shared_ptr<ActivityData>> getFullSceneActivityList() const;
    static const char* getKeyActivityID() { return "LOBBY_KEY_ACTIVITY_ID_"; }

    // Seen-marks: an activity without an id has none and counts as seen, so it never lights
    // the dot.
    static bool isSeen(const ActivityData& activity);
    static void markSeen(const ActivityData& activity);
    // Reports a full-screen pop-up shown (STAT_SHOWN) or its picture tapped (STAT_TAPPED).
    static void sendButtonStat(int action, const ActivityData& activity);

    bool isListReady() const { return listReady; }

private:
    std::vector<std::shared_ptr<ActivityData>> byConfType(int type) const;

    std::vector<std::shared_ptr<ActivityData>> activityList;
    bool listReady = false;
    bool openPending = false;
    bool loginPending = false;
};
