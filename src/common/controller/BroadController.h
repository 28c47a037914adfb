#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/ActionHandle.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
}
class BroadData;
class BroadNode;

// Chooses what the marquee strip shows: the system broadcasts of the server, due by channel,
// place, dates, daily hours and repeat interval, and the notice of the club play way on view.
// Follows the running scene and the club and room panels to know the place, and looks again
// 30 s after finding nothing due. One per director; a second construction throws "singleton
// mode". Main thread only.
class BroadController : public Service<BroadController> {
public:
    struct SHOW_POS {
        static constexpr int NONE = -1;
        static constexpr int LOBBY = 0;
        static constexpr int ROOM = 1;
        static constexpr int CLUB = 2;
    };
    struct VIEW_TYPE {
        static constexpr const char* SCENE = "scene";
        static constexpr const char* PANEL = "panel";
    };
    struct SceneType {
        int position;
        const char* viewType;
        std::set<std::string> showCls;
    };
    static const std::vector<SceneType>& SCENE_TYPE();

    static constexpr const char* LISTENER_TAG = "BroadController";
    static constexpr float kRecheckDelay = 30.f;
    static constexpr int kClubPriority = 999;

    explicit BroadController(eng::Director& director);
    ~BroadController();
    BroadController(const BroadController&) = delete;
    BroadController& operator=(const BroadController&) = delete;
    // Listens to scene entries and panel openings and closings under LISTENER_TAG; the
    // controller itself is made on the first event.
    static void registerCoreEvents();

    void sendGetBroad();
    void processBroadData(const Json& reply);
    void processClubBroadData(const Json& record);
    void processSceneChange(const Json& data);
    void processPanelLoad(const Json& data);
    void processPanelDestroy(const Json& data);
    void checkShowBroad(bool clearFirst = false);

    void clearBroad();
    void pushToView(const std::vector<std::shared_ptr<BroadData>>& entries);
    void checkClearClub();
    void updateToClubData();

    int getShowPosition() const { return showPosition_; }
    const std::vector<std::shared_ptr<BroadData>>& getSystemEntries() const { return systemEntries_; }
    const std::shared_ptr<BroadData>& getClubEntry() const { return clubEntry_; }
    bool hasPendingRecheck() const { return recheck_.has_value() && recheck_->isActive(); }
    // The strip, or nullptr before it was first needed.
    BroadNode* getBroadNode() const;

    // Whether a `platform` list names the channel: itself, or the families 100 (100 to 199 and
    // the desktop test channel) and 300 (300 to 399).
    static bool matchesChannel(const std::vector<int>& platforms, int channel);

private:
    int positionByScene() const;
    int positionByPanels() const;
    void changePosition(int position);
    void dropClubEntry();
    BroadNode* strip();
    std::vector<std::shared_ptr<BroadData>> dueEntries() const;

    std::vector<std::shared_ptr<BroadData>> systemEntries_;
    std::shared_ptr<BroadData> clubEntry_;
    std::string sceneName_;
    std::set<std::string> openPanels_;
    int showPosition_ = SHOW_POS::LOBBY;
    eng::NodeRef broadNode_;
    std::optional<eng::ActionHandle> recheck_;
};
