#pragma once

#include <memory>
#include <string>

#include "core/view/BaseNode.h"

class RoomPlayerData;

// The alert of a player who has not voted on a dismissal yet: the proposer's request, the seconds
// left and the two votes. It sits in the exit-alert layer, outside the panel stack; the room
// controller builds it and closes it with `destroy`, and it removes itself once the vote's
// time has run out. Main thread only.
class DismissPanel : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_dismissRoom_panel";
    static constexpr const char* XQ_LAYOUT_PATH = "lobby.layout.layout_xq_dismissRoom_panel";

    DismissPanel(std::shared_ptr<RoomPlayerData> proponent, std::string gameType);

    void updateTime();

protected:
    void onLoad() override;

private:
    std::shared_ptr<RoomPlayerData> _data;
    std::string optGameType;
};
