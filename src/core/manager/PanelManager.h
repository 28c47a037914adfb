#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/NodeRef.h"

class BasePanel;
class BaseScene;

// The open panels as a linked stack over the scene manager's two panel layers: creation by
// module path, look-up by index, closing one, down to one or all, and setting the whole
// stack aside across a scene switch. One per director, made by the core start, so every test
// director starts empty; a second instance on it throws "PanelManager is single instance".
// Main thread only.
class PanelManager : public Service<PanelManager> {
public:
    static constexpr int PANEL_TYPE_LV_1 = 1;
    static constexpr int PANEL_TYPE_LV_2 = 2;
    static constexpr uint8_t MASK_ALPHA = 178;
    static constexpr float PANEL_MOVE_TIME = 0.1f;

    using PanelCallback = std::function<void(BasePanel&)>;

    PanelManager();
    ~PanelManager();
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    // Registers a panel class under its module path (its class name is the last component).
    static void createPanelClass(const std::string& modulePath, ViewRegistry::PanelFactory factory);

    // A singleton panel that is open is handed to the callback as it is, unless `forceNew`,
    // which closes it and builds a new one. The callback runs before the panel's onLoad:
    // asynchronously once it is loaded and on screen, synchronously at once. A singleton that
    // is still loading is handed out too, its callback waiting for the load, and a close asked
    // for while it loaded is called off; one that is already closing is not handed out, a new
    // one is built. Gives the panel (nullptr for an unknown path).
    BasePanel* createPanel(const std::string& modulePath, PanelCallback callback = {}, bool asyn = true,
                           bool forceNew = false, const Json& args = nullptr);
    // The open panel that holds the class name of `modulePath`, whatever module registered it
    // (panels are found by class name, so two areas' classes of one name share one place);
    // a panel already closing holds it no more. Also while it still loads: it is registered
    // from its construction.
    BasePanel* heldPanel(const std::string& modulePath) const;
    // The panel of that index in the stack map, else in the backup, else nullptr.
    BasePanel* getPanel(const std::string& index) const;
    int getPanelIndex() const { return panelNumber_; }
    int getNewPanelIndex() { return ++panelNumber_; }
    int getNewOrderIndex() { return ++orderNumber_; }
    BasePanel* getTopPanel() const;
    void popPanel();
    void closePanel(const std::string& index, bool noAni = false, bool noSound = false);
    void closePanelToStackTop(const std::string& index, bool keep = false, const std::string& exceptCls = {});
    void closeAllPanel();
    std::vector<std::string> getStackPanels() const;
    void pushPanelToStack(BasePanel& panel);
    int getFullScreenCount() const { return fullScreenCount_; }

    void backUpPanelStack();
    void clearBackUpStack();
    void resumePanelStack();
    bool checkInBackUpStack(const std::string& index) const;

    // Used by the panel base only.
    void _pushPanel(BasePanel* panel, bool resume = false);
    void _removePanel(BasePanel* panel);
    // Holds a panel from its construction until it is added to its layer.
    void holdPanel(std::unique_ptr<BasePanel> panel);

private:
    std::vector<BasePanel*> chainFromTop() const;
    // Empties the backup; gives its live panels from the bottom up, each with a new z-order.
    std::vector<BasePanel*> takeBackupBottomUp();
    void callOnRunning(void (*hook)(BaseScene&));

    std::map<std::string, eng::NodeRef> stack_;
    eng::NodeRef top_;
    std::vector<eng::NodeRef> backupList_;
    std::map<std::string, eng::NodeRef> backupMap_;
    std::vector<std::unique_ptr<BasePanel>> held_;
    int panelNumber_ = 1;
    int orderNumber_ = 0;
    int fullScreenCount_ = 0;
};
