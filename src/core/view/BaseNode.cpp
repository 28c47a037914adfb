#include "core/view/BaseNode.h"

BaseNode::BaseNode(std::string clsName, const std::string& layoutPath) : BaseView(std::move(clsName), layoutPath, {}) {
    loadLayout(false, {});
}
