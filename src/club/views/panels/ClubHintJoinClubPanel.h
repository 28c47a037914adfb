#pragma once

#include <string>

#include "club/views/panels/ClubHintPanelBase.h"
#include "core/Json.h"

// The hint for a player without a club who may not create one: the service contact to copy
// (the toast waits for the clipboard's answer), join, help, close. Main thread only.
class ClubHintJoinClubPanel : public ClubHintPanelBase {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubHintJoinClubPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_hint_join_club";
    static constexpr const char* CONTACT = "客服微信：%s";
    static constexpr const char* COPIED = "复制成功";

    explicit ClubHintJoinClubPanel(const Json& params);
    static void registerClass();

    const std::string& contact() const { return contact_; }
    void copy();

protected:
    void onLoad() override;

private:
    std::string contact_;
};
