#pragma once

#include <functional>

#include "core/Json.h"
#include "core/util/Service.h"

class MessageCenter;

// The relief grant: a player short of coin gold before a rated game is offered a free top-up
// a limited number of times. On CMN_EVT_ONOPENRELIEVE it asks the server for the rules and
// either shows the relief dialog or, when the player does not qualify, runs the requester's
// callback. One per director, made by the common start; a second construction on it throws "singleton mode". Main
// thread only.
class RelieveController : public Service<RelieveController> {
public:
    static constexpr const char* CMN_EVT_ONOPENRELIEVE = "CMN_EVT_ONOPENRELIEVE";
    using Callback = std::function<void()>;

    RelieveController();
    ~RelieveController();
    RelieveController(const RelieveController&) = delete;
    RelieveController& operator=(const RelieveController&) = delete;

    static void registerHandlers(MessageCenter& center);
    // The event carries no callable; openRelievePanel takes the requester's callback directly.
    static void registerListeners();

    void openRelievePanel(Callback callback = {});
    void getRelieveConfig();
    void processRelieveConfig(const Json& reply);
    void getRelieve();
    void processRelieve(const Json& reply);
    // True when the config reply lets the player claim now.
    static bool qualifies(const Json& reply);

private:
    Callback callback_;
};
