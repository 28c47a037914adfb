#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class RoomPlayerData;

// The proposer's view of a dismissal: one vote item per other player and the seconds left.
// Like the alert it lives in the exit-alert layer and is driven by the room controller.
class DismissVotePanel : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_dismissVote_panel";
    static constexpr const char* XQ_LAYOUT_PATH = "lobby.layout.layout_xq_dismissVote_panel";

    struct Spacing {
        float leftMargin;
        float itemsMargin;
    };
    // The list's margins by the number of other players.
    static Spacing spacingFor(std::size_t otherPlayers);

    DismissVotePanel(std::vector<std::shared_ptr<RoomPlayerData>> players, std::string gameType);

    void updateTime();
    // Every item still there shows its player's vote again.
    void updateInfo();

protected:
    void onLoad() override;

private:
    std::vector<std::shared_ptr<RoomPlayerData>> _players;
    std::string optGameType;
    std::vector<eng::NodeRef> _items;
};
