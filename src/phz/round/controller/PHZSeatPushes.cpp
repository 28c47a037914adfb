/*
 * Applies the pushes about seated players to the game data and then raises the event that tells
 * the views. The seat handlers get the room record through RoundKit::roomOfPush and stop without
 * one; the data is changed before the event goes out, so listeners read the new state. The end of
 * trustee also passes control to the decision flow. Emoji change no seat and only start the
 * cooldowns of the own player.
 */
#include "phz/round/controller/PHZSeatPushes.h"

#include <map>
#include <vector>

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZDecisionFlow.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZEmojiData.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

namespace E = eventIdx;

}  // namespace

void PHZSeatPushes::onSitDown(const Json& push) {
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room || !Record::find(*room, "players")) return;
    if (!RoundKit::acceptRoom(*room, "room_sitDown")) return;
    Json added = Json::array();
    // The event carries the players that joinPlayers returns for this push, not the whole table.
    for (PHZPlayerData* player : game_.joinPlayers(*room)) added.push_back(RoundKit::playerRef(player));
    RoundKit::raise(E::EVENT_JOINROOM, std::move(added));
}

void PHZSeatPushes::onCancelTrusteeship(const Json& push) {
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room) return;
    RoundKit::forEachPlayerEntry(*room, game_, [](PHZPlayerData& player, const Json& entry) {
        player.updateTokenOver(Record::boolean(entry, "takenOver"));
    });
    // The flags of the listed players are updated before this point. The own player's event goes
    // out twice, first with the player alone and then with isTuoGuan set to false.
    if (PHZPlayerData* self = game_.getMyPlayer()) {
        processPlayerTakeOver(self);
        RoundKit::raise(E::EVENT_TUOGUAN, {{"isTuoGuan", false}, {"player", RoundKit::playerRef(self)}});
    }
    // A player who takes over in mid-turn gets the choice bar or the play hint back.
    flow_.offerOwnAgain();
}

void PHZSeatPushes::processPlayerTakeOver(const PHZPlayerData* player) {
    if (player) RoundKit::raise(E::EVENT_TUOGUAN, {{"player", RoundKit::playerRef(player)}});
}

void PHZSeatPushes::onDisconnect(const Json& push) {
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room) return;
    RoundKit::forEachPlayerEntry(*room, game_, [](PHZPlayerData& player, const Json& entry) {
        // The own client is online by the fact that it reads this push.
        player.setIsOffLine(!player.getIsSelf() && Record::boolean(entry, "isOffline"));
    });
    RoundKit::raise(E::EVENT_OFFLINE);
}

void PHZSeatPushes::onLocation(const Json& push) {
    // Locations are taken only once the room data has arrived; an earlier push is dropped and not
    // kept for later.
    if (!game_.isGetRoomData()) return;
    const Json* room = RoundKit::roomOfPush(push, game_);
    if (!room) return;
    RoundKit::forEachPlayerEntry(*room, game_, [](PHZPlayerData& player, const Json& entry) {
        printLog(RoundKit::TAG, "update player[%s] localtion.", player.getGUid().c_str());
        player.setLocation(Record::field(entry, "location"));
    });
    RoundKit::raise(E::EVENT_LOCALTION);
}

void PHZSeatPushes::onEmoji(const Json& push) {
    if (!game_.isGetRoomData()) {
        printLog(RoundKit::TAG, "onEmoji: isGetRoomData is nil.");
        return;
    }
    // The room is checked only when the push names one, so an emoji push without a room is still
    // shown.
    if (Record::find(push, "room") && !RoundKit::roomOfPush(push, game_)) return;
    RoundKit::raise(E::EVENT_EMOJI, {{"id", Record::field(push, "id")},
                                     {"sender", Record::field(push, "sender")},
                                     {"receiver", Record::field(push, "receiver")}});
    // Everyone's emoji are announced above, but only the own player's start a cooldown.
    if (Record::id(push, "sender") != game_.getSelfGUid()) return;
    const PHZEmojiData* sent = game_.getEmojiCfg(Record::integer(push, "id"));
    if (!sent) return;
    // Sending one emoji blocks its whole group: after emoji 1 of type OTHER, the emoji 1, 2, 5 and
    // 6 are stamped. An emoji type without a group stamps nothing.
    static const std::map<int, std::vector<int>> kCooldownGroups = {{enums::EMOJI_TYPE::OTHER, {1, 2, 5, 6}},
                                                                    {enums::EMOJI_TYPE::SELF, {3, 4, 7, 8}}};
    auto group = kCooldownGroups.find(sent->getType());
    if (group == kCooldownGroups.end()) return;
    // The time is read once, so the whole group gets the same stamp.
    const int64_t now = TimeUtils::fixToSecondTime(TimeUtils::getServerTime());
    for (int member : group->second) {
        PHZEmojiData* emoji = game_.getEmojiCfg(member);
        // An emoji that is still cooling down keeps its earlier stamp, so its wait is not made
        // longer.
        if (emoji && emoji->getCurCD() <= 0) emoji->setSendTmp(now);
    }
}

}  // namespace phz
