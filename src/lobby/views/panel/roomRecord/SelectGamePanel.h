#pragma once

#include <functional>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

class SelectGameItem;

// The game-filter drop list of the record lists: one row per filter entry, the current one
// highlighted. It reports the choice once, as it closes: the tapped entry, or the entry it was
// opened with when it is closed without a choice (the back key).
class SelectGamePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.roomRecord.SelectGamePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_select_game_panel";
    using Callback = std::function<void(const Json& entry)>;

    // `params`: {pos {x, y} (world), selGame (a filter entry)}, both optional.
    explicit SelectGamePanel(const Json& params);
    static void registerClass();
    static SelectGamePanel* open(const Json& params, Callback callback, bool asyn = true);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Json& getChoice() const { return choice_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void fillList(eng::Node& root);
    void choose(SelectGameItem& row);

    Json pos_;
    Json choice_;
    Callback callback_;
    bool reported_ = false;
    std::vector<eng::NodeRef> rows_;
};
