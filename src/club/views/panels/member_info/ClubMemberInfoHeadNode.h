#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class ClubMember;
namespace eng {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace eng

// One member tile of the club's member grids: the avatar (grey with the offline badge and the
// time since the member left while offline), remark, nickname, partner group, role badge and
// ban overlay. It shows its member until the next `setMember`, hides itself without one, and
// binds afresh, once before the next frame however many updates come, whenever UPDATE_MEMBER
// names the same member while it is on screen (told by ClubShownMemberTiles, which files the
// tiles on screen by member). It holds the club's
// record; roles are read from the live club. Main thread only.
class ClubMemberInfoHeadNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_member_info_head";
    static constexpr float WIDTH = 170;
    static constexpr float HEIGHT = 181;
    static constexpr float AVATAR_SIZE = 96;
    static constexpr int CLIP_LENGTH = 5;
    static constexpr const char* OWNER_TAG = "club/member_info/tag_owner.png";
    static constexpr const char* ADMIN_TAG = "club/member_info/tag_admin.png";
    // A picture of its own: the masks work on whole pictures, and the shared placeholder sits
    // in an atlas.
    static constexpr const char* DEFAULT_HEAD = "club/member_info/head_default.png";

    // A member's avatar drawn at that size, the default head for none and while a network
    // picture loads.
    static std::unique_ptr<eng::Sprite> avatarSprite(const Json& avatar, float size);
    // The avatar through the rounded-box mask, centred in `holder` at `z`, in place of the one
    // an earlier binding put there.
    static void placeMaskedAvatar(eng::Node& holder, const Json& avatar, float size, int z = 0);

    explicit ClubMemberInfoHeadNode(const Json& club, std::string clsName = "ClubMemberInfoHeadNode");

    void setMember(std::shared_ptr<ClubMember> member);
    const std::shared_ptr<ClubMember>& member() const { return member_; }
    // The tap area the grid or the picker installs its tap on.
    eng::Node* bg() const;
    // A named part of the tile ("head.ban", "timeBg.time", ...), for the pages and tests.
    eng::Node* part(const std::string& route) const;
    // The text a label of the tile shows, "" when it is hidden (an update heard since the last
    // frame bound first).
    std::string shownText(const std::string& route);

    void init();
    void setHead();
    void setMark();
    void setNickName();
    void setParentPartner();
    void setTag();
    void setBan();

    // UPDATE_MEMBER for the member object of `token` (`changed`, nullptr when gone): when that
    // is its own member, or another record of the same club and guid, the tile takes it and
    // binds it before the next frame is drawn.
    void onMemberUpdate(int64_t token, const std::shared_ptr<ClubMember>& changed);
    // Binds the record an update left, if it is not bound yet.
    void bindPendingUpdate();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    struct Parts {
        eng::Node* head = nullptr;
        eng::Node* offline = nullptr;
        eng::Node* timeBg = nullptr;
        eng::Label* time = nullptr;
        eng::Label* mark = nullptr;
        eng::Label* nickName = nullptr;
        eng::Label* parentPartner = nullptr;
        eng::Sprite* tag = nullptr;
        eng::Node* ban = nullptr;
    };

    // Holds `member` and files the tile under it, binding nothing.
    void adopt(std::shared_ptr<ClubMember> member);
    void showText(eng::Label* label, bool shown, const std::string& text);
    // The member's field, read in place (a null one when absent).
    const Json& field(const char* key) const;
    // The offline time strip's text, none when no time is recorded or the time is not one.
    std::string offlineText() const;

    Json club_;
    Parts parts_;
    std::shared_ptr<ClubMember> member_;
    std::string guid_;
    std::string clubId_;
    std::string shownAvatar_;
    bool shownOnline_ = false;
    bool onScreen_ = false;
    bool bindPending_ = false;
    std::shared_ptr<eng::SpriteFrame> ownerFrame_;
    std::shared_ptr<eng::SpriteFrame> adminFrame_;
};
