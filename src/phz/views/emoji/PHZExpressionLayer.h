#pragma once

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace eng {
class SkeletonAnimation;
}

namespace phz {

// The emoji layer: thrown emoji fly from one seat to another and land there, self emotes play
// over the sender's seat. Every expression builds its own animations and removes them when it
// is done, so several can play at once. The layer stands at the screen centre.
class PHZExpressionLayer : public eng::Node {
public:
    static constexpr float kStartDelay = 0.01f;
    static constexpr float kMargin = 66.f;
    static constexpr float kWideMargin = 104.f;
    static constexpr float kSelfShift = 130.f;
    static constexpr float kWideAspect = 1.95f;
    // Longer than the longest expression (ten loops of the happy emote).
    static constexpr float kMaxLife = 20.f;

    // `playerCount`: the table's seats, read from the game record when none is given.
    explicit PHZExpressionLayer(std::optional<int> playerCount = std::nullopt);

    void playExpression(int expression, int senderViewId, int receiverViewId);

    // Where thrown emoji start and land, and where self emotes play; none for a view id the
    // table does not have.
    std::optional<eng::Vec2> thrownPos(int viewId) const;
    std::optional<eng::Vec2> selfPos(int viewId) const;

private:
    struct Edges {
        float l = 0, r = 0, t = 0, b = 0;
    };
    void play(int expression, eng::Vec2 from, eng::Vec2 to, bool left);
    void playSelf(int expression, eng::Vec2 at);
    eng::SkeletonAnimation* piece(bool self, eng::Vec2 at, const std::string& animation, bool visible);
    void bomb(eng::Vec2 from, eng::Vec2 to, bool left);
    void hammer(eng::Vec2 from, eng::Vec2 to, bool left);
    void kiss(eng::Vec2 from, eng::Vec2 to, bool left);
    void flowers(eng::Vec2 from, eng::Vec2 to, bool left);

    int playerCount_ = 0;
    float margin_ = kMargin;
    Edges edges_;
};

}  // namespace phz
