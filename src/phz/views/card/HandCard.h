#pragma once

#include <functional>
#include <optional>

#include "engine/core/Node.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

namespace phz {

// One card of the own hand, and the copy that follows the finger while a card is dragged.
// The face's centre lies on the middle of the card's box's bottom edge, so the hand's hit
// test and the drag offset rest on the box. Main thread only.
class HandCard : public eng::Node {
public:
    static constexpr const char* TAG = "CardFactory";
    static constexpr const char* FACE = "Handcard";
    static constexpr const char* PLATE = "Toybg";
    static constexpr const char* TING_TAG = "tag";
    static constexpr const char* HU_MASK = "humask";
    static constexpr uint8_t kTranslucent = 100;

    // Where the hand view keeps the card: view column, row from the top, and whether an
    // animation that ends removes it.
    struct Slot {
        int group = 0;
        int index = 0;
        bool needRemove = false;
    };

    // No value (or 0) leaves the face blank until a value is set; the callback runs each time the
    // card enters the screen.
    explicit HandCard(std::optional<int> value = std::nullopt, std::function<void()> callback = {});

    // False (logged, face unchanged) for a value outside 1..20.
    bool setCardVal(std::optional<int> value);
    int getCardVal() const { return cardValue_; }
    void setTingTag(int status);
    int getTingTag() const { return tingTag_; }
    void setHuMask(bool on);
    void setGray();
    void resetGray();
    bool isGray() const;
    void showTranslucent();
    void resetTranslucent();
    // The particle under the card being dragged, made on first use.
    void showSkirt();
    void hideSkirt();
    const eng::ParticleSystem* skirt() const { return skirt_; }
    void lock() { isLock_ = true; }
    void unLock() { isLock_ = false; }
    bool getIsLock() const { return isLock_; }
    // A reused card as good as new.
    void reset();

    Slot& slot() { return slot_; }
    const Slot& slot() const { return slot_; }
    eng::Sprite& face() { return *face_; }
    const eng::Sprite& face() const { return *face_; }

protected:
    void onEnter() override;

private:
    void drawValue();
    void resetBox(float lower);

    eng::Sprite* face_ = nullptr;
    eng::Sprite* plate_ = nullptr;
    eng::Sprite* tag_ = nullptr;
    eng::Sprite* huMask_ = nullptr;
    eng::ParticleSystem* skirt_ = nullptr;
    int cardValue_ = 0;
    // The value whose picture the face holds: a card put back from the pool, re-dealt or
    // re-laid with the same value keeps its picture instead of looking it up again.
    int drawnValue_ = 0;
    int tingTag_ = -1;
    bool isLock_ = false;
    Slot slot_;
    std::function<void()> callback_;
};

}  // namespace phz
