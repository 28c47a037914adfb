#pragma once

#include "core/view/BaseNode.h"
#include "lobby/model/MailData.h"

// One inbox row: title and sender on the left, send and expiry times on the right, the read
// or unread icon and the award mark; a tap anywhere opens the mail.
class MailItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mail_item";

    static constexpr float HEIGHT = 110;

    explicit MailItem(const MailData& mail);
    const MailData& data() const { return _data; }

private:
    MailData _data;
};
