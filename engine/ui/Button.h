#pragma once
// A button of three images (normal, pressed, disabled), each by name and texture
// kind. Nine-slice when enabled with cap insets (pixels from the image's top-left).
// While pressed it shows the pressed image (the normal one when it has none),
// zoomed by 1 + zoom scale while the pressed action is enabled; without a disabled
// image a disabled button shows the normal one. Its size follows the normal image until it is given a size,
// which it then keeps. Clicks come through addClickEventListener.
// Main thread only.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class Director;

class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;

    Button();
    // Empty names load nothing.
    Button(Director& director, const std::string& normal, const std::string& pressed = {},
           const std::string& disabled = {}, TextureResType type = TextureResType::LOCAL);

    void loadTextures(Director& director, const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(Director& director, const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(Director& director, const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(Director& director, const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool hasPressedImage() const { return !pressed_.empty(); }
    bool hasDisabledImage() const { return !disabled_.empty(); }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(Rect insets);
    Rect getCapInsets() const { return insets_; }

    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    void setPressedActionEnabled(bool on) { pressedAction_ = on; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    // A colour multiplied into the shown image while pressed (white: none).
    void setPressedTint(Color3B tint) { pressedTint_ = tint; }
    Color3B getPressedTint() const { return pressedTint_; }

    // Which image a frame would draw now.
    enum class Shown { NORMAL, PRESSED, DISABLED };
    Shown shownImage() const;
    // The zoom applied to the shown image.
    float shownZoom() const;

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onAdaptSizeChanged() override;

private:
    void applyScale9(WidgetImage& image) const { image.setScale9(scale9_, insets_); }

    WidgetImage normal_, pressed_, disabled_;
    bool scale9_ = false;
    Rect insets_;
    float zoomScale_ = kDefaultZoomScale;
    bool pressedAction_ = true;
    Color3B pressedTint_ = Color3B::white();
};

}  // namespace eng
