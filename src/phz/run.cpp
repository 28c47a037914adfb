#include "phz/run.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Global.h"
#include "core/PrintLines.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZReplayController.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/RuleLog.h"
#include "phz/views/PHZViews.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "platform/PlatformManager.h"

namespace phz {
namespace {

constexpr const char* kListenerTag = "PHZ_CUSTOM_EVENT";
constexpr const char* kTextureMap = "phz.TextureMap";
constexpr const char* kFirstCard = "phz/game/cards/1.png";

void coreInit() {
    releasePrint("phz core init >>");
    RuleLog::setSink([](std::string_view tag, std::string_view text) {
        // A line goes out as printLog prints it, without a pass through the formatter: the rules
        // log every hand they arrange.
        const std::string name(tag);
        if (!text.empty() && text.find('\n') == std::string_view::npos) {
            printLogLines(name.c_str(), text);
        } else {
            printLog(name.c_str(), "%.*s", static_cast<int>(text.size()), text.data());
        }
    });
}

void loadTextures() {
    tryCall([] {
        ResManager& res = ResManager::getInstance();
        if (!res.addResMap(kTextureMap)) throw std::runtime_error("the game's texture map is missing");
        res.loadTextures({kFirstCard});
    });
}

// The comeback waits its turn in the push queue, which also checks that the room is this game's.
void onComeback(Json& event) {
    PHZNamespace* ns = PHZNamespace::find();
    if (!ns || !ns->mqCtl) return;
    ns->mqCtl->push(
        event,
        [](const Json& record) {
            if (PHZNamespace* n = PHZNamespace::find(); n && n->gameplayCtl) n->gameplayCtl->onComeback(record);
        },
        "room.sync");
}

// A recording fetched by the lobby: its pushes go straight to the round controller, not
// through the push queue.
void onReplay(Json& event) {
    PHZNamespace* ns = PHZNamespace::find();
    if (ns && ns->replayCtl) ns->replayCtl->onReplay(event.value("data", Json::object()));
}

// A recorded hand drawn into another screen's node (the match area's rating ranking).
void onShowCardBox(Json& event) {
    PHZNamespace* ns = PHZNamespace::find();
    if (ns && ns->rateCtl) ns->rateCtl->onShowCardBox(event);
}

// A screen that wants the table background: the payload's callback gets its picture.
void onUpdateCreateBg(Json& event) {
    PHZNamespace* ns = PHZNamespace::find();
    if (ns && ns->setCtl) ns->setCtl->updateBgInCreate(event);
}

void registerListeners() {
    EventUtils::registeAllListeners(
        kListenerTag, {EventUtils::createEventCustomListener(eventIdx::EVENT_COMEBACK, onComeback),
                       EventUtils::createEventCustomListener(eventIdx::EVENT_REPLAY, onReplay),
                       EventUtils::createEventCustomListener(eventIdx::EVENT_SHOW_CARDBOX, onShowCardBox),
                       EventUtils::createEventCustomListener(eventIdx::EVENT_UPDATE_CREATEBG, onUpdateCreateBg)});
}

}  // namespace

void createServices(eng::Director& director) {
    GameTableUIConfig::createCache(director);
    PHZNamespace::create(director);
}

void run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    // Started once per run: the namespace's mark.
    if (const PHZNamespace* ns = PHZNamespace::find(); ns && ns->started) return;
    coreInit();
    PHZWatcher::registerHandlers();
    registerViews();
    tryCall([] { PlatformManager::getInstance().init(); });
    loadTextures();
    if (!PHZNamespace::find()) createServices(*director);
    PHZNamespace::find()->started = true;
    registerListeners();
}

}  // namespace phz
