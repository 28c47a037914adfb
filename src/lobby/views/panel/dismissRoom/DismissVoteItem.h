#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class RoomPlayerData;

// One other player's vote in the proposer's dialog: head, name and the vote's picture.
class DismissVoteItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_dismissVote_item";

    explicit DismissVoteItem(std::shared_ptr<RoomPlayerData> player);

    // The picture of a vote type; THINKING's for an unknown one.
    static const char* statePicture(int voteType);
    void updateState();

protected:
    void onLoad() override;

private:
    std::shared_ptr<RoomPlayerData> _data;
};
