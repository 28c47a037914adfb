/*
 * Binds the replay controls to the replay controller: each press looks the controller up afresh,
 * acts on it, and where the button shows a state, swaps its picture according to what the
 * controller reports back. A transparent layer under the controls takes the touches meant for the
 * table. The recording remembered at construction is compared again on destruction, to decide
 * whether the running replay is still the one these controls belong to.
 */
#include "phz/views/gametable/ui/PHZReplayGameUI.h"

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/ui/Button.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZReplayController.h"

namespace phz {
namespace {

constexpr const char* kColumn = "CenterRight";
constexpr int kReplayEnded = 2;
constexpr eng::Color3B kGreyed{110, 110, 110};

bool hasId(const std::optional<std::string>& id) {
    return id && !id->empty();
}

}  // namespace

PHZReplayGameUI::PHZReplayGameUI() : BaseNode(CLS_NAME, std::string(resIndex::RES_LAYOUT) + "layout_replay_gameui") {
    setPosition(display().cx, display().cy);
    // Taken at construction, before any later recording can become current, because `onDestroy`
    // relies on it to recognise its own replay.
    if (PHZReplayController* r = replay()) recording_ = r->getReplayData();
}

PHZReplayController* PHZReplayGameUI::replay() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->replayCtl.get() : nullptr;
}

eng::Node* PHZReplayGameUI::node(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

// Each bound is inclusive and speeds in between take the next picture up: 0.5 gives the half-speed
// picture, 1.5 the one for 2, and anything above 2 the one for 4.
const char* PHZReplayGameUI::speedImage(double speed) {
    if (speed <= 0.5) return resIndex::REAPLY_SPEED_05;
    if (speed <= 1) return resIndex::REAPLY_SPEED_1;
    if (speed <= 2) return resIndex::REAPLY_SPEED_2;
    return resIndex::REAPLY_SPEED_4;
}

void PHZReplayGameUI::onLoad() {
    makeSwallowLayer();
    EventUtils::registeEventListener(LISTENER_TAG, eventIdx::EVENT_REPLAY_STATUS, [](Json& e) {
        // The status may sit under "data" or directly in the event; both shapes are read.
        const Json& d = e.contains("data") ? e["data"] : e;
        if (d.is_object() && d.value("status", 0) == kReplayEnded) printLog(CLS_NAME, "replay finish. >>");
    });
    bindButtons();
    if (eng::Node* column = node(kColumn)) column->setVisible(false);
    greyMissingNeighbours();
}

void PHZReplayGameUI::onDestroy() {
    EventUtils::removeAllListeners(LISTENER_TAG);
    // When another recording has already become current, the pointers differ and its replay is
    // left running. Stopping without this check would halt the new one.
    if (PHZReplayController* r = replay(); r && r->getReplayData() == recording_) r->stopReplay();
}

// Every touch that begins outside the controls ends here, so nothing on the table reacts.
void PHZReplayGameUI::makeSwallowLayer() {
    auto layer = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    // Opacity 0 makes the black layer invisible while it stays in place to receive touches. Its z
    // order of -1 puts it behind the controls, so they are still reachable.
    layer->setOpacity(0);
    layer->setPosition(display().c_left, display().c_bottom);
    eng::Node& swallow = addChild(std::move(layer), -1, "swallow");
    NodeEx::registerScriptTouchFunc(
        swallow, [](const std::string& phase, float, float) { return phase == "began"; }, true);
}

void PHZReplayGameUI::bind(const char* path, std::function<void()> action) {
    if (eng::Node* n = node(path)) NodeEx::addNodeClick(*n, std::move(action));
}

// Pictures may be frames of a sprite sheet or single files, so the resource type of the key
// decides how the button loads it. A path that is not a button, or a node without a director, is
// left alone.
void PHZReplayGameUI::setImage(const char* path, const char* key) {
    auto* button = dynamic_cast<eng::Button*>(node(path));
    eng::Director* director = getDirector();
    if (!button || !director) return;
    ResManager& res = ResManager::getInstance();
    const auto type =
        res.getResType(key) == ResManager::TYPE_PLISTTEXTURE ? eng::TextureResType::PLIST : eng::TextureResType::LOCAL;
    button->loadTextureNormal(*director, res.getResName(key), type);
}

void PHZReplayGameUI::bindButtons() {
    bind("RightTop/btn_replay_menu", [this] {
        if (eng::Node* column = node(kColumn)) column->setVisible(!column->isVisible());
    });
    bind("CenterRight/btn_replay_per", [] {
        PHZReplayController* r = replay();
        // The id is tested again at the press, on the recording current at that moment, so the
        // action does not depend on the greying done at load.
        if (r && r->getReplayData() && hasId(r->getReplayData()->getPerId())) r->playPer();
    });
    bind("CenterRight/btn_replay_next", [] {
        PHZReplayController* r = replay();
        if (r && r->getReplayData() && hasId(r->getReplayData()->getNextId())) r->playNext();
    });
    bind("CenterRight/btn_replay_pause", [this] {
        PHZReplayController* r = replay();
        if (!r) return;
        r->hitPlayBtn();
        // Read after the toggle, so the picture offers the next action: pause while playing, play
        // while paused.
        setImage("CenterRight/btn_replay_pause", r->getIsPlay() ? resIndex::REPLAY_PAUSE : resIndex::REPLAY_PLAY);
    });
    bind("CenterRight/btn_replay_1", [this] {
        // `turnSpeed` switches the speed and its return value picks the picture, so the two stay
        // in step.
        if (PHZReplayController* r = replay()) setImage("CenterRight/btn_replay_1", speedImage(r->turnSpeed()));
    });
    bind("CenterRight/btn_replay_cardclose", [this] {
        PHZReplayController* r = replay();
        if (!r) return;
        // The one returned state drives both the event to the hand card boxes and the picture.
        // With the hands open, the button shows the closing picture.
        const bool open = r->turnOpenCard();
        EventUtils::dispatchEvent(eventIdx::EVENT_SHOW_HANDCARDBOX, open);
        setImage("CenterRight/btn_replay_cardclose", open ? resIndex::REPLAY_CARD_CLOSE : resIndex::REPLAY_CARD_OPEN);
    });
    bind("CenterRight/btn_replay_exit", [] {
        if (PHZReplayController* r = replay()) r->exit();
    });
    bind("CenterRight/btn_rule", [] {
        PHZReplayController* r = replay();
        PHZNamespace* ns = PHZNamespace::find();
        if (!r || !r->getReplayData() || !ns || !ns->gameplayCtl) return;
        const std::optional<Json> room = r->getReplayData()->getRoomRlue();
        // A recording without room rules still sends the event, with a null "room".
        EventUtils::dispatchEvent(
            LobbyEventConfig::LOBBY_EVT_PLAYBACKROOMRESULT,
            {{"room", room.value_or(Json())}, {"playGUid", ns->gameplayCtl->getGameData().getSelfGUid()}});
    });
}

// A round without a neighbour on that side gets a dimmed button that takes no press.
void PHZReplayGameUI::greyMissingNeighbours() {
    PHZReplayController* r = replay();
    const PHZReplayData* data = r ? r->getReplayData() : nullptr;
    // With no controller or no recording both flags are false, so both buttons are greyed and
    // disabled.
    const std::pair<const char*, bool> buttons[] = {{"CenterRight/btn_replay_per", data && hasId(data->getPerId())},
                                                    {"CenterRight/btn_replay_next", data && hasId(data->getNextId())}};
    for (const auto& [path, present] : buttons) {
        eng::Node* button = node(path);
        if (!button) continue;
        // The flag passed is "disabled", hence the negation; press and colour are set together for
        // either case.
        NodeEx::setDiableNodeClick(*button, !present);
        button->setColor(present ? eng::Color3B::white() : kGreyed);
    }
}

}  // namespace phz
