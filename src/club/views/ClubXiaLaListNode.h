#pragma once

#include <functional>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class ListView;
}

// A drop-down list hanging below the button that opened it: a dim layer over the whole screen
// that takes every touch, and a frame "bg" whose top centre hangs from the bottom centre of
// `relativeNode`, holding a bouncing list with one row per item (`title` shown). The row at
// `defaultIndex` (from 1) shows its selected state; every row but the last shows its
// separator. A tap on a row calls the listener with the item and the drop-down, which neither
// closes itself nor moves the highlight: the listener decides and removes it. A touch that
// ends outside the frame removes the whole drop-down. Main thread only.
class ClubXiaLaListNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_xia_la_list";
    static constexpr const char* ITEM_LAYOUT_PATH = "club.layout.layout_club_xia_la_list_item";
    static constexpr float ROW_WIDTH = 297;
    static constexpr float ROW_HEIGHT = 60;
    static constexpr uint8_t SHADE_ALPHA = 32;

    using Listener = std::function<void(const Json& item, ClubXiaLaListNode& dropDown)>;
    struct Options {
        Json items = Json::array();
        int defaultIndex = 1;
        Listener listener;
        eng::Node* relativeNode = nullptr;
    };

    explicit ClubXiaLaListNode(Options options);

    eng::Node* frame() const;
    eng::ListView* list() const;
    // The rows in item order.
    std::vector<eng::Node*> rows() const;
    // Whether the row at that position (from 0) shows its selected state, and its separator.
    bool isRowSelected(std::size_t index) const;
    bool isSeparatorShown(std::size_t index) const;

protected:
    void onLoad() override;

private:
    void addRows(const Json& items, int defaultIndex);
    void addShade();
    // Outside the frame: the whole drop-down goes.
    void closeIfOutside(eng::Vec2 world);

    Listener listener_;
    eng::NodeRef relative_;
};
