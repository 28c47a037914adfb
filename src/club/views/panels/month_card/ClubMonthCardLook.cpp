/*
 * Turns a card record into a picture and a time text for the month-card tiles, reading each field
 * through Record so that odd input falls back instead of failing.
 */
#include "club/views/panels/month_card/ClubMonthCardLook.h"

#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

std::string ClubMonthCardLook::imageOf(const Json& itemId) {
    const auto id = Record::toInt64(itemId);
    // Zero and negative ids name no picture; id 12 gives "club/items/12.png".
    if (!id || *id <= 0) return {};
    return "club/items/" + std::to_string(*id) + ".png";
}

void ClubMonthCardLook::showImage(eng::Node* sprite, const Json& itemId) {
    auto* image = dynamic_cast<eng::Sprite*>(sprite);
    if (!image) return;
    const std::string path = imageOf(itemId);
    ResManager& res = ResManager::getInstance();
    const auto size = path.empty() ? std::nullopt : res.getResSize(path);
    // The frame is loaded only when the picture's size is known; otherwise the sprite is hidden,
    // which also clears a picture shown before.
    auto frame = size ? res.loadFrame(path) : nullptr;
    image->setVisible(frame != nullptr);
    if (!frame) return;
    image->setSpriteFrame(std::move(frame));
    image->setContentSize(*size);
}

int64_t ClubMonthCardLook::expireMsOf(const Json& card) {
    return Record::asInt64(Record::field(card, "expireTime"), 0);
}

std::string ClubMonthCardLook::remainingText(const Json& card) {
    if (const auto keep = Record::toInt64(Record::field(card, "keepDuration")))
        return StringUtil::formatExpireTimeDetail(*keep / 1000);
    return timeLeftText(card);
}

std::string ClubMonthCardLook::timeLeftText(const Json& card) {
    return StringUtil::getExpireTimeInDetailWithMS(expireMsOf(card));
}
