#pragma once

#include <string>

#include "core/view/BaseNode.h"

class ItemDropDownListPanel;

namespace eng {
class Label;
}

// One row of the drop-down (208 by 51 points): its text in the style of the layout's sample
// label, which the row replaces by its own. Tapping the text chooses it.
class ItemDropDownListItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.ItemDropDownListItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_drop_down_item";
    static constexpr float WIDTH = 208;
    static constexpr float HEIGHT = 51;

    ItemDropDownListItem(ItemDropDownListPanel& parent, std::string data);
    // Refills the row with the text; `index` counts from 1.
    void updateData(const std::string& text, int index);
    const std::string& getData() const { return data_; }

private:
    void makeLabel();

    ItemDropDownListPanel* parent_;
    std::string data_;
    eng::Label* phoneLabel_ = nullptr;
};
