/*
 * Keeps one player's server record as Json and answers most getters by reading it on demand, so a
 * setter that writes into the record is seen by the next read. The cards are the exception: init
 * copies them into a separate card set, then replays the made decisions onto it to lay the desk
 * again. Seat, view and the self, dealer and owner flags live outside the record and survive a new
 * init.
 */
#include "phz/round/model/PHZPlayerData.h"

#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/Decision.h"
#include "record/Record.h"

#include <algorithm>

namespace phz {

std::string guidText(const Json& value) {
    return Record::asId(value);
}

std::vector<int> cardValues(const Json* list) {
    std::vector<int> out;
    if (!list) return out;
    for (const Json& v : Record::asList(*list))
        if (const std::optional<int> card = Record::toInt(v)) out.push_back(*card);
    return out;
}

namespace {

// An eaten group as live play lays it: every copy of the taken card first, the others behind in
// their order, then the two others in ascending order unless the first two match.
std::vector<int> eatGroupOrder(const std::vector<int>& group, int taken) {
    std::vector<int> out;
    for (int c : group)
        if (c == taken) out.push_back(c);
    for (int c : group)
        if (c != taken) out.push_back(c);
    // The larger of the two cards behind goes first: group 1, 2, 3 with 2 taken becomes 2, 1, 3
    // and then 2, 3, 1. With two copies of the taken card in front, as in 2, 2, 12, nothing is
    // swapped.
    if (out.size() >= 3 && out[1] < out[2] && out[0] != out[1]) std::swap(out[1], out[2]);
    return out;
}

bool buildsOneGroup(int type) {
    namespace D = enums::DECISION_TYPE;
    // EAT is left out because one such decision can hold several groups, which rebuildDesk has to
    // split.
    return (type >= D::BUMP && type <= D::OPEN_GEST_D_B) || (type >= D::SWEEP && type <= D::SWEEP_ALL_D) ||
           type == D::LCARDSTODES;
}

}  // namespace

PHZPlayerData::PHZPlayerData(const Json& record) {
    init(record);
}

// The pointer leads into serverData_, so it must not be kept across init or a setter.
const Json* PHZPlayerData::field(const char* key) const {
    return Record::find(serverData_, key);
}

void PHZPlayerData::init(const Json& record) {
    // Stored first, because field() reads from serverData_ and not from the argument.
    serverData_ = record;
    const Json* cards = field("cards");
    if (!cards_) {
        // The first init creates the set even without a "cards" field; a later record lacking it
        // leaves the hand as it was.
        cards_ = std::make_unique<PHZCardSetData>(cardValues(cards));
    } else if (cards) {
        cards_->changeUpdateCards(cardValues(cards));
    }
    const Json* decisions = field("fixedDecisions");
    if (decisions && decisions->is_array() && !decisions->empty()) rebuildDesk(*decisions);
}

void PHZPlayerData::rebuildDesk(const Json& decisions) {
    namespace D = enums::DECISION_TYPE;
    // Each replayed decision adds to the set, so a repeated init with the same list would lay the
    // groups twice without this.
    cards_->clear();
    for (const Json& record : decisions) {
        const Decision d = Decision::fromJson(record);
        if (d.type == D::DISCARD) {
            if (!d.cards.empty()) cards_->discardCard(d.cards.front());
        } else if (buildsOneGroup(d.type)) {
            cards_->addShowCards(d.cards, d.type);
        } else if (d.type == D::EAT && !d.cards.empty()) {
            const int taken = d.keyCards.empty() ? 0 : d.keyCards.front();
            // Groups start four entries apart and the first three of each are used: eight cards
            // give entries 0 to 2 and 4 to 6. A tail shorter than three is dropped.
            for (std::size_t i = 0; i + 3 <= d.cards.size(); i += 4) {
                const std::vector<int> group(d.cards.begin() + static_cast<std::ptrdiff_t>(i),
                                             d.cards.begin() + static_cast<std::ptrdiff_t>(i + 3));
                cards_->addShowCards(eatGroupOrder(group, taken), D::EAT);
            }
        }
    }
}

std::string PHZPlayerData::getGUid() const {
    return Record::id(serverData_, "guid");
}

Json PHZPlayerData::getCode() const {
    const Json* v = field("code");
    return v ? *v : Json();
}

std::string PHZPlayerData::getNickName() const {
    return Record::text(serverData_, "nickname");
}

std::string PHZPlayerData::getAvater() const {
    return Record::text(serverData_, "avatar");
}

Json PHZPlayerData::getAvatarFrame() const {
    const Json* v = field("avatarFrame");
    return v ? *v : Json();
}

int PHZPlayerData::getSex() const {
    return Record::integer(serverData_, "sex");
}

int PHZPlayerData::getLevel() const {
    return Record::integer(serverData_, "level");
}

int64_t PHZPlayerData::getScore() const {
    return Record::int64(serverData_, "score");
}

void PHZPlayerData::setScore(int64_t score) {
    // Only an existing record is written to; assigning a key to a null Json would turn it into an
    // object.
    if (serverData_.is_object()) serverData_["score"] = score;
}

int64_t PHZPlayerData::getChangeScore() const {
    return Record::int64(serverData_, "changedScore");
}

Json PHZPlayerData::getRank() const {
    const Json* v = field("rank");
    return v ? *v : Json();
}

void PHZPlayerData::setRank(Json rank) {
    if (serverData_.is_object()) serverData_["rank"] = std::move(rank);
}

Json PHZPlayerData::getLocation() const {
    const Json* v = field("location");
    return v ? *v : Json();
}

void PHZPlayerData::setLocation(Json location) {
    if (serverData_.is_object()) serverData_["location"] = std::move(location);
}

std::string PHZPlayerData::getLocationFormat() const {
    const Json* loc = field("location");
    const std::string city = loc ? Record::text(*loc, "city") : std::string();
    const std::string district = loc ? Record::text(*loc, "district") : std::string();
    if (!loc || !loc->is_object() || (city.empty() && district.empty())) return "未授权定位";
    return city + "-" + district;
}

bool PHZPlayerData::isTokenOver() const {
    return Record::boolean(serverData_, "takenOver");
}

void PHZPlayerData::updateTokenOver(bool on) {
    if (serverData_.is_object()) serverData_["takenOver"] = on;
}

bool PHZPlayerData::getIsOffLine() const {
    const Json* v = field("isOffline");
    return v && v->is_boolean() && v->get<bool>();
}

void PHZPlayerData::setIsOffLine(bool on) {
    if (serverData_.is_object()) serverData_["isOffline"] = on;
}

// Replaces the set object itself, so pointers from an earlier getCardSetData no longer hold; init
// updates the existing one.
void PHZPlayerData::setCardSetCards(std::vector<int> cards) {
    cards_ = std::make_unique<PHZCardSetData>(std::move(cards));
}

}  // namespace phz
