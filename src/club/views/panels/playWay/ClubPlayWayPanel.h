#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class Club;
namespace eng {
class EditBox;
class ListView;
}  // namespace eng

// The settings of one floor, for the club's admins: its name and notice, whether the notice
// goes to every floor, deleting the floor, and its rule sets (delete, modify, add). The edits
// live in `state` until Save; the records change only when the server accepts. Rule sets are
// read from the live club, so that the rows follow what the club holds now; the list is
// rebuilt whole on each change of the shown floor. A drop-down switches to another floor by
// opening a new screen for it. One at a time; main thread only.
class ClubPlayWayPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubPlayWayPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_play_way";
    static constexpr const char* SYNC_ON = "club/common/A/16.png";
    static constexpr const char* SYNC_OFF = "club/common/A/15.png";
    static constexpr int NAME_LENGTH = 20;
    static constexpr int NOTICE_LENGTH = 64;
    static constexpr float LIST_MARGIN_Y = 10;
    static constexpr float ROW_GAP = 4;
    static constexpr float TOP_BAR_DROP = 40;

    explicit ClubPlayWayPanel(const Json& params);
    static void registerClass();

    // The given fields copied into `state`; the sync button follows a known `syncNotice`.
    void setState(const Json& fields);
    const Json& state() const { return state_; }
    const Json& playWay() const { return playWay_; }
    const Json& customConfigs() const { return customConfigs_; }

    void save();
    void askDeletePlayWay();
    void openPlayWayList();
    void reloadList();

    eng::EditBox* editBoxName() const;
    eng::EditBox* editBoxNotice() const;
    eng::ListView* listView() const;
    eng::Node* part(const char* route) const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::shared_ptr<Club> liveClub() const;
    Json clubId() const;
    Json playWayId() const;
    // Whether the event names the shown floor of the shown club; takes its club then.
    bool takeEvent(const Json& event);
    void onRuleSetsChanged(const Json& event);
    void onPlayWayUpdated(const Json& event);
    void readCustomConfigs();
    void showPlayWayName();
    void bindEditBoxes();
    void bindButtons();
    void showRowsInView();
    void deleteCustomConfig(const Json& customConfig);
    void editCustomConfig(const Json& customConfig);

    Json club_;
    Json playWay_;
    Json customConfigs_;
    Json state_ = Json::object();
};
