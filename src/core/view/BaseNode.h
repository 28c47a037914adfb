#pragma once

#include <string>

#include "core/view/BaseView.h"

// The base of reusable sub-views and list rows that have a layout file of their own. The
// layout loads synchronously, so the node is complete when the constructor returns, unless
// `loadNow` is false: the subclass then loads it itself (loadLayout), as a list row that is
// built only once it comes into view. Subclasses override the hooks; the base does its own
// work first. Main thread only.
class BaseNode : public BaseView {
public:
    explicit BaseNode(std::string clsName, const std::string& layoutPath = {}, bool loadNow = true);

    void destroy() { removeFromParent(); }
};
