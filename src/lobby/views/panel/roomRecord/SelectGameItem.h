#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One entry of the game-filter drop list: the entry's name, highlighted when it is the choice.
class SelectGameItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_select_game_item";
    static constexpr float WIDTH = 294.f;
    static constexpr float HEIGHT = 68.f;
    using Callback = std::function<void(SelectGameItem&)>;

    // `entry`: a filter entry {name, games}.
    SelectGameItem(Json entry, Callback callback);

    void select(bool selected);
    bool isSelected() const { return selected_; }
    const Json& getData() const { return data_; }

protected:
    void onLoad() override;

private:
    void refresh();

    Json data_;
    Callback callback_;
    bool selected_ = false;
};
