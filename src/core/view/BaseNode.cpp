#include "core/view/BaseNode.h"

#include "core/Global.h"

BaseNode::BaseNode(std::string clsName, const std::string& layoutPath) : clsName_(std::move(clsName)) {
    setName(clsName_);
    if (!layoutPath.empty()) layout_.load(*this, layoutPath, false, {}, {});
}

void BaseNode::onWidgetEnter() {
    tryCall([this] { onLoad(); });
}

void BaseNode::onWidgetExit() {
    layout_.release();
    tryCall([this] { onDestroy(); });
}
