#pragma once
// A horizontal slider: a bar, an optional progress image over its filled part and
// a thumb with normal, pressed and disabled images. Pressing the bar or the thumb
// moves the thumb there; dragging follows the finger. Percent runs 0..max.
// Main thread only.
#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using EventFn = std::function<void(Slider&, EventType)>;

    Slider();
    Slider(Director& director, const std::string& bar, const std::string& thumb,
           TextureResType type = TextureResType::LOCAL);

    void loadBarTexture(Director& director, const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(Director& director, const std::string& name,
                                TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(Director& director, const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {}, TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool on);
    void setCapInsets(Rect insets);

    void setMaxPercent(int max);
    int getMaxPercent() const { return max_; }
    // Clamped to 0..max; tells no listener.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

    void addEventListener(EventFn fn) { listener_ = std::move(fn); }

    bool hitTest(Vec2 world) const override;
    // The thumb's centre in node space.
    Vec2 thumbPosition() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onAdaptSizeChanged() override;
    void onPressBegan(const Touch& touch) override;
    void onPressMoved(const Touch& touch) override;
    void onReleased() override;

private:
    void followTouch(const Touch& touch);
    void send(EventType type);
    Rect thumbRect() const;

    WidgetImage bar_, progress_, thumb_, thumbPressed_, thumbDisabled_;
    Rect insets_;
    int max_ = 100;
    int percent_ = 0;
    EventFn listener_;
};

}  // namespace eng
