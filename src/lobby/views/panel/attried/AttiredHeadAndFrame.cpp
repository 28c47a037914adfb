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
#include "core/view/ListItemExtend.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/attried/AttiredItem.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

constexpr float kHead = 150;
constexpr float kFrame = 207;

// Clips the picture of an attire node round, as heads are shown under a frame.
void clipRound(eng::Node& node) {
    const eng::TextureEffect* round = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX);
    if (!round) return;
    for (const auto& child : node.getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) sprite->setEffect(*round);
    }
}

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
        showData_ = worn->getAttiredId();
    }
}

std::string AttiredHeadAndFrame::tag() const {
    return "AttiredHeadAndFrame" + std::to_string(type_);
}

AttiredData* AttiredHeadAndFrame::getShowData() const {
    return showData_ ? AttiredController::getInstance().getAttiredData(*showData_) : nullptr;
}

void AttiredHeadAndFrame::onLoad() {
    AttiredActions::bind(layout() ? layout()->getChildByName("selData") : nullptr, [this] { return getShowData(); });
    fillGrid();
    showSelect(showData_);
    EventUtils::registeEventListener(tag(), "LOBBY_EVT_UPDATEUSERINFO_HEAD", [this](Json&) { updateSelData(); });
}

void AttiredHeadAndFrame::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void AttiredHeadAndFrame::fillGrid() {
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    list->removeAllItems();
    listItem_.clear();
    list->setLayoutType(eng::Layout::Type::GRID);
    list->setRowCount(4);
    const std::vector<AttiredData*> entries = AttiredController::getInstance().getAttiredDataList(type_);
    if (!showData_ && !entries.empty()) showData_ = entries.front()->getAttiredId();
    int position = 0;
    for (const AttiredData* data : entries) {
        auto cell = std::make_unique<AttiredItem>(*data, position++,
                                                  [this](AttiredItem& tapped) { showSelect(tapped.getAttiredId()); });
        ListItemExtend::extend(*cell, ListItemExtend::GRID);
        cell->setContentSize({188, 188});
        listItem_.push_back(&static_cast<AttiredItem&>(list->pushBackCustomItem(std::move(cell))));
    }
}

void AttiredHeadAndFrame::showSelect(std::optional<int64_t> attiredId) {
    showData_ = attiredId;
    for (AttiredItem* cell : listItem_) cell->setSelect(attiredId && cell->getAttiredId() == *attiredId);
    updateSelData();
}

void AttiredHeadAndFrame::updateSelData() {
    eng::Node* area = layout() ? layout()->getChildByName("selData") : nullptr;
    if (!area) return;
    const AttiredData* data = getShowData();
    area->setVisible(data != nullptr);
    if (!data) return;
    AttiredActions::refresh(area, data);
    const bool plain = !data->isNoEffect();
    BagViewUtils::show(area, "name", plain);
    BagViewUtils::show(area, "desc", plain);
    BagViewUtils::setText(area, "name", data->getName());
    BagViewUtils::setText(area, "desc", data->getDetails());
    const int64_t buff = data->getCardsPointBuff();
    BagViewUtils::show(area, "buff", plain && buff > 0);
    char text[64];
    std::snprintf(text, sizeof text, "牌技分加成：%lld%%", static_cast<long long>(buff / 100));
    BagViewUtils::setText(area, "buff", text);
    BagViewUtils::show(area, "time", plain && data->isOwner());
    BagViewUtils::setText(area, "time", "使用期限：" + data->getLeftTimeDesc());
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
        if (worn && !worn->isCancelUse()) frame = worn->getAttiredId();
    } else {
        head = ownHead();
        frame = data.getAttiredId();
    }
    clipRound(*head);
    icon->addChild(std::move(head), 0, "head");
    if (frame) {
        icon->addChild(DisplayUtils::getAttiredNode(std::to_string(*frame), eng::Size{kFrame, kFrame}, false), 1,
                       "frame");
    }
}
