#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/view/BaseView.h"

// The base of every scene and background widget that the scene manager places into the one
// engine scene. The class name must be the last component of the module path it is
// registered under. Subclasses override the hooks; the base does its own work first.
class BaseScene : public BaseView {
public:
    BaseScene(std::string clsName, std::string layoutPath = {}, std::vector<std::string> extraTextures = {});

    bool isLoading() const { return loading_; }
    void destroy() { removeFromParent(); }

    // Starts the layout load (asynchronously when `asyn`); `loadCallBack` runs with the widget
    // once it is loaded, at once when there is no layout. Called once by the creator.
    void startLoad(bool asyn, std::function<void(BaseScene&)> loadCallBack = {});

    // What the panel manager asks of the running scene and background; nothing by default.
    virtual void hideLv1UI() {}
    virtual void showLv1UI() {}
    virtual void hideLv2UI() {}
    virtual void showLv2UI() {}

private:
    void enterView() final;
    void exitView() final;
    void loadStep();

    bool loading_ = true;
    std::function<void(BaseScene&)> loadCallBack_;
};
