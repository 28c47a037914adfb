#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace phz {

class TingCard;

// The own player's ready hand: a row of the cards that would complete it, each with the copies
// still unseen, its hu type and its fan count, and the total of unseen copies beside the row.
// Opened and closed by the ting controller only; a tap outside it closes it.
class PHZTingPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.game.PHZTingPanel";
    static constexpr const char* CLS_NAME = "PHZTingPanel";
    static constexpr float kRaise = 150.f;
    static constexpr float kStartWidth = 55.f;
    static constexpr float kSecondCardWidth = 30.f;
    static constexpr float kCardGap = 30.f;
    static constexpr float kMinWidth = 230.f;

    // `list`: ting entries as the ting controller hands them over ({tingCard, cardCount,
    // huTypeCN, fansuCN}); an entry without a card is skipped.
    explicit PHZTingPanel(Json list);

    // Redraws the row from a list; without a list (not a list) only the row is emptied.
    void updateTing(const Json& list);

    std::vector<TingCard*> cards() const;
    float getPanelWidth() const { return width_; }

protected:
    void onLoad() override;

private:
    Json list_;
    float width_ = 0;
    float baseX_ = 0;
};

}  // namespace phz
