#pragma once

#include "core/view/BaseNode.h"
#include "lobby/model/MailData.h"

// One claim-record row: the claim's date, the mail's title and the kind "奖励". No taps.
class MailGetItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mail_get_item";

    static constexpr float HEIGHT = 70;

    explicit MailGetItem(const MailData& record);
    const MailData& data() const { return _data; }

private:
    MailData _data;
};
