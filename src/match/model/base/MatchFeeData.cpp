/*
 * Reads a fee's fields from the shared record on each call, while the section is built once in the
 * constructor.
 */
#include "match/model/base/MatchFeeData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

MatchFeeData::MatchFeeData(std::shared_ptr<const Json> record) : record_(std::move(record)) {
    // Goes through record_ because the parameter has just been moved from; without a section field
    // section_ stays empty.
    if (const Json* section = Record::find(*record_, "section")) section_.emplace(*section);
}

const Json& MatchFeeData::getFeeCost() const {
    return MatchFields::list(*record_, "costs");
}

int MatchFeeData::getFeeType() const {
    return MatchFields::integer(*record_, "type", 10);
}

int MatchFeeData::getFeeSubType() const {
    return MatchFields::integer(*record_, "subType", 10);
}

std::string MatchFeeData::getFeeId() const {
    return MatchFields::id(*record_, "_id");
}
