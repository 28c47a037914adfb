/*
 * Puts the record node into a panel and ties the back key to the panel's lifetime. The constructor
 * switches the key off, and both onDestroy and the destructor switch it on, so it comes back even
 * if only one of them runs.
 */
#include "match/views/panel/timer/TimerMatchRecordPanel.h"

#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/ViewRegistry.h"
#include "match/views/panel/timer/TimerMatchRecordNode.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

}  // namespace

TimerMatchRecordPanel::TimerMatchRecordPanel(const Json& args) : BasePanel("TimerMatchRecordPanel", options()) {
    SceneManager::getInstance().setBackKeyEnable(false);
    addChild(std::make_unique<TimerMatchRecordNode>(Record::object(args, "input"), Record::object(args, "record")), 1,
             "recordNode");
}

TimerMatchRecordPanel::~TimerMatchRecordPanel() {
    // Tested for null because the scene manager may no longer exist at this point. After onDestroy
    // this only sets the same value again.
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void TimerMatchRecordPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchRecordPanel>(args);
    });
}

void TimerMatchRecordPanel::onDestroy() {
    SceneManager::getInstance().setBackKeyEnable(true);
}
