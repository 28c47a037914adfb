/*
 * Shows the state of an update as a tip line, with a caption, bar and percentage while a
 * percentage is known. updateProgress chooses between the two looks on each call, and label and
 * setShown skip parts the layout does not have.
 */
#include "lobby/views/panel/update/UpdatePanel.h"

#include <algorithm>
#include <cstdio>

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/LoadingBar.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = UpdatePanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    o.clearMask = true;
    o.swallowClick = false;
    return o;
}

}  // namespace

UpdatePanel::UpdatePanel() : BasePanel("UpdatePanel", options()) {
    _hidePanelAni = true;
}

void UpdatePanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<UpdatePanel>(); });
}

eng::Label* UpdatePanel::label(const char* path) const {
    return layout() ? dynamic_cast<eng::Label*>(layout()->getChildByPath(path)) : nullptr;
}

void UpdatePanel::setShown(const char* path, bool shown) const {
    if (!layout()) return;
    if (eng::Node* node = layout()->getChildByPath(path)) node->setVisible(shown);
}

void UpdatePanel::onLoad() {
    updateTipStr(FIRST_TIP);
    // The bar stands full until the first percentage arrives.
    if (auto* bar = layout() ? dynamic_cast<eng::LoadingBar*>(layout()->getChildByPath("progress/bar")) : nullptr)
        bar->setPercent(100);
}

void UpdatePanel::updateTipStr(const std::string& text) {
    if (eng::Label* tip = label("txt")) tip->setString(text);
}

void UpdatePanel::updateProgress(const std::string& text, std::optional<double> percent) {
    // The text goes to the caption only if there is a percentage and a caption label; otherwise it
    // takes the tip line, so it is not lost in a layout without that label.
    eng::Label* name = label("name");
    if (percent && name) {
        updateTipStr(DOWNLOAD_TIP);
        name->setString(text);
    } else {
        updateTipStr(text);
    }
    setShown("name", percent.has_value());
    setShown("percent", percent.has_value());
    if (!percent) return;
    // Nothing here hides the bar again, so it stays in view when a later call brings only text.
    setShown("progress", true);
    // Limits the value for both the bar and the text: 120 becomes 100 and -5 becomes 0. The text
    // drops the fraction, so 45.7 reads 45%.
    const double value = std::clamp(*percent, 0.0, 100.0);
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(layout()->getChildByPath("progress/bar")))
        bar->setPercent(static_cast<float>(value));
    char shown[16];
    std::snprintf(shown, sizeof shown, "%d%%", static_cast<int>(value));
    // The layout's own percentage label, else the one on the bar.
    if (eng::Label* pct = label("percent")) {
        pct->setString(shown);
    } else if (eng::Label* onBar = label("progress/txt")) {
        onBar->setString(shown);
    }
}
