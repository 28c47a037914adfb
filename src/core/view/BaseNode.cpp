/*
 * Loads the layout synchronously inside the constructor unless told to wait.
 */
#include "core/view/BaseNode.h"

BaseNode::BaseNode(std::string clsName, const std::string& layoutPath, bool loadNow)
    : BaseView(std::move(clsName), layoutPath, {}) {
    if (loadNow) loadLayout(false, {});
}
