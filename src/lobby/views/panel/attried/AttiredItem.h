#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/view/BaseNode.h"

class AttiredData;

// One cell of an attire grid: the cosmetic's still picture, the worn badge, the lock while
// it is not owned and the selection frame. Follows its cosmetic's update event. The cell
// finds its record by id each time, so a record the controller replaced is never touched.
class AttiredItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredItem";
    static constexpr const char* HEAD_LAYOUT = "lobby.layout.layout_attried_user_headItem";
    static constexpr const char* DESK_LAYOUT = "lobby.layout.layout_attried_user_deskItem";
    using TapCallback = std::function<void(AttiredItem& cell)>;

    AttiredItem(const AttiredData& data, int position, TapCallback onTap);

    void setSelect(bool selected);
    AttiredData* getData() const;
    int64_t getAttiredId() const { return attiredId_; }
    int getPosition() const { return position_; }
    void updateInfo();
    void updateData(const AttiredData& data, int position);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string tag() const;
    void drawIcon();
    void listen();

    int64_t attiredId_;
    bool desk_;
    int position_;
    TapCallback onTap_;
};
