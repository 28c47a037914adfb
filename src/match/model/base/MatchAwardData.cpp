/*
 * Reads one award from a shared record and wraps its section once, at construction.
 */
#include "match/model/base/MatchAwardData.h"

#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

MatchAwardData::MatchAwardData(std::shared_ptr<const Json> record) : record_(std::move(record)) {
    if (const Json* section = Record::find(*record_, "section")) section_.emplace(*section);
}

const Json& MatchAwardData::getAwardGains() const {
    return MatchFields::list(*record_, "gains");
}

int MatchAwardData::getAwardType() const {
    // RANK is the fallback, so an award without a `type` is grouped with the rank awards.
    return MatchFields::integer(*record_, "type", MatchEnums::awardType::RANK);
}
