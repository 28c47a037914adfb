#pragma once
// What check boxes and radio buttons share: a background, a check mark shown
// while selected, optional disabled looks, and the selected state.
// Main thread only.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace eng {

class Director;

class CheckButton : public Widget {
public:
    void loadTextures(Director& director, const std::string& background, const std::string& cross,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackground(Director& director, const std::string& name,
                               TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(Director& director, const std::string& name,
                               TextureResType type = TextureResType::LOCAL);
    void loadTextureBackgroundDisabled(Director& director, const std::string& name,
                                       TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(Director& director, const std::string& name,
                                       TextureResType type = TextureResType::LOCAL);

    // Sets the state without telling listeners.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }

protected:
    CheckButton();
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onAdaptSizeChanged() override;

private:
    WidgetImage background_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
};

}  // namespace eng
