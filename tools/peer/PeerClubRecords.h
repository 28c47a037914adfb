#pragma once

#include <cstdint>
#include <string>

#include "peer/PeerClubStore.h"

// A club's finished rooms as its record screens ask for them: the scenario's `records`
// (id -> record, the ones `club.getRecord` hands out), queried by day, game, room number,
// player and floor, and their rounds as single replays. A record's times may be given
// relative to the peer's day ("daysAgo", "endSecond" after local midnight, the same for each
// round), so that a world written once always has records of today and the days before.
namespace peer::club_records {

bool handles(const std::string& path);
// `club.getRecords` or `club.getReplays` of a club the asker is a member of.
PeerClubStore::Outcome answer(const std::string& path, const PeerClubStore::Json& clubId,
                              const PeerClubStore::Json& body, const PeerClubStore::Json& config, std::int64_t nowMs);
// The record with its id as `_id` and its relative times made absolute.
PeerClubStore::Json resolved(const std::string& id, const PeerClubStore::Json& record, std::int64_t nowMs);

}  // namespace peer::club_records
