/*
 * Draws one leader board row and is made to be refilled: updateData writes every text, both backs,
 * the head and the place again, so nothing of the entry shown before remains. The constructor only
 * sizes the row and centres the layout in it.
 */
#include "match/views/panel/rate/RateRankItem.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/common/LobbyHead.h"
#include "match/config/ResConfig.h"
#include "match/model/rate/RateRankPlayerData.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

RateRankItem::RateRankItem() : BaseNode("RateRankItem", MatchViewKit::layoutPath(LAYOUT)) {
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) root->setPosition(WIDTH / 2, HEIGHT / 2);
}

// Place 2 gives a path ending in "rank_icon_2.png"; 0, 4 or a negative place gives empty text,
// which showRank takes as the sign to draw a number.
std::string RateRankItem::medalFor(int place) {
    if (place < 1 || place > 3) return {};
    return std::string(match::ResConfig::MATCH_RES_ROOT) + "rateRank/rank_icon_" + std::to_string(place) + ".png";
}

void RateRankItem::updateData(const RateRankPlayerData& entry, int index) {
    eng::Node* root = layout();
    if (!root) return;
    MatchViewKit::setText(root, "name", entry.getName());
    MatchViewKit::setText(root, "location", entry.getLocation());
    MatchViewKit::setText(root, "score", std::to_string(entry.getScore()));
    // The backs follow the row's index, not the place, so they alternate even when two entries
    // share a place. Both are set each time because a reused row may have had the other one.
    MatchViewKit::show(root, "back1", index % 2 == 1);
    MatchViewKit::show(root, "back2", index % 2 == 0);
    if (eng::Node* head = root->getChildByName("head"))
        LobbyHead::fill(*head, entry.getHead(), Record::asId(entry.getHeadFrame()), HEAD_SIZE, FRAME_SIZE);
    showRank(entry.getRank());
}

void RateRankItem::showRank(int place) {
    eng::Node* holder = MatchViewKit::find(layout(), "rank");
    if (!holder) return;
    // A reused row may still hold a medal or number from its last entry; without this the two
    // would overlap.
    holder->removeAllChildren();
    const std::string medal = medalFor(place);
    if (!medal.empty()) {
        holder->addChild(ResManager::getInstance().loadSprite(medal), 0, "medal");
        return;
    }
    auto number = eng::Label::createWithBMFont(*eng::Director::getInstance(),
                                               std::string(match::ResConfig::MATCH_FNT_FONT) + "rate_rank_fnt.fnt",
                                               std::to_string(place));
    // Only the number is raised; a medal keeps the holder's origin.
    number->setPositionY(NUMBER_RISE);
    holder->addChild(std::move(number), 0, "number");
}
