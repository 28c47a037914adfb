#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "core/Json.h"

namespace eng {
class ListView;
class Node;
}  // namespace eng

// A column of selectable tabs in a list view, one row per item {title, value}, built from the
// tab row layout ("select", "unselect" and a hidden red dot "hint"). The row whose `value`
// equals the default value starts selected (the first row without a default; none when the
// default matches no row), without calling the listener. A tap on another row selects it and
// calls the listener with its item; a tap on the selected row does nothing. Rows tap through
// the list-friendly recogniser, so the list still scrolls. The state lives with the rows'
// touch listeners and ends with them. Main thread only.
class ClubListTabComponent {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_list_tab_item";
    using Listener = std::function<void(const Json& item)>;

    ClubListTabComponent(eng::ListView& list, Json items, Listener listener,
                         std::optional<Json> defaultValue = std::nullopt);
    void start();
    static void run(eng::ListView& list, Json items, Listener listener,
                    std::optional<Json> defaultValue = std::nullopt);

    // The red dot of the tab at that position (from 0), for callers that show pending work.
    static eng::Node* hintOf(const eng::ListView& list, std::size_t index);
    // Whether the tab at that position shows its selected state.
    static bool isSelected(const eng::ListView& list, std::size_t index);

private:
    eng::ListView& list_;
    Json items_;
    Listener listener_;
    std::optional<Json> defaultValue_;
};
