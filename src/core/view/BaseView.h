#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/view/ViewLayout.h"
#include "engine/ui/Widget.h"

// What the three view bases (scene, panel, node) share: the class name, the layout with its
// textures, and the view hooks. Subclasses override onLoad and onDestroy; each kind of view
// decides when they run (enterView, exitView), and the base hands the layout's textures
// back before exitView, so no kind can forget to. Main thread only.
class BaseView : public eng::Widget {
public:
    const std::string& getClsName() const { return clsName_; }
    // The root of the loaded layout, or nullptr.
    eng::Node* layout() const { return layout_.root(); }
    const std::vector<std::string>& textures() const { return layout_.textures(); }

protected:
    BaseView(std::string clsName, std::string layoutPath, std::vector<std::string> extraTextures);

    virtual void onLoad() {}
    virtual void onDestroy() {}

    // Loads the layout (asynchronously when `asyn`) and then runs `done`, at once when the
    // view has no layout.
    void loadLayout(bool asyn, std::function<void()> done);
    // The subclass's hooks; an error in them is reported and the caller goes on.
    void runOnLoad();
    void runOnDestroy();
    // When the view enters the tree, and when it leaves it (its textures already handed
    // back); by default the hook at once.
    virtual void enterView() { runOnLoad(); }
    virtual void exitView() { runOnDestroy(); }

private:
    void onWidgetEnter() final;
    void onWidgetExit() final;

    std::string clsName_;
    std::string layoutPath_;
    std::vector<std::string> extraTextures_;
    ViewLayout layout_;
};
