/*
 * Keeps the unread dot on the chat button up to date. run() appends the component to the scene's
 * list, and onLoad() places the dot, adds its label, asks for the count once and starts the timer.
 * Each request answers through node references, so dot and label change when the answer comes, not
 * when getUnread() returns.
 */
#include "lobby/views/component/LobbyChatButtonComponent.h"

#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "im/IM.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/views/scene/LobbySceneBase.h"

void LobbyChatButtonComponent::run(LobbySceneBase& lobby) {
    lobby.components.push_back(std::make_unique<LobbyChatButtonComponent>(lobby));
}

LobbyChatButtonComponent::LobbyChatButtonComponent(LobbySceneBase& lobby) : LobbyComponent(lobby) {}

std::string LobbyChatButtonComponent::badgeText(int count) {
    if (count <= 0) return "";
    // 99 is still written out; 100 is the first count shown as dots.
    return count > 99 ? "···" : std::to_string(count);
}

void LobbyChatButtonComponent::onLoad() {
    scene_ = lobby.getRef();
    eng::Node* button = lobby.node("bottom/btn_chat");
    eng::Node* red = button ? button->getChildByName("red") : nullptr;
    if (!red) return;
    const eng::Size b = button->getContentSize();
    // Measured from the button's size: a 100 by 80 button puts the dot at (27, 72).
    red->setPosition({b.width / 2 - 23, b.height / 2 + 32});
    red->setScale(1.1f);
    auto count = eng::Label::createWithSystemFont(*eng::Director::getInstance(), "",
                                                  LobbyResConfig::COMMON_DEFAULTBOLD_FONT, 12);
    const eng::Size d = red->getContentSize();
    count->setPosition({d.width / 2 + 0.5f, d.height / 2 + 2});
    label = red->addChild(std::move(count), 1, "count").getRef();
    // Hidden until an answer brings a count above 0.
    red->setVisible(false);
    iconRed = red->getRef();
    getUnread();
    NodeEx::schedule(
        lobby,
        [scene = scene_] {
            auto* self = dynamic_cast<LobbySceneBase*>(scene.get());
            if (!self) return;
            // The component is looked up through the scene's list, so the timer holds no pointer
            // to it.
            for (const auto& c : self->components) {
                if (auto* chat = dynamic_cast<LobbyChatButtonComponent*>(c.get())) chat->getUnread();
            }
        },
        POLL_SECONDS);
}

void LobbyChatButtonComponent::getUnread() {
    // The answer may come after the scene has gone: it finds the dot through checked references.
    IM::getIMUnreadMessageNumber([scene = scene_, red = iconRed, text = label](int count) {
        if (!scene.get() || !red.get()) return;
        red.get()->setVisible(count > 0);
        // At 0 the text is left alone, since the dot around it is hidden.
        if (auto* l = dynamic_cast<eng::Label*>(text.get()); l && count > 0) l->setString(badgeText(count));
    });
}
