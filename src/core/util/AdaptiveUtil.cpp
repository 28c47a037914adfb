/*
 * Works out scale, offset and list size from the current screen metrics against a fixed design
 * size.
 */
#include "core/util/AdaptiveUtil.h"

#include <algorithm>

#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"

std::string AdaptiveUtil::getAdaptiveMode() {
    const float w = display().sizeInPixels.width;
    // A width of 0 gives ratio 0 and so "FIXED_WIDTH"; width 750 with height 1334 gives about 1.78
    // and "FIXED_HEIGHT".
    const float r = w > 0 ? display().sizeInPixels.height / w : 0.f;
    return r <= 1.5f || r >= 2.f ? "FIXED_WIDTH" : "FIXED_HEIGHT";
}

void AdaptiveUtil::adaptFillIpad(eng::Node* node) {
    if (!node) return;
    // The larger ratio wins so that neither side falls short: 1334 x 1000 gives 1.33, not 0.82.
    node->setScale(std::max(display().height / defaultHeight, display().width / maxWidth));
}

float AdaptiveUtil::getAdaptiveOffsetX() {
    // Half the extra width: 145 at 1624, negative below 1334.
    return (display().width - defaultWidth) / 2;
}

void AdaptiveUtil::adaptiveListView(eng::Node* list, std::string_view align) {
    if (!list || getAdaptiveMode() == "FIXED_HEIGHT") return;
    const float extra = display().height - defaultHeight;
    eng::Size size = list->getContentSize();
    size.height += extra;
    list->setContentSize(size);
    if (align == "topAlign")
        list->setPositionY(list->getPosition().y - extra);
    else if (align == "bottomAlign")
        list->setPositionY(list->getPosition().y + extra);
}
