#pragma once

// What the mail controller asks of the open mail panel: redraw one tab from the controller's
// lists (the panel compares the tab's stamp with the one it last drew).
class MailListView {
public:
    virtual void updateMailList(int tab) = 0;

protected:
    ~MailListView() = default;
};
