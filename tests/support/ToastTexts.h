#pragma once

#include <string>
#include <vector>

#include "common/views/common/ToastNode.h"
#include "engine/core/Node.h"

namespace test_support {

// The texts of the toasts showing under `node`, in tree order (oldest first).
inline void collectToastTexts(const eng::Node* node, std::vector<std::string>& texts) {
    if (!node) return;
    if (const auto* toast = dynamic_cast<const ToastNode*>(node)) texts.push_back(toast->text);
    for (const auto& child : node->getChildren()) collectToastTexts(child.get(), texts);
}

inline std::vector<std::string> toastTextsUnder(const eng::Node& node) {
    std::vector<std::string> texts;
    collectToastTexts(&node, texts);
    return texts;
}

}  // namespace test_support
