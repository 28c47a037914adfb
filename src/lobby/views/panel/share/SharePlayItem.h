#pragma once

#include "core/view/BaseNode.h"
#include "engine/core/Color3B.h"

class RoomRecordPlayerData;

// One player's card on the result picture: the winner's layout for rank 1, the plain one for
// the others; head, name, score with its sign, rank, the creator's and proposer's marks and up
// to five statistic lines.
class SharePlayItem : public BaseNode {
public:
    static constexpr const char* WIN_LAYOUT_PATH = "lobby.layout.layout_lobby_room_result_clipWinItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_result_clipItem";
    static constexpr int MAX_LINES = 5;

    explicit SharePlayItem(const RoomRecordPlayerData& player);

    static std::string scoreText(double score);
    // The rank picture of ranks 1 to 4; "" for any other.
    static std::string rankPicture(int rank);
    static eng::Color3B textColor(bool winner);

private:
    void init(const RoomRecordPlayerData& player);
};
