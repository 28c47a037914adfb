/*
 * Builds a ranking row from its layout and gives subclasses setters for its labels and head. Parts
 * are looked up by name directly under `bg`, and a missing part makes a setter do nothing.
 */
#include "club/views/panels/member_info/ClubRankRow.h"

#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

namespace {

// The row's frame is this much narrower than the list, centred in it.
constexpr float kRowInset = 12;

}  // namespace

ClubRankRow::ClubRankRow(std::string clsName, const std::string& layoutPath, float width)
    : BaseNode(std::move(clsName), layoutPath) {
    setAnchorPoint({0, 0});
    setContentSize({width, ROW_HEIGHT});
    eng::Node* bg = clubGetChildByRoute(layout(), "bg");
    // Without the frame the row keeps its size but has no parts to fill.
    if (!bg) return;
    // A list 700 wide gets a frame 688 wide, placed at x 350, y 40.
    bg->setContentSize({width - kRowInset, bg->getContentSize().height});
    bg->setPosition(width / 2, ROW_HEIGHT / 2);
    // The widgets align to the frame, so this must follow its resize.
    for (const auto& child : bg->getChildren()) ClubLayout::applyCCCWidget(*child, bg);
}

eng::Node* ClubRankRow::part(const std::string& name) const {
    eng::Node* bg = clubGetChildByRoute(layout(), "bg");
    return bg ? bg->getChildByName(name) : nullptr;
}

std::string ClubRankRow::textOf(const std::string& name) const {
    const auto* label = dynamic_cast<const eng::Label*>(part(name));
    return label ? label->getString() : std::string();
}

void ClubRankRow::setText(const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(part(name))) label->setString(text);
}

void ClubRankRow::setHead(const Json& avatar) {
    eng::Node* holder = part("head");
    if (!holder) return;
    // A row bound to a record with the picture it shows keeps its sprite: nothing to redraw.
    const std::string picture = Record::asText(avatar);
    // An unset value differs from an empty text, so a first record without a picture still gets
    // its head placed once.
    if (shownAvatar_ && *shownAvatar_ == picture) return;
    ClubMemberInfoHeadNode::placeMaskedAvatar(*holder, avatar, HEAD_SIZE);
    shownAvatar_ = picture;
}
