#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The inbox. This client shows no mail screens: each reply and request that reaches the controller
// is only logged.
// One per director (getInstance), main thread only.
class MailController : public Service<MailController> {
public:
    explicit MailController(eng::Director& director);

    void processMailListData(const Json& reply);
    void processMailRewardList(const Json& reply);
    void processReceiveMails(const Json& reply);
    void processReadyMails(const Json& reply);
    void processDelMails(const Json& reply);
    void processUpdateMailList(const Json& reply);
    void processUpdateMailRewardList(const Json& reply);
    void processSendMail(const Json& reply);
    void sendGetMailList();

private:
    void note(const std::string& operation);
};
