/*
 * Offers the controller's game filters as a drop list and reports one entry back when it closes.
 * `open` creates the panel and attaches the callback, and `onLoad` moves the layout to the given
 * point and fills the rows. A tap changes `choice_` and closes the panel, while the report itself
 * is made in `onDestroy`. Closing without a tap therefore reports the entry that was selected at
 * the start.
 */
#include "lobby/views/panel/roomRecord/SelectGamePanel.h"

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/panel/roomRecord/SelectGameItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = SelectGamePanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.clearMask = true;
    return options;
}

std::string nameOf(const Json& entry) {
    // Checks presence and type before reading, since indexing a const object needs the key to
    // exist and `get` needs a string. Anything else gives "".
    return entry.is_object() && entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                                    : "";
}

}  // namespace

SelectGamePanel::SelectGamePanel(const Json& params) : BasePanel("SelectGamePanel", optionsFor()) {
    const Json safe = params.is_object() ? params : Json::object();
    pos_ = safe.value("pos", Json());
    const Json sel = safe.value("selGame", Json());
    // Without a named selection the first filter entry is the choice, so there is an entry to
    // highlight and to report.
    choice_ = nameOf(sel).empty() ? LobbyRecordController::SHOW_TYPE()[0] : sel;
}

void SelectGamePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<SelectGamePanel>(args);
    });
}

SelectGamePanel* SelectGamePanel::open(const Json& params, Callback callback, bool asyn) {
    BasePanel* panel = PanelManager::getInstance().createPanel(
        MODULE_PATH,
        [callback](BasePanel& made) {
            if (auto* list = dynamic_cast<SelectGamePanel*>(&made)) list->setCallback(callback);
        },
        asyn, false, params);
    // With no panel at hand the cast simply gives null.
    return dynamic_cast<SelectGamePanel*>(panel);
}

void SelectGamePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // Both coordinates must be numbers; otherwise the layout stays where it was designed. The
    // point is in world space and is converted for the layout's parent.
    if (pos_.is_object() && pos_.value("x", Json()).is_number() && pos_.value("y", Json()).is_number()) {
        // Only the layout moves: the mask is the panel's own child and keeps covering the screen.
        if (eng::Node* parent = root->getParent())
            root->setPosition(parent->convertToNodeSpace({pos_["x"].get<float>(), pos_["y"].get<float>()}));
    }
    fillList(*root);
}

void SelectGamePanel::fillList(eng::Node& root) {
    auto* list = dynamic_cast<eng::ListView*>(root.getChildByName("list"));
    if (!list) return;
    list->removeAllItems();
    // Cleared together with the list's items, so `rows_` refers only to rows of the current fill.
    rows_.clear();
    for (const Json& entry : LobbyRecordController::SHOW_TYPE()) {
        auto row = std::make_unique<SelectGameItem>(entry, [this](SelectGameItem& tapped) { choose(tapped); });
        // Entries are matched by name alone, so the selection may be a separate copy of the list's
        // entry.
        row->select(nameOf(entry) == nameOf(choice_));
        // The reference has to be taken before the row is moved into the list, because `row` is
        // empty afterwards.
        rows_.push_back(row->getRef());
        list->pushBackCustomItem(std::move(row));
    }
}

void SelectGamePanel::choose(SelectGameItem& row) {
    // Clears every row still alive, the tapped one included, which is why that row is selected
    // again after the loop.
    for (const eng::NodeRef& ref : rows_) {
        if (auto* other = static_cast<SelectGameItem*>(ref.get())) other->select(false);
    }
    row.select(true);
    // Must be set before `destroy`, because the closing report sends `choice_`.
    choice_ = row.getData();
    destroy();
}

void SelectGamePanel::onDestroy() {
    if (reported_) return;
    // Set before the callback runs, so a callback that leads back here cannot cause a second
    // report.
    reported_ = true;
    if (callback_) tryCall(callback_, choice_);
}
