#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

class PHZGameScene;

namespace phz {

class ActionOptions;
class CardInfoItem;
class DeskLayout;
class EffectLayout;
class PHZExpressionLayer;
class PHZGameData;
class PHZPlayerData;
class ShowCardsLayout;
class TuoGuanLayout;

// The table's layers around the own hand: shown card, desk areas and open-hand boxes, choice
// bar, effects, emoji, bottom bar, trustee overlay and voice seat. It makes them in the scene
// and turns the game events into their calls. It is an empty child of the scene, so it lives as
// long as the scene, and its listeners leave with it.
class PHZTableLayers : public eng::Node {
public:
    static constexpr const char* SHOW_CARDS = "ShowCardsLayout";
    static constexpr const char* OPTIONS = "ActionOptions";
    static constexpr const char* EFFECTS = "EffectLayout";
    static constexpr const char* EMOJI = "PHZExpressionLayer";
    static constexpr const char* BOTTOM = "PHZBottomBox";
    static constexpr const char* TUOGUAN = "TuoGuanLayout";
    static constexpr const char* VOICE = "PHZVoiceLayout";
    static constexpr const char* DESK_AREA = "CardInfoItem_";
    static constexpr const char* HAND_BOX = "HandcardBox_";
    static constexpr float kShowDelay = 0.15f;
    static constexpr const char* EVENT_TAG = "PHZTableLayers";

    explicit PHZTableLayers(PHZGameScene& scene);

    // Makes the layers and files the listeners under the scene's game-event tag.
    static PHZTableLayers& build(PHZGameScene& scene);
    static PHZTableLayers* of(const PHZGameScene& scene);

    CardInfoItem* area(int viewId) const;
    ShowCardsLayout* showCards() const;
    ActionOptions* options() const;
    EffectLayout* effects() const;
    TuoGuanLayout* tuoguan() const;
    PHZExpressionLayer* emoji() const;
    DeskLayout* desk() const;

    void onSendInfo();
    void onEvent(const char* name, const Json& data);

protected:
    void onExit() override;

private:
    struct Marks;
    eng::Vec2 screenCentre() const;
    void makeLayers();
    CardInfoItem& freshArea(int viewId, int direction, eng::Vec2 anchor, eng::Vec2 at);
    void refillArea(CardInfoItem& area, const PHZPlayerData& player) const;
    void rebuildBoxes(const PHZGameData& game);
    void showBoxes(bool on);
    void updateBox(const Json& ref);
    void onSeatEvent(std::string_view n, const Json& d);
    void onSoundEvent(std::string_view n, const Json& d);
    void onPlay(const Json& d);
    void onDiscard(const Json& d);
    // `fly`: the large card flies to the new group (a chongzhao's group comes from the hand only).
    void onNewGroup(const Json& d, int showType, bool effect, bool fly = true);
    void onGrowGroup(const Json& d);
    void onSao(const Json& d);
    void onHu(const Json& d);
    void onDangDiEnd(const Json& d);
    void onEmoji(const Json& d);
    void onSettlement();
    void later(CardInfoItem& area, std::function<void()> fn) const;
    PHZPlayerData* player(const Json& d) const;
    PHZPlayerData* playerOf(const Json& ref) const;
    eng::Vec2 showPoint(const PHZPlayerData& p) const;
    eng::Vec2 playPoint(const PHZPlayerData& p) const;

    PHZGameScene& scene_;
    std::shared_ptr<Marks> marks_;
};

}  // namespace phz
