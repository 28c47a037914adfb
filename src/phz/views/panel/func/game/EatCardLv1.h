#pragma once

#include <functional>
#include <vector>

#include "core/view/BasePanel.h"
#include "engine/core/ActionHandle.h"
#include "phz/rules/model/EatCardSearch.h"

namespace phz {

// The chi chooser: the ways to eat the offered card, level by level. A triple that leaves a
// copy of the offered value in the hand must be followed by another (the give-down), so picking
// it opens the next level; picking a triple that needs nothing more reports the cards of every
// triple picked on the way. The triples picked so far stand left of the level as the chain;
// tapping one, or tapping outside, goes back a level. Every level drawn is kept on a stack, so
// going back redraws the level under it.
//
// Reports: SELECT with the cards (three per triple, the offered card first, top level first),
// or CLOSE from the close button, from going back past the first level and from the sixth
// quick tap outside. Closed by the panel manager (the choice bar hiding) it reports nothing.
class EatCardLv1 : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.game.EatCardLv1";
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_game_eatcard";
    static constexpr const char* CLS_NAME = "EatCardLv1";
    static constexpr int CLOSE = 0;
    static constexpr int SELECT = 1;
    static constexpr int kTapsToClose = 5;  // more quick taps outside than this close the chooser
    static constexpr float kTapReset = 3.f;
    static constexpr int kMaxBackSteps = 100;
    static constexpr float kMinWidth = 600.f;
    static constexpr float kColumnRoom = 50.f;    // beside a card in its column
    static constexpr float kChainRoom = 50.f;     // after the chain, for the level label
    static constexpr float kOptionsRoom = 100.f;  // after the options
    static constexpr float kRowInset = 30.f;      // from the left end piece to the first column
    static constexpr const char* ROW = "EatCardNode";
    // (event, the chosen cards)
    using Listener = std::function<void(int event, const std::vector<int>& cards)>;

    struct Level {
        std::vector<EatOption> eat;
        std::vector<EatOption> select;
    };

    EatCardLv1();

    void init(std::vector<EatOption> options, int card, Listener listener);
    // Picks option `i` of the level on screen, as a tap on its column does.
    void choose(std::size_t i);
    // A tap on a column of the chain.
    void backFromChain();
    // A tap that ends outside the chooser.
    void tapOutside();
    void closeByButton();

    const std::vector<EatOption>& levelShown() const;
    const std::vector<EatOption>& chain() const { return selectTmp_; }
    std::size_t stackDepth() const { return selectStack_.size(); }
    int getCard() const { return card_; }
    int tapCount() const { return clickBackCount_; }
    // The column nodes of the row on screen: the chain's, then the level's options.
    eng::Node* chainColumn(std::size_t i) const;
    eng::Node* optionColumn(std::size_t i) const;

protected:
    void onLoad() override;

private:
    void drawLevel(const std::vector<EatOption>& options, const std::vector<EatOption>& chain);
    // Takes the level on screen and the one under it off the stack and draws that one again;
    // false when nothing was under it.
    bool removeLevel();
    eng::Node& addColumn(eng::Node& row, const EatOption& option, float& x, const std::string& name);
    void addLevelLabel(eng::Node& row, float& x);
    void layoutRow(float rowWidth);
    void makeOutsideCatcher();
    bool isInside(float x, float y) const;
    void finish(int event, const std::vector<int>& cards);
    static void clickSound();

    std::vector<EatOption> options_;
    std::vector<EatOption> selectTmp_;
    std::vector<Level> selectStack_;
    int card_ = 0;
    Listener listener_;
    int clickBackCount_ = 0;
    eng::ActionHandle schClickBack_;
    bool closed_ = false;
};

}  // namespace phz
