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

// The remark editor over a member's details: the box starts with the member's remark; confirm
// hands the trimmed text (an empty one clears the remark) to the listener and stays open until
// the success reply closes it by its class name; the close button sends nothing. Main thread
// only.
class ClubMemberInfoModifyMarkPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.member_info.ClubMemberInfoModifyMarkPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_modify_mark";
    using Listener = std::function<void(const std::string& text, const std::shared_ptr<ClubMember>& member)>;

    // Makes the director's slot of the editor being opened (the club start does).
    static void createSlot(eng::Director& director);
    static void registerClass();
    static void open(const Json& club, std::shared_ptr<ClubMember> member, Listener listener);

    ClubMemberInfoModifyMarkPanel(const Json& club, std::shared_ptr<ClubMember> member, Listener listener);

    // What the confirm button does.
    void confirm();
    // The text in the box (tests type into it through the box itself).
    std::string text() const;

protected:
    void onLoad() override;

private:
    Json club_;
    std::shared_ptr<ClubMember> member_;
    Listener listener_;
};
