#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"
#include "match/controller/TimerPanelUpdates.h"

class TimerMatchProgressNode;

// The between-rounds result screen of a timed match: the state animation, the progress along the
// rounds (a window of at most five) and the promotion or revival view. The controller hands it
// each newer result state. The back key is off while it is open.
class TimerMatchResultPanel : public BasePanel, public TimerPanelUpdates {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.timer.TimerMatchResultPanel";
    static constexpr const char* LAYOUT = "layout_timerMatch_result_panel";
    static constexpr int WINDOW = 5;

    explicit TimerMatchResultPanel(const Json& state);
    ~TimerMatchResultPanel() override;
    static void registerClass();

    void updateAll(const Json& state) override;
    // The first round shown of `rounds` when the current one is `round`.
    static int windowStart(int rounds, int round);
    // The horizontal places of the round and trailing markers for that many rounds shown.
    static std::pair<float, float> placeOf(int shown, int i);
    // The art family of a game key: "mj", "phz" or "pdk".
    static std::string artFamily(const std::string& gameKey);
    // The fill bar's width when no marker carries the arrow: the last width of any result screen.
    static float lastBarWidth();
    const Json& getState() const { return state_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void fetchArt();
    void playState();
    void updateProgress();
    void updateView();

    Json state_;
    bool loaded_ = false;
    std::vector<eng::NodeRef> markers_;
    eng::NodeRef promoto_, revive_;
};
