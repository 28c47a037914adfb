#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Widget.h"

// One row of the club lobby's floor list, 210 by 100 points: a floor with its number badge and
// name, or the admins' row that adds a floor (no floor, no number, a look that never changes).
// Its origin is its lower-left corner. Main thread only.
class ListButton : public eng::Widget {
public:
    static constexpr float WIDTH = 210;
    static constexpr float HEIGHT = 100;
    static constexpr int NAME_LENGTH = 6;

    // A floor row at position `number` (from 1), built selected.
    ListButton(Json playWay, int number);
    // The add row.
    explicit ListButton(const std::string& text);

    bool isAddRow() const { return addRow_; }
    const Json& playWay() const { return playWay_; }
    std::string playWayId() const;
    bool isSelected() const { return selected_; }
    void selected();
    void unselected();
    void addEventListener(std::function<void(ListButton&)> listener) { listener_ = std::move(listener); }
    void tap();

private:
    void build(const std::string& background);
    void paintLook(bool selected);

    Json playWay_;
    bool addRow_ = false;
    bool selected_ = false;
    std::function<void(ListButton&)> listener_;
    eng::NodeRef bg_;
    eng::NodeRef badge_;
    eng::NodeRef number_;
    eng::NodeRef name_;
};
