#pragma once

#include "core/view/BaseNode.h"

namespace eng {
class Layout;
}

namespace phz {

class PHZCardSetData;

// Another player's hand shown face up, in replays with open hands: one column of small cards
// per hand column, columns side by side from the left.
class HandcardBox : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_game_replaycard";
    static constexpr float kGroupW = 27.f;
    static constexpr float kGroupH = 123.f;
    static constexpr float kCardScale = 0.74f;

    HandcardBox();

    void refreCard(const PHZCardSetData& model);
    // No columns, as a new box shows.
    void clear();
    // The columns drawn, each with its cards from the bottom up.
    const std::vector<eng::Layout*>& groups() const { return groups_; }

private:
    eng::Layout* grid_ = nullptr;
    std::vector<eng::Layout*> groups_;
};

}  // namespace phz
