/*
 * Small helpers the match views share for finding and changing nodes by path, laying out rows,
 * making text and reading award or point data. The node helpers go through find(), so a null root
 * or a path that leads nowhere makes them do nothing.
 */
#include "match/views/MatchViewKit.h"

#include <cmath>
#include <utility>

#include "common/controller/ItemController.h"
#include "core/component/RichText.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "match/config/ResConfig.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

// Only the folder part has its slashes turned into dots: a folder "a/b/" and the name "Panel" give
// "a.b.Panel".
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
    // A node that exists but is not a label gives null, just like a missing one, so setText leaves
    // it alone.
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
    // A node mirrored by a negative scale still takes up a positive width.
    return node.getContentSize().width * std::fabs(node.getScaleX());
}

// Centres the row on x = 0 of the parent, in two passes: one for the total width, one to place the
// nodes. Widths 40 and 60 with a gap of 20 total 120, so the left edges are at -60 and 0, and
// nodes anchored at 0.5 get x = -40 and 30. Hidden nodes take no room and keep their position.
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

int64_t MatchViewKit::amountOf(const Json& award) {
    // `num` wins when both fields are there: {num: 3, amount: 5} gives 3.
    if (Record::find(award, "num")) return MatchFields::int64(award, "num");
    return MatchFields::int64(award, "amount");
}

std::optional<std::string> MatchViewKit::itemName(int itemId) {
    const Json* config = ItemController::getInstance().getItemConfigByID(itemId);
    if (!config) return std::nullopt;
    return MatchFields::text(*config, "name");
}

void MatchViewKit::richText(eng::Node& holder, eng::Size size, int fontSize, const std::string& font,
                            eng::TextHAlignment align, const Json& runs, eng::Color3B base) {
    // Every child goes, so a repeated call replaces the old text; the holder must not carry other
    // nodes that should stay.
    holder.removeAllChildren();
    auto text = std::make_unique<RichText>(*eng::Director::getInstance(), size, fontSize, base, font);
    text->setHorizontalAlignment(align);
    text->setStringByTable(runs);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(holder.getContentSize().width / 2, holder.getContentSize().height / 2);
    holder.addChild(std::move(text), 0, "richText");
}

std::unique_ptr<eng::Label> MatchViewKit::plainLabel(const std::string& text, int fontSize, eng::Color3B colour) {
    auto label = eng::Label::createWithSystemFont(*eng::Director::getInstance(), text, "", fontSize);
    label->setColor(colour);
    // Anchored at the middle of its left edge, so the x a caller sets is where the text begins.
    label->setAnchorPoint({0, 0.5f});
    return label;
}

eng::Vec2 MatchViewKit::pointIn(const Json& args, const char* key) {
    const Json& point = Record::object(args, key);
    return {static_cast<float>(Record::number(point, "x")), static_cast<float>(Record::number(point, "y"))};
}

void MatchViewKit::runCallback(Json& token) {
    // The token is emptied before the call, so a callback that comes back here with the same token
    // finds null instead of running itself again.
    const Json taken = std::exchange(token, nullptr);
    // A callback that is no longer registered is skipped, though its token has been used up by
    // then.
    if (EventCallbacks::getInstance().has(taken)) EventCallbacks::getInstance().call(taken);
}
