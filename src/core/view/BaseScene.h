#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/view/ViewLayout.h"
#include "engine/ui/Widget.h"

// The base of every scene and background widget that the scene manager places into the one
// engine scene. The class name must be the last component of the module path it is
// registered under. Subclasses override the hooks; the base does its own work first.
class BaseScene : public eng::Widget {
public:
    BaseScene(std::string clsName, std::string layoutPath = {}, std::vector<std::string> extraTextures = {});

    const std::string& getClsName() const { return clsName_; }
    // The root of the loaded layout, or nullptr.
    eng::Node* layout() const { return layout_.root(); }
    const std::vector<std::string>& textures() const { return layout_.textures(); }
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

protected:
    virtual void onLoad() {}
    virtual void onDestroy() {}

    void onWidgetEnter() final;
    void onWidgetExit() final;

private:
    void loadStep();

    std::string clsName_;
    std::string layoutPath_;
    std::vector<std::string> extraTextures_;
    ViewLayout layout_;
    bool loading_ = true;
    std::function<void(BaseScene&)> loadCallBack_;
};
