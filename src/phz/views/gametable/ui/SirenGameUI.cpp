/*
 * Shows the private room's number and a line with the time and the round count, both read from the
 * game data at the moment of drawing. loadMode sets the number once and starts the timer that
 * calls updateRound; the rule button only dispatches a lobby event.
 */
#include "phz/views/gametable/ui/SirenGameUI.h"

#include <ctime>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"

namespace phz {

namespace {

constexpr const char* kNoCode = "- - - - - -";

// Null outside a round; the callers then use zeros, which gives "0/0" rounds and the kNoCode
// dashes.
const PHZGameData* record() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

std::string clock() {
    const auto now = static_cast<std::time_t>(TimeUtils::getServerTime());
    std::tm local{};
    localtime_r(&now, &local);
    // "%H:%M" needs five characters and the terminating null, so eight are enough.
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

}  // namespace

SirenGameUI::SirenGameUI()
    : PHZModeGameUI(CLS_NAME, "layout_siren_gameui",
                    {"RightTop/BtnSeting", "RightBottom/root/BtnTing", {"RightTop/BtnRule"}}) {}

void SirenGameUI::loadMode() {
    if (eng::Node* b = node("RightTop/BtnRule")) NodeEx::addNodeClick(*b, [this] { onRule(); });
    updateRoomId();
    // The clock text ages without any round event, so the line is rewritten every kRoundInterval
    // seconds and can lag by about that much.
    NodeEx::schedule(
        *this, [this] { updateRound(); }, kRoundInterval);
}

std::string SirenGameUI::roomIdText(const std::string& code) {
    if (code.empty()) return std::string("房间号:") + kNoCode;
    return "房间号:" + StringUtil::clipString(code, kCodeShown);
}

void SirenGameUI::updateRoomId() {
    const PHZGameData* game = record();
    const int64_t code = game ? game->getRoomCode() : 0;
    setText("LeftTop/RoomId", roomIdText(code > 0 ? std::to_string(code) : std::string()));
}

void SirenGameUI::updateRound() {
    const PHZGameData* game = record();
    const int cur = game ? game->getCurRound() : 0;
    const int total = game ? game->getTotalRound() : 0;
    setText("LeftTop/Info", clock() + "    " + std::to_string(cur) + "/" + std::to_string(total) + "局");
}

void SirenGameUI::onRule() {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENROOMRESULT);
}

}  // namespace phz
