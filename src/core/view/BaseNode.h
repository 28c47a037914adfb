#pragma once

#include <string>

#include "core/view/BaseView.h"

// The base of reusable sub-views and list rows that have a layout file of their own. The
// layout loads synchronously, so the node is complete when the constructor returns.
// Subclasses override the hooks; the base does its own work first. Main thread only.
class BaseNode : public BaseView {
public:
    explicit BaseNode(std::string clsName, const std::string& layoutPath = {});

    void destroy() { removeFromParent(); }
};
