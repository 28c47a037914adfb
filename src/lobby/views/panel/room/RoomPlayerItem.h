/*
 * Declares the view of one seat, which shares its player's data and redraws single marks on
 * request.
 */
#pragma once

#include <memory>

#include "core/view/BaseNode.h"
#include "engine/core/Vec2.h"

class RoomPlayerData;

// One occupied seat: head, name and the ready, offline, kick and no-location marks.
class RoomPlayerItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_player_item";

    // The two flags stay fixed for the item's life, so a change of creator needs a new item.
    RoomPlayerItem(std::shared_ptr<RoomPlayerData> player, bool isCreator, bool isInGame);

    const std::shared_ptr<RoomPlayerData>& player() const { return _data; }
    eng::Vec2 getVoiceWorldPos() const;
    void updateReady();
    void updateOffline();
    void setVoiceVisible(bool visible);
    void updateLocation();

protected:
    void onLoad() override;

private:
    eng::Node* mark(const char* name) const;

    // Shared, not copied, so the update methods see later changes to the player.
    std::shared_ptr<RoomPlayerData> _data;
    bool _isCreator;
    bool _isInGame;
};
