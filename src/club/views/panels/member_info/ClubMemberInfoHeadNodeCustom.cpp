/*
 * Adds a selection mark to the member tile as a named child that select and unselect show or hide.
 * The mark belongs to the tile, not to the member it shows, so setting another member leaves it as
 * it was and whoever binds the tile must set it again.
 */
#include "club/views/panels/member_info/ClubMemberInfoHeadNodeCustom.h"

#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr const char* kMark = "selectMark";
// At the avatar's lower right, over the time strip's end.
constexpr float kMarkX = 128;
constexpr float kMarkY = 87;

}  // namespace

ClubMemberInfoHeadNodeCustom::ClubMemberInfoHeadNodeCustom(const Json& club)
    : ClubMemberInfoHeadNode(club, "ClubMemberInfoHeadNodeCustom") {
    auto mark = ResManager::getInstance().loadSprite(MARK);
    mark->setPosition(kMarkX, kMarkY);
    mark->setVisible(false);
    addChild(std::move(mark), 1, kMark);
}

void ClubMemberInfoHeadNodeCustom::select() {
    if (eng::Node* mark = getChildByName(kMark)) mark->setVisible(true);
}

void ClubMemberInfoHeadNodeCustom::unselect() {
    if (eng::Node* mark = getChildByName(kMark)) mark->setVisible(false);
}

bool ClubMemberInfoHeadNodeCustom::isSelected() const {
    const eng::Node* mark = getChildByName(kMark);
    return mark && mark->isVisible();
}

void ClubMemberInfoHeadNodeCustom::onLoad() {
    ClubMemberInfoHeadNode::onLoad();
    // Listens from loading on, so one dispatched event clears the loaded tiles without a list of
    // them.
    EventUtils::registeEventListener(this, UNSELECT_EVENT, [this](Json&) { unselect(); });
}
