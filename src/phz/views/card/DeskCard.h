#pragma once

#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

namespace phz {

// A small card: desk groups, discards, open hands and the result boxes. Value 0 is the small
// back; the back layer laid over a face (own hidden groups) is a separate state.
class DeskCard : public eng::Node {
public:
    explicit DeskCard(int value, float scale = 1.f);

    // False (logged, picture unchanged) outside 0..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    void showBack();
    // The back at 100 of 255, so the face shows through.
    void showCardABack();
    void reset();
    bool getIsBack() const { return isBack_; }
    const eng::Sprite& backLayer() const { return *back_; }

    // Overlays of the result screens, each added once and found again by its child name:
    // "blueMask" (xing card), "countBg" with "xingCountLab" (xing count), "HuMask" (winning card).
    void addBlueMask();
    // The first call puts the badge on the card's top-left corner; later calls change its number.
    void addBuleTagCount(int count);
    void removeBlueMaskAndTag();
    void addHuMask();
    void removeHuMask();

private:
    eng::Sprite* face_ = nullptr;
    eng::Sprite* back_ = nullptr;
    int cardValue_ = 0;
    bool isBack_ = false;
};

}  // namespace phz
