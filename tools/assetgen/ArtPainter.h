#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

namespace assetgen {

class TextRenderer;

// Paints one picture of a texture map at its declared size. Nine-slice pictures keep all
// of their rounding and ornament inside the fixed corner and edge bands, so they stretch
// cleanly; along an axis whose insets leave no fixed band the picture stays uniform.
class ArtPainter {
public:
    explicit ArtPainter(TextRenderer& text) : text_(text) {}

    Canvas paint(const ArtRequest& request);

private:
    struct Frame {
        RectF body;
        float radius = 0;
        float border = 0;
        bool flatX = false, flatY = false;  // no fixed band along that axis
        // Shading runs over [shadeTop, shadeBottom]; with insets it stays in the top band,
        // so the stretchable rows are all alike.
        float shadeTop = 0, shadeBottom = 0;
        float bottomBand = 0;  // height of the fixed bottom band
    };
    static Frame frameFor(const ArtRequest& r, float preferredRadius);

    void panel(Canvas& c, const ArtRequest& r);
    void strip(Canvas& c, const ArtRequest& r, const Frame& f);
    void button(Canvas& c, const ArtRequest& r);
    void roundButton(Canvas& c, const ArtRequest& r, bool close);
    void checkbox(Canvas& c, const ArtRequest& r, bool on);
    void toggleSwitch(Canvas& c, const ArtRequest& r, bool on);
    void divider(Canvas& c, const ArtRequest& r);
    void spinner(Canvas& c, const ArtRequest& r);
    void ribbon(Canvas& c, const ArtRequest& r);
    void stamp(Canvas& c, const ArtRequest& r);
    void item(Canvas& c, const ArtRequest& r);
    void icon(Canvas& c, const ArtRequest& r);
    void photo(Canvas& c, const ArtRequest& r);
    void avatar(Canvas& c, const ArtRequest& r);
    void backdrop(Canvas& c, const ArtRequest& r);
    void progress(Canvas& c, const ArtRequest& r, bool fill);
    void glow(Canvas& c, const ArtRequest& r);
    void veil(Canvas& c, const ArtRequest& r);
    void charMap(Canvas& c, const ArtRequest& r);
    void caption(Canvas& c, const ArtRequest& r, RectF box, Color ink, Color edge);

    TextRenderer& text_;
};

}  // namespace assetgen
