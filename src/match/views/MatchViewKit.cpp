#include "match/views/MatchViewKit.h"

#include <cmath>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "match/config/ResConfig.h"

std::string MatchViewKit::layoutPath(const std::string& name) {
    std::string path = match::ResConfig::MATCH_LAYOUT_PATH;
    for (char& c : path) {
        if (c == '/') c = '.';
    }
    return path + name;
}

PanelOptions MatchViewKit::panelOptions(const std::string& layout, int panelType, bool clearMask, bool swallowClick) {
    PanelOptions options;
    options.layoutPath = layoutPath(layout);
    options.panelType = panelType;
    options.clearMask = clearMask;
    options.swallowClick = swallowClick;
    return options;
}

eng::Node* MatchViewKit::find(eng::Node* root, const std::string& path) {
    return root ? root->getChildByPath(path) : nullptr;
}

eng::Label* MatchViewKit::label(eng::Node* root, const std::string& path) {
    return dynamic_cast<eng::Label*>(find(root, path));
}

void MatchViewKit::setText(eng::Node* root, const std::string& path, const std::string& text) {
    if (eng::Label* found = label(root, path)) found->setString(text);
}

void MatchViewKit::show(eng::Node* root, const std::string& path, bool visible) {
    if (eng::Node* node = find(root, path)) node->setVisible(visible);
}

void MatchViewKit::onClick(eng::Node* root, const std::string& path, std::function<void()> callback) {
    if (eng::Node* node = find(root, path)) NodeEx::addNodeClick(*node, std::move(callback));
}

float MatchViewKit::shownWidth(const eng::Node& node) {
    return node.getContentSize().width * std::fabs(node.getScaleX());
}

void MatchViewKit::sideBySide(const std::vector<eng::Node*>& nodes, float gap) {
    float total = 0;
    int shown = 0;
    for (const eng::Node* node : nodes) {
        if (!node || !node->isVisible()) continue;
        total += shownWidth(*node);
        ++shown;
    }
    if (shown == 0) return;
    total += gap * static_cast<float>(shown - 1);
    float left = -total / 2;
    for (eng::Node* node : nodes) {
        if (!node || !node->isVisible()) continue;
        const float width = shownWidth(*node);
        node->setPositionX(left + width * node->getAnchorPoint().x);
        left += width + gap;
    }
}

void MatchViewKit::raise(const char* name, Json data) {
    EventUtils::dispatchEvent(name, std::move(data));
}
