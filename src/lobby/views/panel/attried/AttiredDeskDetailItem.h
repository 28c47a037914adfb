#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/view/BaseNode.h"

class AttiredData;

// One cloth of the preview strip: the cloth, its name, the worn badge, the lock while not owned
// and the time left while owned. Every refresh (on load and on its cloth's update event)
// tells the preview panel, which refreshes its overlay.
class AttiredDeskDetailItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredDeskDetailItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_attired_user_desk_detailItem";
    static constexpr float WIDTH = 370;
    static constexpr float HEIGHT = 200;
    using UpdateCallback = std::function<void(AttiredDeskDetailItem& target)>;

    AttiredDeskDetailItem(const AttiredData& data, int position, UpdateCallback onUpdate);

    void setSelect(bool selected);
    AttiredData* getData() const;
    int64_t getAttiredId() const { return attiredId_; }
    int getPosition() const { return position_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string tag() const;
    void refresh();

    int64_t attiredId_;
    int position_;
    UpdateCallback onUpdate_;
};
