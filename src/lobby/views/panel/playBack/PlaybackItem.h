#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class RoomRecordData;
class RoomRoundData;

// One round of the playback list: its room, game, round number, end time, replay code and each
// player's score in the round, with buttons that play and share the round's replay.
class PlaybackItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_room_playback_item";
    static constexpr float WIDTH = 1261.f;
    static constexpr float HEIGHT = 158.f;

    // `round` is one of `record`'s rounds; the record keeps it alive.
    PlaybackItem(std::shared_ptr<const RoomRecordData> record, const RoomRoundData& round);
    void updateInfo(std::shared_ptr<const RoomRecordData> record, const RoomRoundData& round);

private:
    void wireButtons(eng::Node& root);
    void bindPlayers(eng::Node& root);

    std::shared_ptr<const RoomRecordData> record_;
    const RoomRoundData* round_ = nullptr;
};
