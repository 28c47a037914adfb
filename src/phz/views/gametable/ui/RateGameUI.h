#pragma once

#include "phz/views/gametable/ui/PHZModeGameUI.h"

namespace phz {

// The gold-table screen: the gold room's name, its rule button and the match task button.
class RateGameUI : public PHZModeGameUI {
public:
    static constexpr const char* MODULE_PATH = "phz.views.gametable.ui.RateGameUI";
    static constexpr const char* CLS_NAME = "RateGameUI";
    static constexpr const char* TASK_ROOT = "RightTop/TaskRoot";

    RateGameUI();

    void updateRound() override;
    void updateRoomType();

protected:
    void loadMode() override;

private:
    // The path of a node of this screen from the running scene, as the match side finds it.
    std::string pathFromScene(const eng::Node& n) const;
};

}  // namespace phz
