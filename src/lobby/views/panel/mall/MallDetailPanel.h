#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/ActionHandle.h"

class MallData;

// What the goods detail panels share: the goods they show (the controller's record, read at
// every redraw, so every limit, discount or record the controller applies shows), the buy
// count, the price block with its badges and buy buttons, the countdown of a running discount
// and the goods' update event. Each panel decides its nodes' look, which lines it shows, how it
// redraws and what an update does. Main thread only.
class MallDetailPanel : public BasePanel {
public:
    struct Look {
        float icon;
        float label;
        float corner;
        int oneStyle;
        int twoStyle;
        const char* actLine;  // the activity line's node
    };

    const MallData* getData() const;
    int getBuyCount() const { return _buyCount; }
    const std::string& getMallIdText() const { return mallId_; }

protected:
    MallDetailPanel(std::string clsName, const Json& args, PanelOptions options, Look look);

    void onLoad() final;
    void onDestroy() override;

    // The node that holds the goods' nodes (the layout, or a column of it).
    virtual eng::Node* body() const { return layout(); }
    // Fills what only this panel shows (its lines and lists), once, at opening.
    virtual void buildInfo(const MallData& goods) = 0;
    // The panel's redraw of its price block (updateBuyCount or updatePrice).
    virtual void redraw() = 0;
    // What the goods' update event does.
    virtual void onUpdate() = 0;
    // After a discount ends: the ordinary limit text where the panel shows a limit line.
    virtual void afterActivity(const MallData&) {}

    // Draws the price block for the buy count and the badges; `setVisibility` shows the one-
    // or two-price row again for the goods' costs now, otherwise the rows keep what opening set.
    void drawPriceBlock(const MallData& goods, bool setVisibility);
    // Moves the shown lines, in order, to the slots from the first; hidden ones stay.
    void packLines(const std::vector<std::pair<const char*, bool>>& lines, const std::vector<float>& slots);
    // The buy count never rises above the goods' maximum; none is left below 1.
    void lowerCountToMax(const MallData& goods);
    // Closes the panel when nothing is left to buy (a maximum of 0, or below once purchases
    // outran a lowered limit), so no count of none or fewer is ordered.
    bool closeWhenSoldOut(const MallData& goods);
    // Closes the panel on the next frame, out of the redraw or listener that decides it.
    void closeSoon();
    // The stock, activity and limit lines (`actLine` the activity's) shown as opening decides:
    // stock while the goods has a stock figure, activity while it runs, limit while limited.
    void showInfoLines(const MallData& goods, const std::vector<float>& slots);
    // An update rewrites the limit line shown at opening and the stock of a goods that has one.
    void rewriteInfoLines(const MallData& goods);

    int _buyCount = 1;

private:
    void bindBuyButtons(const MallData& goods);
    void startCountdown(const MallData& goods);
    void tick();

    std::string mallId_;
    Json serverData_;
    Look look_;
    bool oneShown_ = false, twoShown_ = false;
    bool limitShown_ = false;
    eng::ActionHandle countdown_;
};
