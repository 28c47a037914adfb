#pragma once

#include "core/view/BaseNode.h"
#include "engine/core/TimerHandle.h"

namespace phz {

// The bottom bar: the time of day, and at gold tables the own gold. It follows the table theme.
// The bar stands at the screen centre.
class PHZBottomBox : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_game_bottombox";
    static constexpr const char* EVENT_TAG = "PHZBottomBox";
    static constexpr float kClockInterval = 10.f;

    PHZBottomBox();

    void updateTime();
    void updateCoin();
    void updateBg();

    std::string timeText() const;
    std::string coinText() const;
    bool coinShown() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    eng::TimerHandle clock_;
};

}  // namespace phz
