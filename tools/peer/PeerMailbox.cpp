/*
 * Answers the players' mail calls from memory, with one box per player id. The one way in is
 * request: it takes the lock, finds or makes the box, and either works on the inbox itself or
 * hands a claim to receive. A claim moves an award mail from the inbox to the received list and
 * pays its attachments into the shared PeerBag. Neither boxOf nor receive takes a lock, so both
 * must run inside request.
 */
#include "peer/PeerMailbox.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace peer {

namespace {

using Json = nlohmann::json;

// "y-m-d h:m:s" in the peer's local time, as the mail service writes its times.
std::string timeText(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &local);
    return out;
}

std::set<std::int64_t> idsOf(const Json& body) {
    // Entries that are not integers are skipped and a repeated id counts once.
    std::set<std::int64_t> ids;
    const Json list = body.is_object() ? body.value("mailIds", Json::array()) : Json::array();
    for (const Json& id : list) {
        if (id.is_number_integer()) ids.insert(id.get<std::int64_t>());
    }
    return ids;
}

// The attachments of a mail's text, "id=num" pieces joined by "&".
Json amountsOf(const std::string& extra) {
    // "19=10&0=8888" gives ten of item 19 and 8888 of item 0. A piece without exactly one "=" is
    // skipped, and an empty text gives an empty array.
    Json out = Json::array();
    size_t start = 0;
    while (start <= extra.size()) {
        const size_t amp = extra.find('&', start);
        const std::string piece = extra.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const size_t eq = piece.find('=');
        if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos) {
            // stoi and stoll throw on text that starts with no number and on a number out of
            // range; only that piece is lost and the scan goes on.
            try {
                out.push_back({{"itemId", std::stoi(piece.substr(0, eq))}, {"num", std::stoll(piece.substr(eq + 1))}});
            } catch (const std::exception&) {}
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

// Both lists grow at the front, so cutting from the back drops the oldest mails.
void bound(std::deque<Json>& list, std::size_t most) {
    while (list.size() > most) list.pop_back();
}

}  // namespace

bool PeerMailbox::handles(const std::string& path) {
    static const std::set<std::string> paths = {"mail.getZpMails",     "mail.getReceiveZpMails",
                                                "mail.receiveZpMails", "mail.setReadedZpMails",
                                                "mail.deleteZpMails",  "mail.sendZpMails"};
    return paths.count(path) > 0;
}

// Ids are counted per box, so a mail id means something only together with its player. 30LL makes
// the thirty days a 64-bit product: 2,592,000,000 ms does not fit a 32-bit int.
Json PeerMailbox::newMail(Box& box, const std::string& title, const std::string& content, int type,
                          const std::string& extra, std::int64_t nowMs) {
    return {{"mailId", box.nextId++},
            {"title", title},
            {"content", content},
            {"senderNickname", "系统"},
            {"sendTime", timeText(nowMs)},
            {"expireTime", timeText(nowMs + 30LL * 86400 * 1000)},
            {"status", kUnread},
            {"type", type},
            {"extra", extra}};
}

// The first call for a player makes the box with two mails, ids 1 and 2. The gift is pushed last
// and dated a minute later, so it heads the newest-first inbox. The reference stays good while
// other boxes are added, since map nodes do not move.
PeerMailbox::Box& PeerMailbox::boxOf(const std::string& guid, std::int64_t nowMs) {
    auto it = boxes_.find(guid);
    if (it != boxes_.end()) return it->second;
    Box& box = boxes_[guid];
    box.inbox.push_front(newMail(box, "欢迎来到跑胡子", "祝您游戏愉快，牌运亨通！", kPlain, "", nowMs - 60000));
    box.inbox.push_front(newMail(box, "新手礼包", "送上新手礼包一份，请查收。", kAward, "19=10&0=8888", nowMs));
    return box;
}

Json PeerMailbox::page(const std::deque<Json>& list) {
    Json out = Json::array();
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kPage); ++i) out.push_back(list[i]);
    return out;
}

PeerMailbox::Outcome PeerMailbox::request(const std::string& guid, const std::string& path, const Json& body,
                                          const Json& bagSeed, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Outcome out;
    Box& box = boxOf(guid, nowMs);
    const std::set<std::int64_t> ids = idsOf(body);
    const auto named = [&ids](const Json& m) { return ids.count(m.value("mailId", std::int64_t{-1})) != 0; };
    Json acted = Json::array();
    if (path == "mail.getZpMails") {
        out.body = {{"mails", page(box.inbox)}};
    } else if (path == "mail.getReceiveZpMails") {
        out.body = {{"mails", page(box.received)}};
    } else if (path == "mail.receiveZpMails") {
        receive(guid, box, body, bagSeed, nowMs, out);
    } else if (path == "mail.setReadedZpMails") {
        for (Json& m : box.inbox) {
            if (!named(m)) continue;
            m["status"] = kRead;
            acted.push_back(m["mailId"]);
        }
        out.body = {{"resultCode", 0}, {"mailIds", acted}};
    } else if (path == "mail.deleteZpMails") {
        // Only a mail already read can be deleted, and an award mail is kept here even then, so
        // its attachments can still be claimed. The reply lists just the ids that went.
        std::erase_if(box.inbox, [&](const Json& m) {
            const bool gone = named(m) && m.value("status", kUnread) == kRead && m.value("type", kPlain) != kAward;
            if (gone) acted.push_back(m["mailId"]);
            return gone;
        });
        out.body = {{"resultCode", 0}, {"mailIds", acted}};
    } else if (path == "mail.sendZpMails") {
        Json made = Json::array();
        const Json mails = body.is_object() ? body.value("mails", Json::array()) : Json::array();
        for (const Json& m : mails) {
            if (!m.is_object()) continue;
            Json mail =
                newMail(box, m.value("title", std::string()), m.value("content", std::string()), kPlain, "", nowMs);
            // Each mail goes to the front, so the last one of the request ends on top, while the
            // push keeps the request's order.
            box.inbox.push_front(mail);
            made.push_back(std::move(mail));
        }
        bound(box.inbox, kMaxMails);
        out.body = {{"resultCode", 0}};
        if (!made.empty()) out.pushes.push_back({guid, "mail.flushZpMail", {{"mails", made}}});
    }
    return out;
}

void PeerMailbox::receive(const std::string& guid, Box& box, const Json& body, const Json& bagSeed, std::int64_t nowMs,
                          Outcome& out) {
    const std::set<std::int64_t> ids = idsOf(body);
    Json acted = Json::array();
    Json records = Json::array();
    Json changed = Json::array();
    // erase_if runs the test once for each mail, so the payout inside it happens once. A claimed
    // mail has left the inbox, and naming its id again finds nothing to pay.
    std::erase_if(box.inbox, [&](const Json& m) {
        if (!ids.count(m.value("mailId", std::int64_t{-1})) || m.value("type", kPlain) != kAward) return false;
        for (const Json& a : amountsOf(m.value("extra", std::string()))) {
            const int itemId = a["itemId"].get<int>();
            bag_.change(guid, itemId, a["num"].get<std::int64_t>(), bagSeed);
            changed.push_back(bag_.record(guid, itemId, bagSeed));
        }
        Json record = m;
        record["status"] = kRead;
        record["receiverTime"] = timeText(nowMs);
        box.received.push_front(record);
        records.push_back(std::move(record));
        acted.push_back(m["mailId"]);
        return true;
    });
    bound(box.received, kMaxMails);
    out.body = {{"resultCode", 0}, {"mailIds", acted}};
    if (!records.empty()) out.pushes.push_back({guid, "mail.flushReceiveZpMail", {{"mails", records}}});
    if (!changed.empty()) out.pushes.push_back({guid, "item.flushUserItems", {{"itemList", changed}}});
}

}  // namespace peer
