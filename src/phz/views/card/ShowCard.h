#pragma once

#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

namespace phz {

// The large card: the drawn or played card and the backs of the deal. Value 0 is the large back.
class ShowCard : public eng::Node {
public:
    explicit ShowCard(int value, float scale = 1.f);

    // False (logged, picture unchanged) outside 0..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    void setCardScale(float s);

private:
    eng::Sprite* face_ = nullptr;
    int cardValue_ = 0;
};

}  // namespace phz
