/*
 * Serves the avatar tab and the frame tab with the same code, told apart by type_. The shown id
 * starts as the worn cosmetic, or the first entry if none is worn; loading fills the grid, selects
 * that id and listens for changes of the player's head. updateSelData fills the texts of the
 * detail area and leaves the picture to drawIcon, which stacks a round head under a frame.
 */
#include "lobby/views/panel/attried/AttiredHeadAndFrame.h"

#include <cstdio>

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/controller/LoginController.h"
#include "common/model/AttiredData.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

constexpr float kHead = 150;
constexpr float kFrame = 207;

// Clips the picture of an attire node round, as heads are shown under a frame.
void clipRound(eng::Node& node) {
    const eng::TextureEffect* round = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX);
    // Without the shader program the head is still shown, just not clipped.
    if (!round) return;
    // Looks at direct children only; a sprite deeper down keeps its shape.
    for (const auto& child : node.getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) sprite->setEffect(*round);
    }
}

// Gives an empty node, not null, when there is no user or no head, so the caller can use the
// result directly.
std::unique_ptr<eng::Node> ownHead() {
    auto node = std::make_unique<eng::Node>();
    const UserData* user = LoginController::getInstance().getCurUser();
    const std::optional<std::string> head = user ? user->getHead() : std::nullopt;
    if (head && !head->empty()) {
        ResManager::SpriteOptions options;
        options.size = eng::Size{kHead, kHead};
        node->addChild(ResManager::getInstance().loadSprite(*head, options), 0, "head");
    }
    return node;
}

}  // namespace

AttiredHeadAndFrame::AttiredHeadAndFrame(int type) : BaseNode("AttiredHeadAndFrame", LAYOUT_PATH), type_(type) {
    if (const AttiredData* worn = AttiredController::getInstance().getUsingAttiredDataByType(type_)) {
        // Only stores the id; marking the cell and running the grid's callback wait for showSelect
        // in onLoad.
        grid_.setShowId(worn->getAttiredId());
    }
}

// The type keeps the listeners of the two tabs apart, so closing one does not silence the other.
std::string AttiredHeadAndFrame::tag() const {
    return "AttiredHeadAndFrame" + std::to_string(type_);
}

AttiredData* AttiredHeadAndFrame::getShowData() const {
    return grid_.getShowData();
}

void AttiredHeadAndFrame::onLoad() {
    AttiredActions::bind(layout() ? layout()->getChildByName("selData") : nullptr, [this] { return getShowData(); });
    fillGrid();
    // Has to follow fillGrid, which may choose the id and creates the cells marked here.
    grid_.showSelect(grid_.getShowId());
    EventUtils::registeEventListener(tag(), "LOBBY_EVT_UPDATEUSERINFO_HEAD", [this](Json&) { updateSelData(); });
}

void AttiredHeadAndFrame::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void AttiredHeadAndFrame::fillGrid() {
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    const std::vector<AttiredData*> entries = AttiredController::getInstance().getAttiredDataList(type_);
    if (!grid_.getShowId() && !entries.empty()) grid_.setShowId(entries.front()->getAttiredId());
    grid_.fill(*list, 4, {188, 188}, entries);
}

void AttiredHeadAndFrame::showSelect(std::optional<int64_t> attiredId) {
    grid_.showSelect(attiredId);
}

void AttiredHeadAndFrame::updateSelData() {
    eng::Node* area = layout() ? layout()->getChildByName("selData") : nullptr;
    const AttiredData* data = grid_.refreshArea(area);
    if (!data) return;
    // False for an entry that reports no effect: its texts are hidden and no picture is drawn for
    // it.
    const bool plain = !data->isNoEffect();
    BagViewUtils::show(area, "name", plain);
    BagViewUtils::show(area, "desc", plain);
    BagViewUtils::setText(area, "name", data->getName());
    BagViewUtils::setText(area, "desc", data->getDetails());
    const int64_t buff = data->getCardsPointBuff();
    BagViewUtils::show(area, "buff", plain && buff > 0);
    char text[64];
    // Integer division drops the remainder, so a buff of 1250 reads as 12%.
    std::snprintf(text, sizeof text, "牌技分加成：%lld%%", static_cast<long long>(buff / 100));
    BagViewUtils::setText(area, "buff", text);
    BagViewUtils::show(area, "time", plain && data->isOwner());
    BagViewUtils::setText(area, "time", "使用期限：" + data->getLeftTimeDesc());
    // Cleared before the test on `plain`, so the former picture goes even when no new one is
    // drawn.
    if (eng::Node* icon = area->getChildByName("icon")) icon->removeAllChildren();
    if (plain) drawIcon(*data);
}

// The avatar tab: the avatar, round, under the worn frame; the frame tab: the player's own head
// under the shown frame.
void AttiredHeadAndFrame::drawIcon(const AttiredData& data) {
    eng::Node* icon = layout()->getChildByPath("selData/icon");
    if (!icon) return;
    AttiredController& attire = AttiredController::getInstance();
    std::unique_ptr<eng::Node> head;
    std::optional<int64_t> frame;
    if (type_ == CMNEnums::AttiredType::AVATAR) {
        head = DisplayUtils::getAttiredNode(std::to_string(data.getAttiredId()), eng::Size{kHead, kHead}, false);
        const AttiredData* worn = attire.getUsingAttiredDataByType(CMNEnums::AttiredType::AVATARFRAME);
        // A worn no-frame entry leaves `frame` empty, so the avatar is shown without one.
        if (worn && !worn->isCancelUse()) frame = worn->getAttiredId();
    } else {
        head = ownHead();
        frame = data.getAttiredId();
    }
    // Works on the head's node alone, so the frame added below keeps its full outline.
    clipRound(*head);
    icon->addChild(std::move(head), 0, "head");
    if (frame) {
        // Order 1 puts the frame above the head, which was added at order 0.
        icon->addChild(DisplayUtils::getAttiredNode(std::to_string(*frame), eng::Size{kFrame, kFrame}, false), 1,
                       "frame");
    }
}
