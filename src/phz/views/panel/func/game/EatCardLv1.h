#pragma once

#include <functional>
#include <vector>

#include "core/view/BasePanel.h"
#include "phz/model/EatCardSearch.h"

namespace phz {

// The chi chooser: the options of eating the offered card, level by level. Choosing a leaf
// reports the cards of every option chosen along the path; the close button reports a close.
// Closing it through the panel manager reports nothing.
class EatCardLv1 : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.game.EatCardLv1";
    static constexpr int CLOSE = 0;
    static constexpr int SELECT = 1;
    // (event, the chosen cards: three per option, top level first)
    using Listener = std::function<void(int event, const std::vector<int>& cards)>;

    EatCardLv1();

    void init(std::vector<EatOption> options, int card, Listener listener);
    // Chooses option `i` of the level shown; a leaf ends the choice.
    void choose(std::size_t i);
    void closeByButton();

    const std::vector<EatOption>& levelShown() const;
    int getCard() const { return card_; }

private:
    void finish(int event, const std::vector<int>& cards);

    std::vector<EatOption> options_;
    std::vector<const EatOption*> path_;
    int card_ = 0;
    Listener listener_;
};

}  // namespace phz
