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
    static constexpr const char* BLUE_MASK = "blueMask";
    static constexpr const char* COUNT_BG = "countBg";
    static constexpr const char* COUNT_LAB = "xingCountLab";
    static constexpr const char* HU_MASK = "HuMask";
    static constexpr int kBadgeFontSize = 18;

    explicit DeskCard(int value, float scale = 1.f);

    // False (logged, picture unchanged) outside 0..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    void showBack();
    // The back at 100 of 255, so the face shows through.
    void showCardABack();
    void reset();
    bool getIsBack() const { return isBack_; }
    // The xing mark: a blue mask over the card and a badge with the count on its top-left
    // corner. Each is added once; a later count only changes the text.
    void addBlueMask();
    void addBuleTagCount(int n);
    void removeBlueMaskAndTag();
    // The hu mask over the card with the hu tag on the mask's top-left corner, once.
    void addHuMask();
    void removeHuMask();
    const eng::Sprite& backLayer() const { return *back_; }

private:
    // A picture laid over the whole card, under `name`.
    eng::Sprite& addCover(const char* key, const char* name, int z);
    void removeCover(const char* name);

    eng::Sprite* face_ = nullptr;
    eng::Sprite* back_ = nullptr;
    int cardValue_ = 0;
    bool isBack_ = false;
};

}  // namespace phz
