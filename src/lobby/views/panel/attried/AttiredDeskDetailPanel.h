#pragma once

#include <cstdint>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class AttiredData;
class AttiredDeskDetailItem;

// The full-screen preview of one table type's cloths: the shown cloth, animated, behind an
// overlay with the strip of cloths along the bottom, arrows to step through them, the action
// buttons and the how-to-get text of a cloth not owned. The overlay can be hidden for an
// undisturbed view; a tap anywhere brings it back.
class AttiredDeskDetailPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredDeskDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_attried_user_desk_detail";
    static constexpr float STRIP_HEIGHT = 210;

    // `args`: {attiredId} of the cloth to start on.
    explicit AttiredDeskDetailPanel(const Json& args);
    static void registerClass();

    int getIndex() const { return index_; }
    int getTotalCount() const { return static_cast<int>(dataList_.size()); }
    AttiredData* getShowData() const;
    const std::vector<AttiredDeskDetailItem*>& getListItems() const { return listItems_; }
    bool isFullScreen() const { return fullScreen_; }
    void selectIndex(int index);

protected:
    void onLoad() override;

private:
    void buildStrip();
    void updateArrows();
    void refreshOverlay();
    void drawBackground();
    void setFullScreen(bool full);

    int64_t showData_;
    int tableType_ = 0;
    std::vector<int64_t> dataList_;
    std::vector<AttiredDeskDetailItem*> listItems_;
    int index_ = 0;
    bool fullScreen_ = false;
};
