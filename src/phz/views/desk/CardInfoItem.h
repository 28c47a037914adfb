#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace eng {
class Label;
class Layout;
}  // namespace eng

namespace phz {

class DeskCard;

// One seat's desk area: the groups the player has laid open, the discards and the hu-xi plate.
// New discards and groups stay hidden until the table shows them, when the large card that
// flies to them has arrived. Groups and discards are numbered from 1 in the order added.
class CardInfoItem : public eng::Node {
public:
    // Layout kinds by the seat's side of the table.
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int BOTTOM = 2;
    static constexpr float kWidth = 300.f;
    static constexpr float kHeight = 256.f;
    static constexpr float kCardW = 38.f;
    static constexpr float kCardH = 43.f;
    static constexpr float kGroupH = 176.f;
    static constexpr float kGroupsY = 80.f;
    static constexpr float kPlateY = 64.f;
    static constexpr int kDiscardsPerRow = 6;
    static constexpr float kGroupRaise = 80.f;

    CardInfoItem(int direction, eng::Vec2 anchor);

    void addDiscard(int value);
    eng::Vec2 getDiscardPos() const;
    void showLastDiscard();
    int addCardGroup(const std::vector<int>& values, int showType);
    eng::Vec2 getGroupPos(int index) const;
    void showGroupByIndex(int index);
    void addCardToGroupByIndex(int value, int index, int showType);
    void updateCardsByIdx(const std::vector<int>& values, int index, int showType);
    void addHuMask(int value, int index);
    void updateHuCount(int n);
    void clearOld();
    void clearDeskcard();
    // Theme changes reach every area; the area draws no line of its own.
    void updateLine() {}

    int getDirection() const { return direction_; }
    // True when an area made with these would be laid out as this one is.
    bool isLaidOutFor(int direction, eng::Vec2 anchor) const;
    const std::vector<DeskCard*>& discardNodes() const { return discardNodes_; }
    const std::vector<eng::Layout*>& cardNodes() const { return cardNodes_; }
    // The cards of group `index` from the top (position 1) down; empty for no such group.
    std::vector<DeskCard*> groupCards(int index) const;
    const eng::Layout& discardGrid() const { return *discardGrid_; }
    const eng::Layout& groupGrid() const { return *groupGrid_; }
    const eng::Node& plate() const { return *plate_; }
    const std::string& huText() const;

private:
    // The sides an area is laid out for; any other direction is the own seat's.
    static int sideOf(int direction);
    eng::Layout* group(int index) const;
    void fillGroup(eng::Layout& group, const std::vector<int>& values);
    void applyShowType(eng::Layout& group, int showType);
    void placeDiscards();
    void growDiscards();
    void placePlate();

    int direction_;
    eng::Layout* discardGrid_ = nullptr;
    eng::Layout* groupGrid_ = nullptr;
    eng::Node* plate_ = nullptr;
    eng::Label* huLabel_ = nullptr;
    std::vector<DeskCard*> discardNodes_;
    std::vector<eng::Layout*> cardNodes_;
    // The cards of each group in the order added (bottom up); the groups' children may still
    // hold cards whose removal waits for the end of the frame.
    std::vector<std::vector<DeskCard*>> groupCards_;
};

}  // namespace phz
