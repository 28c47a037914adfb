/*
 * Keeps the latest transfer offers and runs one transfer against them. Each accepted offer reply
 * replaces the held data and then tells the views by event. A transfer remembers its id until the
 * next one, since its reply is applied to the offer of that id. After a success the offer is
 * zeroed locally and the offers are fetched again.
 */
#include "lobby/controller/GoldTransferController.h"

#include "common/config/CMNEventConfig.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

namespace L = LobbyEventConfig;
using G = GrpcDefines;

bool open(int func) {
    const FuncOpenCheck* funcs = FuncOpenCheck::find();
    // Without a FuncOpenCheck instance each function counts as open.
    return !funcs || funcs->isOpen(func);
}

// The player could still bind WeChat, which may bring offers to light.
bool wechatBindWanted() {
    const UserData* user = CurrentUser::get();
    return user && !user->isBindWechat() && open(FuncOpenCheck::WECHAT_BIND);
}

}  // namespace

GoldTransferController::GoldTransferController(eng::Director& director) : Service(director) {}

void GoldTransferController::registerListeners() {
    // The instance is looked up when the login event arrives, so the listener holds no pointer to
    // a controller.
    EventUtils::registeEventListener(TAG, CMNEventConfig::CMN_EVT_LOGINSUCESS,
                                     [](Json&) { getInstance().getItemTransferInfo(); });
}

void GoldTransferController::getItemTransferInfo() {
    if (PlatformManager::getInstance().isIOSReview()) return;
    MessageCenter::getInstance().sendMsg(&G::player_getItemTransferInfo, {{"transferIds", {FIRST_APP, SECOND_APP}}});
}

void GoldTransferController::processItemTransferInfo(const Json& reply) {
    // A failed request's body carries neither: the offers held stay.
    if (!Record::find(reply, "transferInfoList") || !Record::find(reply, "deadline")) return;
    // The old object is destroyed here, so a pointer from an earlier getGTData() must not be kept
    // across replies. The events follow the replacement so that listeners read the new offers.
    goldTransferData = std::make_unique<GoldTransferData>(reply, wechatBindWanted());
    EventUtils::dispatchEvent(L::LOBBY_EVT_UPDATE_GT_BUTTON);
    EventUtils::dispatchEvent(L::LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO);
}

bool GoldTransferController::checkTransferInfo() const {
    if (!open(FuncOpenCheck::GOLD_TRANS)) return true;
    if (!goldTransferData || goldTransferData->isDisableFunction()) return true;
    const std::optional<int64_t> deadline = goldTransferData->getDeadline();
    // The deadline itself still counts as open: with a deadline of 1000 the entry shows at server
    // time 1000 and hides at 1001. No deadline hides it.
    return !deadline || TimeUtils::getServerTime() > *deadline;
}

void GoldTransferController::doItemTransfer(int transferId) {
    DisplayUtils::showLoading();
    // The reply handler reads no transfer id from the reply and relies on this one, so the next
    // transfer must wait for the reply.
    currentTransferId = transferId;
    MessageCenter::getInstance().sendMsg(&G::player_doItemTransfer, {{"transferId", transferId}});
}

void GoldTransferController::doItemTransferReply(const Json& reply) {
    DisplayUtils::hideLoading();
    // A reply without a result code is read as -1 and so counts as a failure.
    if (Record::integer(reply, "resultCode", -1) != 0) {
        const std::string message = Record::text(reply, "message");
        if (!message.empty()) DisplayUtils::showToast(StringUtil::panelText(message));
        return;
    }
    const int64_t gained = Record::int64(Record::object(reply, "gainItem"), "num");
    DisplayUtils::showToast(DONE_TEXT + std::to_string(gained));
    // Zeroed at once so that the views redraw the offer as spent before the fresh offers arrive.
    if (goldTransferData && currentTransferId) {
        goldTransferData->setTransferGoldById(*currentTransferId, 0);
        goldTransferData->setGainItemById(*currentTransferId, 0);
    }
    EventUtils::dispatchEvent(L::LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO);
    getItemTransferInfo();
}

void GoldTransferController::openGoldTransferPanel() {
    PanelManager::getInstance().createPanel(PANEL);
}
