#pragma once

// The round's time scale for the table's animations: 1 in live play, 1/speed in replays, 1 when
// no round engine runs.
namespace phz {

class TableTime {
public:
    TableTime() = delete;
    static double scale();
};

}  // namespace phz
