/*
 * Keeps two mail lists, one for SYS_MAILS and one for GETED_MAILS, and feeds the mail screens and
 * the red dot from them. Requests send only ids; the lists change when a reply or push arrives,
 * and each such change is stamped before the view is told. A list owns its records in `mails` and
 * finds them through plain pointers in `index`, so the two must change together. Opening the panel
 * is a stored wish, carried out once the current tab has had its first full list.
 */
#include "lobby/controller/MailController.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/view/BasePanel.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/mail/MailListView.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

using G = GrpcDefines;
namespace L = LobbyEventConfig;

// A reply without a result code reads as -1 and counts as failed.
bool succeeded(const Json& reply) {
    return Record::integer(reply, "resultCode", -1) == 0;
}

// Null records are skipped. `wanted` is a plain function pointer, so the lambdas passed in cannot
// capture anything.
Json idsOf(const std::vector<const MailData*>& records, bool (*wanted)(const MailData&)) {
    Json ids = Json::array();
    for (const MailData* r : records) {
        if (r && wanted(*r)) ids.push_back(r->getMailID());
    }
    return ids;
}

// Uses the same key text as the tab index, so ids from a reply can be looked up there; an id named
// twice counts once.
std::set<std::string> keysOf(const Json& ids) {
    std::set<std::string> keys;
    for (const Json& id : Record::asList(ids)) keys.insert(MailData::keyOf(id));
    return keys;
}

}  // namespace

MailController::MailController(eng::Director& director) : Service(director) {}

// ---- requests

void MailController::sendGetMailList(std::optional<int> tab) {
    DisplayUtils::showLoading();
    const Json body = {{"gameId", common::SERVER_GAME_ID()}, {"startIndex", 0}, {"limit", 20}};
    // No tab, or one other than GETED_MAILS, asks for the list that processMailListData takes.
    MessageCenter::getInstance().sendMsg(tab == GETED_MAILS ? &G::mail_getReceiveZpMails : &G::mail_getZpMails, body);
}

void MailController::sendReceiveMails(const std::vector<const MailData*>& records) {
    Json ids = idsOf(records, [](const MailData& m) { return m.isRewardMail(); });
    if (ids.empty()) {
        DisplayUtils::showToast(NOTHING_TO_CLAIM);
        return;
    }
    // Shown only after the check for an empty list: without a request no reply would come to hide
    // it.
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mail_receiveZpMails, {{"mailIds", std::move(ids)}});
}

void MailController::sendReadyMails(const std::vector<const MailData*>& records, bool silent) {
    // Mails already read are left out, and nothing is sent or shown when none remain.
    Json ids = idsOf(records, [](const MailData& m) { return !m.isReaded(); });
    if (ids.empty()) return;
    if (!silent) DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mail_setReadedZpMails, {{"mailIds", std::move(ids)}});
}

void MailController::sendDelMails(const std::vector<const MailData*>& records) {
    // A read mail that has a reward is not sent, so deleting all read mails does not throw a
    // reward away.
    Json ids = idsOf(records, [](const MailData& m) { return m.isReaded() && !m.isRewardMail(); });
    if (ids.empty()) {
        DisplayUtils::showToast(NOTHING_TO_DELETE);
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mail_deleteZpMails, {{"mailIds", std::move(ids)}});
}

// The pointers are borrowed from the inbox and end with its records; the callers below use them at
// once and do not keep them.
std::vector<const MailData*> MailController::inboxRecords() const {
    std::vector<const MailData*> out;
    out.reserve(inbox_.mails.size());
    for (const auto& m : inbox_.mails) out.push_back(m.get());
    return out;
}

void MailController::markAllRead() {
    sendReadyMails(inboxRecords());
}

void MailController::receiveAll() {
    sendReceiveMails(inboxRecords());
}

void MailController::delAllRead() {
    sendDelMails(inboxRecords());
}

// ---- lists and pushes

void MailController::_insertMails(Tab& tab, const Json& mails) {
    for (const Json& server : Record::asList(mails)) {
        if (!server.is_object()) continue;
        const std::string key = MailData::keyOf(Record::field(server, "mailId"));
        auto held = tab.index.find(key);
        // A mail already held is updated in place, which avoids a second row and keeps its pointer
        // in the index valid.
        if (held != tab.index.end()) {
            held->second->updateServerData(server);
            continue;
        }
        tab.mails.push_back(std::make_unique<MailData>(server));
        // Points at the record and not at its slot in the vector, so the entry stays valid when
        // `mails` grows or is sorted.
        tab.index[key] = tab.mails.back().get();
    }
}

void MailController::sortTab(int tab, Tab& list) {
    // Each time is read once: a text read as a date costs more than the comparison.
    std::vector<std::pair<int64_t, std::unique_ptr<MailData>>> keyed;
    keyed.reserve(list.mails.size());
    for (auto& m : list.mails) {
        const int64_t t = tab == GETED_MAILS ? m->getReceiveUnixTime() : m->getSendUnixTime();
        keyed.emplace_back(t, std::move(m));
    }
    // Newest first; mails with the same time keep their order. Times 5, 9, 5 become 9 and then the
    // two fives as they stood.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    list.mails.clear();
    for (auto& [t, m] : keyed) list.mails.push_back(std::move(m));
}

// With a stamp of 100, a clock at 105 gives 105, while a clock at 100 or set back to 90 gives 101.
void MailController::stamp(Tab& tab) const {
    // Strictly increasing: two changes within one second are still two changes, or the screens
    // that compare stamps would keep rows drawn from the older list.
    tab.stamp = std::max(static_cast<int64_t>(std::time(nullptr)), tab.stamp + 1);
}

void MailController::takeFullList(int tab, const Json& reply) {
    DisplayUtils::hideLoading();
    Tab& list = tabOf(tab);
    list.mails.clear();
    list.index.clear();
    // Set even when the reply has no mails; an empty tab would otherwise count as not fetched and
    // the panel would wait on.
    list.loaded = true;
    stamp(list);
    _insertMails(list, Record::field(reply, "mails"));
    sortTab(tab, list);
    updateMailList(tab);
    // Comes last, so a panel that was waiting for this tab opens on the filled and sorted list.
    checkOpenView();
}

// Leaves `loaded` alone: a push may hold only some of the mails, so a tab that was never fetched
// still asks for its full list when opened.
void MailController::takePush(int tab, const Json& push) {
    Tab& list = tabOf(tab);
    _insertMails(list, Record::field(push, "mails"));
    stamp(list);
    sortTab(tab, list);
    updateMailList(tab);
}

void MailController::processMailListData(const Json& reply) {
    takeFullList(SYS_MAILS, reply);
}

void MailController::processMailRewardList(const Json& reply) {
    takeFullList(GETED_MAILS, reply);
}

void MailController::processUpdateMailList(const Json& push) {
    takePush(SYS_MAILS, push);
}

void MailController::processUpdateMailRewardList(const Json& push) {
    takePush(GETED_MAILS, push);
}

void MailController::processSendMail(const Json&) {
    DisplayUtils::hideLoading();
}

// ---- replies to the player's requests

void MailController::_delMails(const Json& ids) {
    const std::set<std::string> keys = keysOf(ids);
    std::erase_if(inbox_.mails, [&](const std::unique_ptr<MailData>& m) {
        const std::string key = m->mailKey();
        if (!keys.count(key)) return false;
        // The index entry goes together with the record; left behind, it would point at a
        // destroyed mail.
        inbox_.index.erase(key);
        return true;
    });
}

void MailController::afterInboxChange() {
    stamp(inbox_);
    updateMailList(SYS_MAILS);
}

void MailController::processReceiveMails(const Json& reply) {
    DisplayUtils::hideLoading();
    if (!succeeded(reply)) return;
    const Json& ids = Record::list(reply, "mailIds");
    Json rewards = Json::array();
    // The rewards are gathered before _delMails destroys the records that hold them. Ids not in
    // the inbox are skipped.
    for (const Json& id : ids) {
        auto held = inbox_.index.find(MailData::keyOf(id));
        if (held == inbox_.index.end()) continue;
        for (Json& r : held->second->getRewardInfo()) rewards.push_back(std::move(r));
    }
    if (!rewards.empty()) DisplayUtils::openGetRewardPanel(rewards);
    _delMails(ids);
    afterInboxChange();
    PanelManager::getInstance().closePanel("MailDetailPanel");
}

void MailController::processReadyMails(const Json& reply) {
    DisplayUtils::hideLoading();
    if (!succeeded(reply)) return;
    // Only the held records are marked; an id that is no longer in the inbox is passed over.
    for (const std::string& key : keysOf(Record::list(reply, "mailIds"))) {
        auto held = inbox_.index.find(key);
        if (held != inbox_.index.end()) held->second->markRead();
    }
    afterInboxChange();
}

void MailController::processDelMails(const Json& reply) {
    DisplayUtils::hideLoading();
    if (!succeeded(reply)) return;
    _delMails(Record::list(reply, "mailIds"));
    afterInboxChange();
    PanelManager::getInstance().closePanel("MailDetailPanel");
}

// ---- views

int64_t MailController::getDataSyncTime(int tab) const {
    return tabOf(tab).stamp;
}

void MailController::updateMailList(int tab) {
    if (currentTab_ == tab) {
        BasePanel* panel = PanelManager::getInstance().getPanel("MailPanel");
        // A dynamic_cast of null gives null, so a non-null `view` also proves that `panel` may be
        // dereferenced.
        if (auto* view = dynamic_cast<MailListView*>(panel); view && panel->isActive()) view->updateMailList(tab);
    }
    if (tab != GETED_MAILS) {
        // For an empty inbox std::all_of is true, so the red dot is hidden.
        const bool allRead =
            std::all_of(inbox_.mails.begin(), inbox_.mails.end(), [](const auto& m) { return m->isReaded(); });
        EventUtils::dispatchEvent(allRead ? L::MAIL_HIDE_RED : L::MAIL_SHOW_RED);
    }
}

void MailController::openMailPanel(std::optional<int> tab) {
    // Comes first because it sets the tab that checkOpenView reads. A loaded tab then opens at
    // once; otherwise takeFullList opens it when the reply arrives.
    switchMailTab(tab.value_or(SYS_MAILS));
    openPending_ = true;
    checkOpenView();
}

void MailController::switchMailTab(int tab) {
    currentTab_ = tab;
    // A tab that was fetched once is drawn from the held list without a new request, as replies
    // and pushes keep changing that list.
    if (!tabOf(tab).loaded)
        sendGetMailList(tab);
    else
        updateMailList(tab);
}

void MailController::checkOpenView() {
    if (!openPending_ || !currentTab_ || !tabOf(*currentTab_).loaded) return;
    // Cleared before the panel opens, so a later full list does not open it again.
    openPending_ = false;
    LobbyPanels::open(MAIL_PANEL, *currentTab_);
}

void MailController::openMailDetail(const MailData& record) {
    LobbyPanels::open(DETAIL_PANEL, record.serverData());
}
