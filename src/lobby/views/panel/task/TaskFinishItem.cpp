#include "lobby/views/panel/task/TaskFinishItem.h"

#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "core/util/StringUtil.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/views/panel/task/TaskFinishPanel.h"
#include "names/LobbyEventConfig.h"

TaskFinishItem::TaskFinishItem(TaskFinishPanel& parent, std::unique_ptr<ItemData> item)
    : BaseNode("TaskFinishItem", LAYOUT_PATH), _data(std::move(item)), _parent(parent) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

TaskFinishItem::~TaskFinishItem() = default;

void TaskFinishItem::updateData() {
    eng::Node* root = layout();
    eng::Node* item = root ? root->getChildByName("item") : nullptr;
    if (!item) return;
    item->setScale(0);
    eng::Node* icon = item->getChildByName("icon");
    if (icon) {
        icon->removeAllChildren();
        auto picture = DisplayUtils::getItemIcon(_data->getItemId(), eng::Size{ICON_SIZE, ICON_SIZE});
        picture->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
        icon->addChild(std::move(picture));
    }
    if (auto* text = dynamic_cast<eng::Label*>(item->getChildByName("name_and_count")))
        text->setString(_data->getItemName() + StringUtil::formatNum(static_cast<double>(_data->getCount())));
    // The copy starts where the icon will stand once popped in: at full size, in its place.
    if (icon && _parent.cloneCount() < _parent.dataNum()) {
        const eng::Vec2 centre{icon->getContentSize().width / 2, icon->getContentSize().height / 2};
        item->setScale(1);
        const eng::Vec2 world = icon->convertToWorldSpace(centre);
        item->setScale(0);
        _parent.addCloneIcon(_data->getItemId(), world);
    }
    AudioManager::playEffect(std::string(LobbyResConfig::LOBBY_MUSIC_PATH) + "treasure1.mp3", false, 1.f);
    if (eng::Node* glow = root->getChildByName("animation")) glow->setScale(2);
    item->runAction(eng::Sequence::create(
        std::make_unique<eng::DelayTime>(POP_DELAY), std::make_unique<eng::ScaleTo>(POP_SECONDS, 1.f),
        std::make_unique<eng::CallFunc>([] { EventUtils::dispatchEvent(LobbyEventConfig::TASK_CLOSE_AWARD_PANEL); })));
}

void TaskFinishItem::hideItem() {
    if (eng::Node* item = layout() ? layout()->getChildByName("item") : nullptr) item->setVisible(false);
}
