#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ClubMember;
namespace eng {
class Director;
}

// A member's details for the club's managers: avatar with role badges and ban overlay, the
// six rows (nickname, remark, join time, inviter, partner group, play status) and the actions
// the viewer's role allows, each handed in by the member grid. It follows UPDATE_MEMBER of
// its member, so texts, buttons and captions follow every change. In a club without partner
// privilege it drops the group row and the partner button once, after the first fill. One at
// a time; main thread only.
class ClubMemberInfoDetailsPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.member_info.ClubMemberInfoDetailsPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_details";
    static constexpr float AVATAR_SIZE = 110;
    static constexpr int CLIP_LENGTH = 8;

    using Action = std::function<void(const std::shared_ptr<ClubMember>& member)>;
    struct Actions {
        Action modifyMarkListener;
        Action groupListener;
        Action banGameListener;
        Action kickListener;
        Action manageAdminListener;
        Action managePartnerListener;
        Action recordListener;
    };

    // Makes the director's slot of the dialog being opened (the club start does).
    static void createSlot(eng::Director& director);
    static void registerClass();
    // Opens the dialog; while one is open this does nothing.
    static void open(const Json& club, std::shared_ptr<ClubMember> member, Actions actions);

    ClubMemberInfoDetailsPanel(const Json& club, std::shared_ptr<ClubMember> member, Actions actions);

    // Fills every row again, with a new record when one is given.
    void setMember(std::shared_ptr<ClubMember> member = nullptr);
    const std::shared_ptr<ClubMember>& member() const { return member_; }
    eng::Node* part(const std::string& route) const;
    // The text of a label of the dialog ("" when there is none).
    std::string textOf(const std::string& route) const;

    void setHead();
    void setNickName();
    void setMark();
    void setJoinTime();
    void setReferenceName();
    void setPartner();
    void setBanGame();
    void setLayout2Buttons();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    enum class Viewer { OWNER, VICE_PRESIDENT, PARTNER, OTHER };
    Viewer viewer() const;
    bool clubHasPartnerPrivilege() const;
    void setText(const std::string& route, const std::string& text);
    void show(const std::string& route, bool shown);
    void connectButtons();
    void rearrange();

    Json club_;
    std::shared_ptr<ClubMember> member_;
    Actions actions_;
};
