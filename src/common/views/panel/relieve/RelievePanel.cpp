/*
 * Shows the relief offer from a configuration reply and sends the claim. The constructor keeps the
 * reply in config_, and onLoad() reads the numbers from it for the two labels and the rich line.
 * The confirm button asks the relieve controller for the grant and closes the dialog.
 */
#include "common/views/panel/relieve/RelievePanel.h"

#include "common/config/ResConfig.h"
#include "common/controller/RelieveController.h"
#include "core/component/RichText.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

namespace {

const eng::Color3B kTextColor{38, 135, 151};
const eng::Color3B kHighlight{255, 145, 27};

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_relieve_panel";
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.shadowClose = false;
    return options;
}

// The count of the first entry of a list, as shown.
std::string numberAt(const Json& reply, const char* list) {
    // Entries after the first are ignored, and an empty list reads as "0".
    const Json& entries = Record::list(reply, list);
    return std::to_string(entries.empty() ? 0 : Record::int64(entries.front(), "num"));
}

void setLabel(eng::Node* root, const char* name, const std::string& text) {
    // The cast yields null both for a missing node and for one that is not a label, so either is
    // skipped.
    if (auto* label = dynamic_cast<eng::Label*>(root->getChildByName(name))) label->setString(text);
}

Json colour(eng::Color3B c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}};
}

}  // namespace

// A reply that is not an object becomes an empty one, so the later reads by key work on an object.
RelievePanel::RelievePanel(Json config)
    : BasePanel(CLASS_NAME, optionsFor()), config_(config.is_object() ? std::move(config) : Json::object()) {
    isShadowClose = false;
}

void RelievePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& record) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RelievePanel>(record);
    });
}

void RelievePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* ok = root->getChildByName("btn_ok")) {
        NodeEx::addNodeClick(*ok, [this] {
            // The dialog closes right after the request; no result of the claim is shown here.
            RelieveController::getInstance().getRelieve();
            destroy();
        });
    }
    addRichLine();
    setLabel(root, "num", numberAt(config_, "items"));
    // One claim used of three allowed reads （1/3次）.
    setLabel(root, "count",
             "（" + std::to_string(Record::int64(config_, "usedTimes")) + "/" +
                 std::to_string(Record::int64(config_, "countTimes")) + "次）");
}

// One line of three runs where the hidden design labels stand.
void RelievePanel::addRichLine() {
    // No null check on the layout: onLoad(), the one caller, has returned already when there is
    // none.
    eng::Node* root = layout();
    eng::Node* place = root->getChildByName("txt1");
    auto line = std::make_unique<RichText>(*eng::Director::getInstance(), eng::Size{400, 75}, 24, kTextColor);
    // With a limit of 1000 the first row reads 您当前金币 < 1000，无法进行游戏。 and the line break inside the
    // third run starts the second row.
    line->setStringByTable(Json::array({
        {{"str", "您当前"}, {"color", colour(kTextColor)}, {"fontSize", 24}},
        {{"str", "金币 < " + numberAt(config_, "itemLimit")}, {"color", colour(kHighlight)}, {"fontSize", 24}},
        {{"str", "，无法进行游戏。\n您现在还有免费救济金币可领取哦"}, {"color", colour(kTextColor)}, {"fontSize", 24}},
    }));
    // Puts the middle of the line's left edge on the position of txt1, so the text grows to the
    // right from there. Without txt1 the line is still added, at its default position.
    line->setAnchorPoint({0, 0.5f});
    if (place) line->setPosition(place->getPosition());
    root->addChild(std::move(line), 0, "richLine");
}
