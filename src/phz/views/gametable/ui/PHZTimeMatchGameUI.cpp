/*
 * Fills the match title and standing line by a question and an answer: `updateRound` sends an
 * event with the match room id and a callback token, and `onDeskInfo` writes the reply. Round and
 * player numbers come from the local game record, ranks from the reply.
 */
#include "phz/views/gametable/ui/PHZTimeMatchGameUI.h"

#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "names/MatchEventConfig.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "record/Record.h"

namespace phz {

namespace {

constexpr const char* kTitle = "CenterTop/MatchTitle";

const PHZGameData* record() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

}  // namespace

PHZTimeMatchGameUI::PHZTimeMatchGameUI()
    : PHZModeGameUI(CLS_NAME, "layout_timematch_gameui", {"RightTop/BtnSeting", "RightBottom/root/BtnTing"}) {}

void PHZTimeMatchGameUI::updateRound() {
    const PHZGameData* game = record();
    const eng::NodeRef self = getRef();
    // The event carries JSON, so the callback is stashed and travels as a number. It holds a node
    // reference because the answer may come after the screen is gone.
    const int64_t token = EventCallbacks::getInstance().stash([self](const Json& desk) {
        if (auto* v = dynamic_cast<PHZTimeMatchGameUI*>(self.get())) v->onDeskInfo(desk);
    });
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_GET_TIMER_INFO,
                              {{"matchRoomDataId", game ? game->getMatchRoomDataId() : Json()}, {"callback", token}});
}

void PHZTimeMatchGameUI::onDeskInfo(const Json& desk) {
    if (!desk.is_object()) return;
    const PHZGameData* game = record();
    const int type = Record::integer(desk, "types");
    // Stays empty for any other type, which clears the line. With table rank 2, three players and
    // round 4 of 8, LIMITSCORE gives "本桌:2/3,局数4/8".
    std::string info;
    if (type == LIMITSCORE) {
        info = "本桌:" + Record::text(desk, "rankAtTable") + "/" + std::to_string(game ? game->getPlayerNum() : 0) +
               ",局数" + std::to_string(game ? game->getCurRound() : 0) + "/" +
               std::to_string(game ? game->getTotalRound() : 0);
    } else if (type == QUICK) {
        info = "排名:" + Record::text(desk, "rank") + "/" + Record::text(desk, "playerCount");
    }
    setText("LeftTop/Info", info);
    setText(kTitle, Record::text(desk, "name"));
}

}  // namespace phz
