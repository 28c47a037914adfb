/*
 * Adds a fully transparent, display-sized layer to a dialog at order -1 and registers a touch
 * handler that answers true only while the layer exists and counts as visible.
 */
#include "lobby/views/panel/dismissRoom/DismissShade.h"

#include "core/ext/NodeEx.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/LayerColor.h"

void DismissShade::addTo(eng::Node& dialog) {
    auto shade = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 0}, display().width, display().height);
    shade->setPosition(display().c_left, display().c_bottom);
    eng::LayerColor& added = dialog.addChild(std::move(shade), -1, "shade");
    NodeEx::registerScriptTouchFunc(
        added,
        [ref = added.getRef()](const std::string&, float, float) { return ref.get() && NodeEx::isVisible(*ref.get()); },
        true);
}
