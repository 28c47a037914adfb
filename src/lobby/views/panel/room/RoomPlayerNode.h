#pragma once

#include <map>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class RoomData;
class RoomPlayerItem;

// The seats of a private room around its table, with the distances between located players:
// the waiting room's seats, or in game mode the content of the in-game distance panel (no
// kick, ready, title or voice). Reads the room controller's current room. Main thread only.
class RoomPlayerNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PREFIX = "lobby.layout.layout_lobby_player_";
    static constexpr float NEAR_METRES = 50.f;

    RoomPlayerNode(bool isInGame, int maxPlayers);

    // The title picture of a template name; "" for a name without one.
    static std::string titlePicture(const std::string& ruleName);

    void clear();
    // The seats and distances drawn again from the current room.
    void rebuild();
    void onPlayerLocation();
    RoomPlayerItem* playerItem(int viewId) const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    RoomData* data() const;
    void initVoice();
    void _initPlayers();
    void _addPlayer(const std::string& userId);
    void onJoinRoom(const Json& players);
    void onLeaveRoom(const Json& player);
    void refreshItem(const Json& player, void (RoomPlayerItem::*update)());
    std::string tag() const;

    bool _isInGame;
    int maxPlayers_;
    std::map<std::string, eng::NodeRef> _players;
    eng::NodeRef _voiceNode;
};
