#pragma once

#include <string>

#include <nlohmann/json.hpp>

// A record's content laid out in one contiguous block, to tell whether a later version of the
// record equals it without walking the record itself. A store that holds hundreds of records
// between two loads finds them evicted from the caches by then; reading each one node by node
// costs a miss per node, where its image is read in a few streamed lines.
//
// `matches` is true only for a record equal to the one imaged with the same kinds of numbers
// (a count sent once as 40 and once as 40.0 does not match): a mismatch is a hint to compare the
// records themselves, a match is certain. Main thread or not: nothing is shared.
class RecordImage {
public:
    using Json = nlohmann::json;

    RecordImage() = default;
    explicit RecordImage(const Json& record) { assign(record); }

    void assign(const Json& record);
    // Images nothing (the room it took is kept for the next image): matches no record.
    void clear() { bytes_.clear(); }
    [[nodiscard]] bool matches(const Json& record) const;

private:
    std::string bytes_;
};
