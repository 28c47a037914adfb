#pragma once

#include <string>

#include "engine/core/Node.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace phz {

// One tile of the ready-hand panel: the hand face of a card that would complete the hand, the
// copies of it still to come, the hu type and the fan text. Its box is the face's size.
class TingCard : public eng::Node {
public:
    static constexpr const char* ROOT = "TingRoot";
    static constexpr const char* CARD_ROOT = "CardRoot";
    static constexpr const char* COUNT = "Count";
    static constexpr const char* HU_TYPE_BG = "HuTypeBg";
    static constexpr const char* HU_TYPE = "HuType";
    static constexpr const char* HUXI = "Huxi";
    static constexpr const char* PLATE = "Toybg";
    static constexpr float kWidth = 90.f;
    static constexpr float kHeight = 140.f;

    TingCard(int value, int count);

    // False (logged, face unchanged) for a value outside 1..20.
    bool setCardVal(int value);
    int getCardVal() const { return cardValue_; }
    void setCardCount(int n = 0);
    void setHuType(const std::string& text);
    void setHuxi(const std::string& text = {});
    void setGray();
    void resetGray();
    bool isGray() const;

    const eng::Node& root() const { return *root_; }
    const eng::Sprite* face() const { return face_; }

private:
    eng::Label& addLabel(eng::Node& parent, const char* name, int size, eng::Vec2 at);

    eng::Node* root_ = nullptr;
    eng::Node* cardRoot_ = nullptr;
    eng::Sprite* face_ = nullptr;
    eng::Label* count_ = nullptr;
    eng::Node* huTypeBg_ = nullptr;
    eng::Label* huType_ = nullptr;
    eng::Label* huxi_ = nullptr;
    int cardValue_ = 0;
};

}  // namespace phz
