#pragma once

#include <string>

#include "core/view/ViewLayout.h"
#include "engine/ui/Widget.h"

// The base of reusable sub-views and list rows that come with their own layout file. The
// layout loads synchronously, so the node is complete when the constructor returns.
// Subclasses override the hooks; the base does its own work first. Main thread only.
class BaseNode : public eng::Widget {
public:
    explicit BaseNode(std::string clsName, const std::string& layoutPath = {});

    const std::string& getClsName() const { return clsName_; }
    eng::Node* layout() const { return layout_.root(); }
    const std::vector<std::string>& textures() const { return layout_.textures(); }
    void destroy() { removeFromParent(); }

protected:
    virtual void onLoad() {}
    virtual void onDestroy() {}

    void onWidgetEnter() final;
    void onWidgetExit() final;

private:
    std::string clsName_;
    ViewLayout layout_;
};
