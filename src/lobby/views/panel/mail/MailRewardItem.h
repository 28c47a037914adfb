#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One attachment cell of a mail's detail: the item's icon in a frame with its amount.
class MailRewardItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mail_reward_item";
    static constexpr float ICON_SIZE = 90;

    // `amount`: {itemId, num}.
    explicit MailRewardItem(Json amount);
    const Json& data() const { return _data; }

private:
    Json _data;
};
