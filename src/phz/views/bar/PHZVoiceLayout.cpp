/*
 * Starts the table's voice chat by raising a single start request that carries the seat points. On
 * load it asks for the voice module, then reads the game record, and registers a listener only
 * when the game type is BATTLE. The send-info event leads to showVoice, which builds the record
 * from the current user, the game data and the seat positions and passes it on. The listener is
 * dropped by its tag on destroy.
 */
#include "phz/views/bar/PHZVoiceLayout.h"

#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "voice/VoiceInitRequest.h"

namespace phz {

namespace {

constexpr const char* TAG = "PHZVoiceLayout";

// Null while the namespace or its controller is absent, so each caller tests the result; it is
// looked up anew per call and not kept.
const PHZGameData* record() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? &ns->gameplayCtl->getGameData() : nullptr;
}

Json screenPoint(float x, float y) {
    return {{"x", x}, {"y", y}};
}

}  // namespace

PHZVoiceLayout::PHZVoiceLayout() : BaseNode("PHZVoiceLayout") {
    setName("PHZVoiceLayout");
}

void PHZVoiceLayout::onLoad() {
    tryCall([] { ViewRegistry::requireModule(VOICE_MODULE); });
    const PHZGameData* game = record();
    if (!game || game->getGameType() != enums::GAME_TYPE::BATTLE) {
        printLog(TAG, "model replay, have not voice.");
        return;
    }
    // The listener holds a node reference instead of `this` and tests what it yields before the
    // call.
    const eng::NodeRef self = getRef();
    EventUtils::registeEventListener(EVENT_TAG, eventIdx::EVENT_SENDINFO, [self](Json&) {
        if (auto* v = static_cast<PHZVoiceLayout*>(self.get())) v->showVoice();
    });
}

void PHZVoiceLayout::onDestroy() {
    EventUtils::removeAllListeners(EVENT_TAG);
}

Json PHZVoiceLayout::voiceRecord() {
    const UserData* user = CurrentUser::get();
    const PHZGameData* game = record();
    const eng::Director* d = eng::Director::getInstance();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{1334, 750};
    const float inset = d ? d->getSafeArea().origin.x : 0.f;
    const bool wide = s.height > 0 && s.width / s.height > GameTableUIConfig::kWideAspect;
    // At a visible width of 1334 with no inset this gives 1274, or 1239 on a wide screen.
    const float right = s.width - inset - (wide ? kWideRecordRight : kRecordRight);
    Json players = Json::array();
    const int count = game ? game->getPlayerNum() : 0;
    // With no game the count is 0, so the body never touches the null pointer. A seat without a
    // position is left out, while one without a player stays in with an empty guid.
    for (int view = 1; view <= count; ++view) {
        const GameTableUIConfig::PlayerPos* pos = GameTableUIConfig::get().playerPos(count, view);
        const PHZPlayerData* p = game->getPlayerByViewId(view);
        if (!pos) continue;
        // Seat points are from the screen centre; the voice module takes screen points.
        players.push_back({{"wpos", screenPoint(pos->pos.x + 40 + s.width / 2, pos->pos.y + 190 + s.height / 2)},
                           {"guid", p ? p->getGUid() : std::string()}});
    }
    return {{"localZOrder", 0},
            {"userCode", user ? user->getUserCode() : 0},
            {"voiceNodeProps",
             {{"roomCode", game ? game->getRoomCode() : 0},
              {"recording", {{"wpos", screenPoint(right, kRecordUp)}, {"guid", user ? user->getUserId() : ""}}},
              {"players", players}}}};
}

void PHZVoiceLayout::showVoice() {
    if (started_) return;
    // Set before the request goes out, so a call made while it is being raised returns at the test
    // above.
    started_ = true;
    VoiceInitRequest::raise(*this, voiceRecord());
}

}  // namespace phz
