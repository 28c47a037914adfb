/*
 * Sets up a notice from its layout alone, with swallowClick and shadowClose both off, so that taps
 * are neither held back nor taken as a wish to close.
 */
#include "phz/views/panel/func/game/PHZNotHuPanel.h"

#include <string>

#include "core/manager/PanelManager.h"
#include "phz/round/constant/PHZResIndex.h"

namespace phz {
namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(resIndex::RES_LAYOUT) + "layout_nothu";
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.clearMask = true;
    o.swallowClick = false;
    o.shadowClose = false;
    return o;
}

}  // namespace

PHZNotHuPanel::PHZNotHuPanel() : BasePanel(CLS_NAME, options()) {}

}  // namespace phz
