#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "match/views/panel/timer/TimerMatchSignUpCostItem.h"

class TimerMatchRoomData;
class TimerMatchSelectSignUpCostPanel;

// The sign-up screen of a timed match: its pictures or the player's history, the start time and
// countdown, the fee choice with its price, and the sign-up (or the grey button that says why
// not) and quit buttons, on the half that fits the player's sign-up state. The room is found
// again in the controller's cache by its run id whenever it is needed. Main thread only.
class TimerSignUpPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerSignUpPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_signup_panel";
    static constexpr const char* QUIT_OK_TEXT = "退赛成功";
    static constexpr const char* SHORT_TEXT = "报名费不足";
    static constexpr const char* STARTED_TEXT = "已开赛";
    static constexpr const char* BEST_TEXT = "最佳战绩：第%s名";
    static constexpr const char* NO_RECORD_TEXT = "报名点亮勋章";

    // {matchRoomId, matchRoomDataId, record}.
    explicit TimerSignUpPanel(const Json& args);
    static void registerClass();

    void initCostBtn();
    void updateCount();
    void checkLimit();
    void updateSelectCost(const TimerFeeChoice& choice);
    void initAdList(const Json& urls);
    void resetPageIndicator(std::size_t pages);
    void updateIndicator(std::size_t current);

    std::optional<TimerFeeChoice> curClickData;
    std::string noPassMessage;
    bool isPass = true;
    TimerMatchSelectSignUpCostPanel* costPanel = nullptr;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    TimerMatchRoomData* room() const;
    void bindButtons();
    void signUp();
    void quit();
    void showHalf(bool signedUp);
    void initHistory(const TimerMatchRoomData& room);
    void startCountdown();
    bool updateCountdown();

    std::string matchRoomDataId_;
    std::string tag_;
};
