#pragma once

#include <functional>

#include "core/view/BasePanel.h"

namespace eng {
class Director;
}

// The gold lobby's game picker: one button per game the edition offers, in the order PHZ, MJ,
// PDK, in fixed slots. Picking stores the game and runs the callback; every close, picked or
// not, asks the gold lobby to replay its entrance.
class MoreGamePanel : public BasePanel {
public:
    // Makes the director's slot of the picker being opened (the lobby start does).
    static void createSlot(eng::Director& director);
    static constexpr const char* MODULE_PATH = "lobby.views.panel.moreGame.MoreGamePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_more_game_panel";

    explicit MoreGamePanel(std::function<void()> callback);
    static void open(std::function<void()> callback);
    static void registerClass();

    static bool checkGameExist(int gameId);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void enterAnimation();

    std::function<void()> callback_;
};
