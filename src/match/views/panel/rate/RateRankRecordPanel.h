#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

class AsynListView;

// The history of past board places, newest as the server sends them; an empty history (also a
// failed reply) shows its empty text. Main thread only.
class RateRankRecordPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateRankRecordPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_rankRecord_panel";
    static constexpr float LIST_WIDTH = 1150;
    static constexpr float LIST_HEIGHT = 496;

    // {historys: the reply's entries}.
    explicit RateRankRecordPanel(const Json& args);
    static void registerClass();
    AsynListView* getList() const { return list_; }

protected:
    void onLoad() override;

private:
    Json historys_;
    AsynListView* list_ = nullptr;
};
