#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "lobby/views/component/LobbyComponent.h"

// The unread count of the embedded chat app on the chat button's dot, asked for at once and
// then every 3 seconds while the scene runs. A count that arrives after the scene or the dot is
// gone is dropped.
class LobbyChatButtonComponent : public LobbyComponent {
public:
    static constexpr float POLL_SECONDS = 3.f;

    static void run(LobbySceneBase& lobby);
    explicit LobbyChatButtonComponent(LobbySceneBase& lobby);

    void onLoad() override;
    void onDestroy() override {}
    void getUnread();
    // What the dot shows for a count: "" for none (the dot hides), "···" above 99.
    static std::string badgeText(int count);

private:
    eng::NodeRef scene_;
    eng::NodeRef iconRed;
    eng::NodeRef label;
};
