#pragma once

#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

namespace phz {

// The large card: the drawn or played card and the backs of the deal. Value 0 is the large back.
// Its box is the glow's size; the glow is off when the card is built.
class ShowCard : public eng::Node {
public:
    static constexpr const char* FACE = "Card";
    static constexpr const char* LIGHT = "CardLight";
    static constexpr const char* TAG = "spTag";
    static constexpr float kPulse = 0.5f;

    explicit ShowCard(int value, float scale = 1.f);

    // False (logged, picture unchanged) outside 0..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    void setCardScale(float s);
    // The glow shows and pulses without end, in and out over `timeScale` × 0.5 s each; a
    // second call restarts the pulse.
    void turnOnLight(float timeScale = 1.f);
    void turnOffLight();
    // A SHOWCARD_TAG: DA played, MO drawn, anything else no tag.
    void showTag(int tag);

    const eng::Sprite& light() const { return *light_; }
    const eng::Sprite& tag() const { return *tag_; }

private:
    eng::Sprite* face_ = nullptr;
    eng::Sprite* light_ = nullptr;
    eng::Sprite* tag_ = nullptr;
    int cardValue_ = 0;
};

}  // namespace phz
