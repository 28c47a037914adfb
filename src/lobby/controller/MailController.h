#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The inbox; built with the player-services issue, so its replies are only noted for now.
// One per director (getInstance), main thread only.
class MailController {
public:
    static MailController& getInstance();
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

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
