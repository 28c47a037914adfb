/*
 * Gives the shared result panel its layout and a factory for success tiles, and registers the
 * class under its module path, where the opening argument is the item list itself.
 */
#include "lobby/views/panel/bag/MergeSuccessPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/views/panel/bag/MergeSuccessItem.h"

MergeSuccessPanel::MergeSuccessPanel(Json itemList)
    : MergeResultPanel("MergeSuccessPanel", LAYOUT_PATH, std::move(itemList),
                       [] { return std::make_unique<MergeSuccessItem>(); }) {}

void MergeSuccessPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MergeSuccessPanel>(args);
    });
}
