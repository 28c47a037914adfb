#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace eng {
class ListView;
}

// A tile of the month-card choosers: its layout at the size of the layout's root, with a
// selection frame (`node.frame`) that starts hidden. Main thread only.
class ClubMonthCardTile : public BaseNode {
public:
    ClubMonthCardTile(std::string clsName, const std::string& layoutPath, float width, float height);

    void select();
    void unselect();
    bool isSelected() const;

    // Puts the tiles into the horizontal list with the gap between them; a tap on one
    // (which leaves the list free to scroll) selects it alone and is reported.
    static void fill(eng::ListView& list, std::vector<std::unique_ptr<ClubMonthCardTile>> tiles, float gap,
                     std::function<void(ClubMonthCardTile&)> onSelect);

protected:
    void setText(const char* route, const std::string& text);
};
