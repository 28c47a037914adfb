/*
 * Runs the relief offer as two round trips to the server. openRelievePanel stores the requester's
 * callback and asks for the rules; the reply returns through MessageCenter to
 * processRelieveConfig, which opens the panel or runs that callback. The claim is the second trip,
 * from getRelieve to processRelieve. Each request shows the loading display and its reply handler
 * hides it.
 */
#include "common/controller/RelieveController.h"

#include <memory>
#include <stdexcept>

#include "common/controller/ItemController.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "common/views/panel/relieve/RelievePanel.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "record/Record.h"

namespace {

// The first entry of a list of records, when it is one.
const Json* firstOf(const Json& reply, const char* key) {
    const Json& list = Record::list(reply, key);
    return !list.empty() && list.front().is_object() ? &list.front() : nullptr;
}

}  // namespace

RelieveController::RelieveController() : Service("singleton mode") {}

RelieveController::~RelieveController() = default;

void RelieveController::registerHandlers(MessageCenter& center) {
    center.registerHandler(
        "common", &GrpcDefines::player_getRelieveConfig,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processRelieveConfig(reply); });
    center.registerHandler(
        "common", &GrpcDefines::player_getRelieve,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processRelieve(reply); });
}

void RelieveController::registerListeners() {
    // An open by event passes no callback, so a player who doesn't qualify then sees nothing.
    EventUtils::registeEventListener("RelieveController", CMN_EVT_ONOPENRELIEVE,
                                     [](Json&) { getInstance().openRelievePanel(); });
}

void RelieveController::openRelievePanel(Callback callback) {
    // There is one slot: opening again before the reply replaces the callback stored earlier.
    callback_ = std::move(callback);
    getRelieveConfig();
}

void RelieveController::getRelieveConfig() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_getRelieveConfig, {{"gameId", common::SERVER_GAME_ID()}});
}

// A missing or unreadable rule counts as not qualified. With a limit of num 1000, a player holding
// 999 passes and one holding 1000 doesn't; with countTimes 3, usedTimes 2 passes and 3 doesn't.
bool RelieveController::qualifies(const Json& reply) {
    const Json* limit = firstOf(reply, "itemLimit");
    const std::optional<int64_t> itemId = limit ? Record::toInt64(Record::field(*limit, "itemId")) : std::nullopt;
    if (!itemId) return false;
    const int64_t threshold = Record::int64(*limit, "num");
    if (ItemController::getInstance().getItemCount(static_cast<int>(*itemId)) >= threshold) return false;
    const std::optional<int64_t> used = Record::toInt64(Record::field(reply, "usedTimes"));
    const std::optional<int64_t> allowed = Record::toInt64(Record::field(reply, "countTimes"));
    return used && allowed && *used < *allowed && firstOf(reply, "items");
}

void RelieveController::processRelieveConfig(const Json& reply) {
    DisplayUtils::hideLoading();
    // Taken out and cleared before use, so a callback that opens the relief again can store a new
    // one. When the panel opens, the callback is dropped uncalled.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (qualifies(reply)) {
        RelievePanel::registerClass();
        PanelManager::getInstance().createPanel(RelievePanel::MODULE_PATH, {}, true, false, reply);
        return;
    }
    if (callback) tryCall(callback);
}

void RelieveController::getRelieve() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_getRelieve, {{"gameId", common::SERVER_GAME_ID()}});
}

void RelieveController::processRelieve(const Json& reply) {
    DisplayUtils::hideLoading();
    // The object test comes first because value() throws on other types; a missing message reads
    // as null and shows no toast.
    if (reply.is_object() && reply.value("message", Json()).is_string()) {
        DisplayUtils::showToast(reply["message"].get<std::string>());
    }
}
