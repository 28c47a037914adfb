#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/MailData.h"

namespace eng {
class Director;
}

// The mail: the inbox and the claim records, each fetched whole, merged with the server's
// pushes, stamped on every change and indexed by mail id; the claim, mark-read and delete
// requests; the mail button's red dot; the mail screens' openers. Lives for the run.
// One per director (getInstance), main thread only.
class MailController : public Service<MailController> {
public:
    static constexpr int SYS_MAILS = 1;
    static constexpr int GETED_MAILS = 2;
    static constexpr const char* MAIL_PANEL = "lobby.views.panel.mail.MailPanel";
    static constexpr const char* DETAIL_PANEL = "lobby.views.panel.mail.MailDetailPanel";
    static constexpr const char* NOTHING_TO_CLAIM = "没有可以领取的邮件";
    static constexpr const char* NOTHING_TO_DELETE = "没有符合删除的邮件";
    struct ShowType {
        const char* name;
        int type;
    };
    static constexpr ShowType SHOW_TYPE[] = {{"系统邮件", SYS_MAILS}, {"领取记录", GETED_MAILS}};

    using Mails = std::vector<std::unique_ptr<MailData>>;

    explicit MailController(eng::Director& director);

    // The claim records for GETED_MAILS, the inbox for any other tab or none.
    void sendGetMailList(std::optional<int> tab = std::nullopt);
    void sendReceiveMails(const std::vector<const MailData*>& records);
    void sendReadyMails(const std::vector<const MailData*>& records, bool silent = false);
    void sendDelMails(const std::vector<const MailData*>& records);
    void markAllRead();
    void receiveAll();
    void delAllRead();

    void processMailListData(const Json& reply);
    void processMailRewardList(const Json& reply);
    void processReceiveMails(const Json& reply);
    void processReadyMails(const Json& reply);
    void processDelMails(const Json& reply);
    void processUpdateMailList(const Json& push);
    void processUpdateMailRewardList(const Json& push);
    void processSendMail(const Json& reply);

    const Mails& getMailList() const { return inbox_.mails; }
    const Mails& getMailGetList() const { return records_.mails; }
    int64_t getDataSyncTime(int tab) const;
    std::optional<int> currentTab() const { return currentTab_; }

    void openMailPanel(std::optional<int> tab = std::nullopt);
    void switchMailTab(int tab);
    void openMailDetail(const MailData& record);
    void updateMailList(int tab);
    void checkOpenView();

private:
    struct Tab {
        Mails mails;
        std::unordered_map<std::string, MailData*> index;
        bool loaded = false;
        int64_t stamp = 0;
    };
    Tab& tabOf(int tab) { return tab == GETED_MAILS ? records_ : inbox_; }
    const Tab& tabOf(int tab) const { return tab == GETED_MAILS ? records_ : inbox_; }
    void takeFullList(int tab, const Json& reply);
    void takePush(int tab, const Json& push);
    static void _insertMails(Tab& tab, const Json& mails);
    static void sortTab(int tab, Tab& list);
    void stamp(Tab& tab) const;
    void _delMails(const Json& ids);
    void afterInboxChange();
    std::vector<const MailData*> inboxRecords() const;

    Tab inbox_;
    Tab records_;
    std::optional<int> currentTab_;
    bool openPending_ = false;
};
