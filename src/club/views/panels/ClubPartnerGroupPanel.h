#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class ListView;
}

// The partner-group screen of a club's partner: one tab per entry of the server's
// `partnerTabs`, in its order, and on the right the statistics page of the chosen type. The
// pages of the members (type 0) and the sub-partners (type 1) are built on first choice and
// then only hidden and shown, so each keeps its dates, search and rows while the screen is
// open; other types show nothing. Opened with {club, partnerTabs}; it starts on type 0.
// Closing makes the club lobby redraw its desks. One at a time; main thread only.
class ClubPartnerGroupPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubPartnerGroupPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_partner_group";

    explicit ClubPartnerGroupPanel(const Json& params);
    static void registerClass();

    void selectTab(int type);
    // The page kept for that type, or null.
    eng::Node* pageOf(int type) const;
    eng::ListView* tabList() const;
    const Json& tabs() const { return tabs_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void initView();
    void connectButtons();

    Json club_;
    Json tabs_ = Json::array();
    bool built_ = false;
};
