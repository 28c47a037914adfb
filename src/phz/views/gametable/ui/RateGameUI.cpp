/*
 * Fills the parts of the table screen that are particular to the gold room. loadMode asks the
 * match side for a task button under TASK_ROOT, hooks the rule click and sets the room name.
 * updateRound reads that name again from the game data, so a name that arrives after loading still
 * appears.
 */
#include "phz/views/gametable/ui/RateGameUI.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "names/MatchEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/model/PHZGameData.h"

namespace phz {

namespace {

constexpr const char* kNoName = "富豪场";

}  // namespace

RateGameUI::RateGameUI()
    : PHZModeGameUI(CLS_NAME, "layout_rate_gameui",
                    {"LeftTop/BtnSeting", "RightBottom/BtnTing", {"LeftTop/RoundInfoBg", "RightTop/TaskRoot"}}) {}

// Climbs from the node and puts each parent's name in front, stopping short of the running scene,
// so the scene's own name is not part of the path: B under A gives "A/B".
std::string RateGameUI::pathFromScene(const eng::Node& n) const {
    const eng::Node* scene = SceneManager::getInstance().getRunScene();
    std::string path;
    for (const eng::Node* at = &n; at && at != scene; at = at->getParent())
        path = path.empty() ? at->getName() : at->getName() + "/" + path;
    return path;
}

void RateGameUI::loadMode() {
    if (eng::Node* root = node(TASK_ROOT))
        EventUtils::dispatchEvent(MatchEventConfig::MATCH_CREATE_TASK_BUTTON, {{"parent", pathFromScene(*root)}});
    if (eng::Node* rule = node("LeftTop/RoundInfoBg"))
        NodeEx::addNodeClick(*rule, [] {
            if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->rateCtl) ns->rateCtl->openGoldRule();
        });
    updateRoomType();
}

void RateGameUI::updateRound() {
    setText("LeftTop/Info", "休闲区—");
    updateRoomType();
}

void RateGameUI::updateRoomType() {
    PHZNamespace* ns = PHZNamespace::find();
    // With no controller or no object here the name becomes null, and kNoName is shown in its
    // place.
    const Json info = ns && ns->gameplayCtl ? ns->gameplayCtl->getGameData().getRateRoomInfo() : Json();
    const Json name = info.is_object() ? info.value("name", Json()) : Json();
    setText("LeftTop/RoomType",
            name.is_string() && !name.get<std::string>().empty() ? name.get<std::string>() : kNoName);
}

}  // namespace phz
