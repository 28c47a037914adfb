#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class ListView;
}

// A drop-down of texts hanging under an anchor: its box's top-right corner stands 36 points
// right of and 32 below the anchor; it drops in with an elastic scale. Choosing a row calls the
// choice callback with the row's text and closes it; a tap outside its box closes it too.
class ItemDropDownListPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.ItemDropDownListPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_drop_down_list_panel";
    using Callback = std::function<void(const std::string& text)>;

    // `args`: {x, y (the anchor), w, h (the box), list (the texts)}.
    explicit ItemDropDownListPanel(const Json& args);
    static void registerClass();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the choice callback with the text and closes the drop-down.
    void choose(const std::string& text);
    const std::vector<std::string>& getItemList() const { return itemList_; }

protected:
    void onLoad() override;

private:
    void fillList();

    eng::Vec2 pos_;
    eng::Size contentSize_;
    std::vector<std::string> itemList_;
    Callback callback_;
    eng::ListView* list_ = nullptr;
};
