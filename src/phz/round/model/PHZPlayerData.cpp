#include "phz/round/model/PHZPlayerData.h"

#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/Decision.h"

#include <algorithm>

namespace phz {

std::string guidText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return std::to_string(static_cast<int64_t>(value.get<double>()));
    return "";
}

std::vector<int> cardValues(const Json* list) {
    std::vector<int> out;
    if (!list || !list->is_array()) return out;
    for (const Json& v : *list)
        if (v.is_number_integer()) out.push_back(v.get<int>());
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
    if (out.size() >= 3 && out[1] < out[2] && out[0] != out[1]) std::swap(out[1], out[2]);
    return out;
}

bool buildsOneGroup(int type) {
    namespace D = enums::DECISION_TYPE;
    return (type >= D::BUMP && type <= D::OPEN_GEST_D_B) || (type >= D::SWEEP && type <= D::SWEEP_ALL_D) ||
           type == D::LCARDSTODES;
}

}  // namespace

PHZPlayerData::PHZPlayerData(const Json& record) {
    init(record);
}

const Json* PHZPlayerData::field(const char* key) const {
    if (!serverData_.is_object()) return nullptr;
    auto it = serverData_.find(key);
    return it == serverData_.end() || it->is_null() ? nullptr : &*it;
}

void PHZPlayerData::init(const Json& record) {
    serverData_ = record;
    const Json* cards = field("cards");
    if (!cards_) {
        cards_ = std::make_unique<PHZCardSetData>(cardValues(cards));
    } else if (cards) {
        cards_->changeUpdateCards(cardValues(cards));
    }
    const Json* decisions = field("fixedDecisions");
    if (decisions && decisions->is_array() && !decisions->empty()) rebuildDesk(*decisions);
}

void PHZPlayerData::rebuildDesk(const Json& decisions) {
    namespace D = enums::DECISION_TYPE;
    cards_->clear();
    for (const Json& record : decisions) {
        const Decision d = Decision::fromJson(record);
        if (d.type == D::DISCARD) {
            if (!d.cards.empty()) cards_->discardCard(d.cards.front());
        } else if (buildsOneGroup(d.type)) {
            cards_->addShowCards(d.cards, d.type);
        } else if (d.type == D::EAT && !d.cards.empty()) {
            const int taken = d.keyCards.empty() ? 0 : d.keyCards.front();
            for (std::size_t i = 0; i + 3 <= d.cards.size(); i += 4) {
                const std::vector<int> group(d.cards.begin() + static_cast<std::ptrdiff_t>(i),
                                             d.cards.begin() + static_cast<std::ptrdiff_t>(i + 3));
                cards_->addShowCards(eatGroupOrder(group, taken), D::EAT);
            }
        }
    }
}

std::string PHZPlayerData::getGUid() const {
    const Json* g = field("guid");
    return g ? guidText(*g) : "";
}

Json PHZPlayerData::getCode() const {
    const Json* v = field("code");
    return v ? *v : Json();
}

std::string PHZPlayerData::getNickName() const {
    const Json* v = field("nickname");
    return v && v->is_string() ? v->get<std::string>() : "";
}

std::string PHZPlayerData::getAvater() const {
    const Json* v = field("avatar");
    return v && v->is_string() ? v->get<std::string>() : "";
}

Json PHZPlayerData::getAvatarFrame() const {
    const Json* v = field("avatarFrame");
    return v ? *v : Json();
}

int PHZPlayerData::getSex() const {
    const Json* v = field("sex");
    if (v && v->is_number()) return v->get<int>();
    if (v && v->is_string()) return std::atoi(v->get<std::string>().c_str());
    return 0;
}

int PHZPlayerData::getLevel() const {
    const Json* v = field("level");
    return v && v->is_number() ? v->get<int>() : 0;
}

int64_t PHZPlayerData::getScore() const {
    const Json* v = field("score");
    return v && v->is_number() ? v->get<int64_t>() : 0;
}

void PHZPlayerData::setScore(int64_t score) {
    if (serverData_.is_object()) serverData_["score"] = score;
}

int64_t PHZPlayerData::getChangeScore() const {
    const Json* v = field("changedScore");
    return v && v->is_number() ? v->get<int64_t>() : 0;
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
    auto text = [&](const char* key) {
        if (!loc || !loc->is_object()) return std::string();
        auto it = loc->find(key);
        return it != loc->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string city = text("city");
    const std::string district = text("district");
    if (!loc || !loc->is_object() || (city.empty() && district.empty())) return "未授权定位";
    return city + "-" + district;
}

bool PHZPlayerData::isTokenOver() const {
    const Json* v = field("takenOver");
    return v && v->is_boolean() && v->get<bool>();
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

void PHZPlayerData::setCardSetCards(std::vector<int> cards) {
    cards_ = std::make_unique<PHZCardSetData>(std::move(cards));
}

}  // namespace phz
