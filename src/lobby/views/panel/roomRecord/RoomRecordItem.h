#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class RoomRecordData;

// One row of the record list: room code, game, rounds, end time, up to four player cells, and
// the buttons to the record's playback list and to sharing it as a picture or as text. The list
// reuses rows, so every shown value is set by `updateInfo`.
class RoomRecordItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_record_item";
    static constexpr float WIDTH = 1258.f;
    static constexpr float HEIGHT = 264.f;

    explicit RoomRecordItem(std::shared_ptr<const RoomRecordData> record);
    void updateInfo(std::shared_ptr<const RoomRecordData> record);
    const RoomRecordData* getRecord() const { return record_.get(); }

private:
    void wireButtons(eng::Node& root);
    void share(int shareFuncType) const;
    void bindPlayers(eng::Node& root);

    std::shared_ptr<const RoomRecordData> record_;
};
