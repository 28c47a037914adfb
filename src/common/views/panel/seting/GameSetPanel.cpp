/*
 * Runs the table settings dialog, and serves as the base for variants with another layout or other
 * buttons. The constructor looks up the worn cloth for the table type, and onLoad() listens for
 * desk updates, draws the thumbnail and wires the buttons. A new cloth is picked in BgSetPanel,
 * and its event reaches onAttiredDesk(), which updates usingDesk_ and redraws. Music and effect
 * states are read from AudioManager and written back to it.
 */
#include "common/views/panel/seting/GameSetPanel.h"

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/controller/UploadController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "common/views/panel/seting/BgSetPanel.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/CheckBox.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor(const char* layoutPath) {
    PanelOptions options;
    options.layoutPath = layoutPath;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

// Copies the id out of the record, so the panel keeps no pointer into the controller's data.
std::optional<int64_t> wornDesk(int tableType) {
    const AttiredData* worn =
        AttiredController::getInstance().getUsingAttiredDataByType(CMNEnums::AttiredType::TABLE, tableType);
    return worn ? std::optional<int64_t>(worn->getAttiredId()) : std::nullopt;
}

void onTap(eng::Node* root, const char* name, std::function<void()> callback) {
    // Accepts a null root or a missing node, which lets the callers bind buttons without checking
    // the layout first.
    if (eng::Node* node = root ? root->getChildByName(name) : nullptr) NodeEx::addNodeClick(*node, std::move(callback));
}

// A box that flips its switch on every change and then shows the switch's state, so box and
// switch cannot drift apart.
void bindSwitch(eng::Node* root, const char* name, bool (*isOn)(), void (*setOn)(bool)) {
    auto* box = dynamic_cast<eng::CheckBox*>(root ? root->getChildByName(name) : nullptr);
    if (!box) return;
    box->setSelected(isOn());
    box->addEventListener([isOn, setOn](eng::CheckBox& changed, eng::CheckBox::EventType) {
        // The box's own new state is ignored. If the switch is on, a tap asks for off and the box
        // then shows what isOn() reports, so a change that did not take effect also shows.
        setOn(!isOn());
        changed.setSelected(isOn());
    });
}

}  // namespace

GameSetPanel::GameSetPanel(const Json& args) : GameSetPanel("GameSetPanel", LAYOUT_PATH, args) {}

// A record without a table type is the zipai table's, the only one that opens these dialogs.
GameSetPanel::GameSetPanel(const char* clsName, const char* layoutPath, const Json& args)
    : BasePanel(clsName, optionsFor(layoutPath)),
      tableType_(Record::integer(args, "tableType", CMNEnums::AttiredTableType::ZIPAI)),
      usingDesk_(wornDesk(tableType_)) {}

void GameSetPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<GameSetPanel>(args);
    });
}

void GameSetPanel::onLoad() {
    EventUtils::registeEventListener(this, "CMN_ATTIRED_UPDATE_DESK", [this](Json& event) { onAttiredDesk(event); });
    drawThumbnail();
    eng::Node* root = layout();
    onTap(root, "close", [this] { destroy(); });
    onTap(root, "btn_set_background", [this] {
        // Registered on demand; repeated taps are harmless because registerClass() returns early
        // once the panel is known.
        BgSetPanel::registerClass();
        PanelManager::getInstance().createPanel(BgSetPanel::MODULE_PATH, {}, true, false, {{"tableType", tableType_}});
    });
    onTap(root, "btn_upload", [] { UploadController::getInstance().uploadLogFile(); });
    bindSwitches();
    // Virtual, and called from here instead of the constructor, where an override in a derived
    // class would not yet be in effect.
    bindRoomButtons();
}

void GameSetPanel::onDestroy() {
    // The desk listener captures this panel and has to go with it.
    EventUtils::removeAllListeners(this);
}

void GameSetPanel::bindSwitches() {
    bindSwitch(layout(), "btn_music", &AudioManager::isPlayMusic, &AudioManager::setPlayMusic);
    bindSwitch(layout(), "btn_eff", &AudioManager::isPlayEffect, &AudioManager::setPlayEffect);
}

void GameSetPanel::bindRoomButtons() {
    eng::Node* root = layout();
    onTap(root, "btn_location", [this] {
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENGPSPANEL);
        // Comes last, so the handler does not touch the panel after closing it.
        destroy();
    });
    onTap(root, "btn_dismiss", [this] {
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_LEAVEROOM);
        destroy();
    });
}

// Only a cloth of this dialog's table type that the attire controller knows replaces the
// thumbnail.
void GameSetPanel::onAttiredDesk(const Json& event) {
    const Json data = event.value("data", Json::object());
    if (!data.is_object() || data.value("tableType", Json()) != Json(tableType_)) return;
    const Json id = data.value("id", Json());
    // The id must be an integer before get() converts it. A failed check leaves both usingDesk_
    // and the picture as they were.
    if (!id.is_number_integer() || !AttiredController::getInstance().getAttiredData(id.get<int64_t>())) return;
    usingDesk_ = id.get<int64_t>();
    drawThumbnail();
}

void GameSetPanel::drawThumbnail() {
    eng::Node* holder = layout() ? layout()->getChildByName("background_thumbnail") : nullptr;
    // Returns before the holder is cleared, so with no known cloth the holder keeps what it
    // already shows.
    if (!holder || !usingDesk_) return;
    // Removes the previous cloth, or each update would stack another picture on top.
    holder->removeAllChildren();
    std::unique_ptr<eng::Node> cloth =
        DisplayUtils::getAttiredNode(std::to_string(*usingDesk_), eng::Size{THUMB_WIDTH, THUMB_HEIGHT}, false);
    cloth->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(std::move(cloth), 0, "cloth");
}
