#pragma once
// A picture shown in part: radial (a pie filled clockwise from twelve o'clock
// around the midpoint, counter-clockwise when reversed) or as a bar growing from
// the midpoint along the axes of the change rate. Percentage 0..100. The picture
// is stretched over the content size, which starts as the picture's size.
// Main thread only.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/ProgressGeometry.h"

namespace eng {

class Director;
class SpriteFrame;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    explicit ProgressTimer(std::shared_ptr<SpriteFrame> frame = nullptr);
    // An empty timer (the sprite loader logs why) when the picture does not load.
    static std::unique_ptr<ProgressTimer> create(Director& director, const std::string& file);
    static std::unique_ptr<ProgressTimer> createWithSpriteFrameName(Director& director, const std::string& name);

    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    void setMidpoint(Vec2 mid) { mid_ = mid; }
    Vec2 getMidpoint() const { return mid_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }

    // The filled shape in node space: a fan (radial) or the two corners (bar).
    std::vector<Vec2> filledShape() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    std::shared_ptr<SpriteFrame> frame_;
    Type type_ = Type::RADIAL;
    float percent_ = 0;
    bool reverse_ = false;
    Vec2 mid_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace eng
