#pragma once

#include <functional>
#include <vector>

#include "core/Json.h"
#include "core/component/CircleItem.h"
#include "engine/core/TimerHandle.h"
#include "engine/draw/ClippingRectangleNode.h"

// A picker wheel: a vertical list clipped to width x height that runs endlessly round its
// data, keeps the entry nearest its middle line as the selection, glides after a drag and
// settles the selection on the middle line. Indices count from 1. While the wheel moves
// no item is created: wrappers leaving one end are rebound and moved to the other.
// Main thread only.
class CircleList : public eng::ClippingRectangleNode {
public:
    using ChangeFunc = std::function<void(const Json& entry, int index)>;

    static constexpr int kShowCount = 5;
    static constexpr float kDragScale = 0.55f;
    static constexpr float kMinMoveInches = 0.04375f;
    static constexpr float kGlideDecay = 0.85f;

    CircleList(float width, float height);

    void setRowGap(float points) { rowGap_ = points; }
    // Empty functions are a std::logic_error.
    void setCreateFunc(CircleItem::CreateFunc fn);
    void setUpdateFunc(CircleItem::UpdateFunc fn);
    void setChangeFunc(ChangeFunc fn);
    // `list` must be an array (std::logic_error "list must a table"); an index outside
    // 1..size selects the first entry.
    void setListData(const Json& list, int selectedIndex = 1);
    // Settles the wheel and gives the selected entry (null when there is none).
    Json getSelData();
    const Json& getItemData() const { return data_; }
    int getSelIndex() const { return selIndex_; }

    // Moves every wrapper by dy and recycles those that left the ring's bounds.
    void moveBy(float dy);
    const std::vector<CircleItem*>& getWrappers() const { return wrappers_; }
    bool isGliding() const { return glideTimer_.isActive(); }

protected:
    void onEnter() override;

private:
    int after(int index) const;
    int before(int index) const;
    const Json& entryAt(int index) const;
    void buildRing();
    void removeWrappers();
    CircleItem& makeWrapper(int index);
    void recycleUpward();
    void recycleDownward();
    void highlight(CircleItem* selection);
    void settle();
    void startGlide();
    void stopGlide();
    void glideStep();
    bool touchInside(eng::Vec2 world) const;
    bool onTouchBegan(eng::Vec2 world);
    void onTouchMoved(eng::Vec2 world);
    void onTouchEnded();
    void onTouchCancelled();
    float inches(float points) const;

    float width_, height_;
    Json data_ = Json::array();
    int selIndex_ = 1;
    float rowGap_ = 10;
    CircleItem::CreateFunc create_;
    CircleItem::UpdateFunc update_;
    ChangeFunc change_;
    std::vector<CircleItem*> wrappers_;
    CircleItem* head_ = nullptr;
    CircleItem* tail_ = nullptr;
    float topBound_ = 0, bottomBound_ = 0;
    eng::Vec2 touchPoint_;
    eng::Vec2 glide_;
    bool moved_ = false, dragging_ = false;
    bool listening_ = false;
    eng::TimerHandle glideTimer_;
};
