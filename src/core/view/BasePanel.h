#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseView.h"
#include "engine/core/NodeRef.h"

namespace eng {
class LayerColor;
}

// The constructor arguments of a panel, with their defaults.
struct PanelOptions {
    std::string layoutPath;
    int panelType = 1;  // PanelManager::PANEL_TYPE_LV_1
    bool singleton = true;
    bool clearMask = false;
    bool swallowClick = true;
    bool shadowClose = false;  // honoured for level-2 panels only
    std::vector<std::string> extraTextures;
};

// The base of every panel: its dim mask, its index, its layout load, its open animation,
// its close sound and its lifecycle events. A panel is in the panel manager's stack map
// from its construction until it leaves the stack; the manager owns it until it is added to
// its layer. Subclasses override the hooks; the base does its own work first. Main thread only.
class BasePanel : public BaseView {
public:
    BasePanel(std::string clsName, PanelOptions options = {});
    ~BasePanel() override;

    const std::string& getIndex() const { return index_; }
    int getPanelType() const { return panelType_; }
    bool isSingleton() const { return singleton_; }
    int getPanelNumber() const { return panelNumber_; }
    int getOrder() const { return order_; }
    void setOrder(int order) { order_ = order; }
    bool isActive() const { return !lock_; }
    bool isClosing() const { return isClosing_; }
    eng::LayerColor* getMask() const;

    BasePanel* prePanel() const;
    BasePanel* nextPanel() const;
    void setPrePanel(BasePanel* panel);
    void setNextPanel(BasePanel* panel);

    bool isShadowClose = false;
    bool swollowClick = true;
    bool _hidePanelAni = false;
    bool isHideSwallow = false;
    uint8_t baseAlpha;
    // Set by the manager while the panel counts as a full-screen panel of the stack.
    bool countedFullScreen = false;

    // Starts the layout load (asynchronously when `asyn`); with `loadCallBack` it runs once the
    // panel is on screen, on a later frame, before onLoad. Called once by the creator.
    void startLoad(bool asyn, std::function<void(BasePanel&)> loadCallBack = {});
    // A new ask for this panel while it still loads: a close asked for meanwhile is called off,
    // and `callback` runs after those of the earlier asks, once the panel is on screen.
    void askAgainWhileLoading(std::function<void(BasePanel&)> callback);
    // Closes the panel; see the manager for what the backup changes.
    void destroy(bool noAni = false, bool noSound = false);
    // The base's open animation; a subclass may replace it.
    virtual void runOpenAction();
    // A subclass that animates its own close removes itself and answers true.
    virtual bool runCloseAction() { return false; }
    // Shows the panel and moves it one screen width left of the centre, then hides it.
    void toLeft();
    // Shows the panel and moves it to the centre (at once with `instant`).
    void toCenter(bool instant = false);
    // The lifecycle record {panelIndex, panelType, clsName}.
    Json lifecycleData() const;

private:
    void enterView() final;
    void exitView() final;
    void makeMask(bool clearMask);
    bool onMaskTouch(const std::string& phase, float x, float y);
    void loadStep();

    std::string index_;
    int panelType_;
    bool singleton_;
    int order_ = 0;
    int panelNumber_ = 0;
    eng::NodeRef pre_, next_, mask_;
    bool lock_ = true;
    bool asyn_ = false;
    bool willClosing_ = false;
    bool isClosing_ = false;
    // The creator's callback first, then those of the asks made while the panel loaded.
    std::vector<std::function<void(BasePanel&)>> loadCallBacks_;
};
