#pragma once

#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

namespace phz {

// One card of the chi chooser. Value 0 (or none) shows the face of value 1. Its box is the
// face's width by its height less 6, both times the scale.
class EatCard : public eng::Node {
public:
    static constexpr const char* NOT_EDGE_MASK = "self._maskNotEdge";

    explicit EatCard(int value, float scale = 1.f);

    // False (logged, face unchanged) outside 0..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    // The mask over the key card of a chooser column, 3 points above the centre, once.
    void addNotEdgeMask();
    void removeNotEdgeMask();

    const eng::Sprite& face() const { return *face_; }

private:
    eng::Sprite* face_ = nullptr;
    int cardValue_ = 1;
};

}  // namespace phz
