/*
 * Turns a server record into a Decision and back, using the stored record as the base of the
 * reply. fromJson reads the fields and keeps a copy of the whole record; toJson copies that, lets
 * the put helpers overwrite fields whose value differs, and then strips empty arrays. Fields this
 * struct does not know travel through untouched unless they are empty arrays.
 */
#include "phz/rules/model/Decision.h"

#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

#include <algorithm>

namespace phz {
namespace {

// The entries of a list that read as integers; the others are left out.
std::vector<int> intList(const nlohmann::json& record, const char* key) {
    std::vector<int> out;
    for (const auto& v : Record::list(record, key)) {
        if (const std::optional<int> n = Record::toInt(v)) out.push_back(*n);
    }
    return out;
}

// At most 18 digits pass, which keeps std::stoll below the 64-bit limit; a sign or a longer id
// fails and is sent as text.
bool allDigits(const std::string& text) {
    return !text.empty() && text.size() < 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void putUserId(nlohmann::json& out, const char* key, const std::string& id) {
    if (Record::id(out, key) == id) return;  // unchanged: as the server sent it
    auto it = out.find(key);
    if (id.empty()) {
        out.erase(key);
    } else if (it != out.end() && it->is_number_integer() && allDigits(id)) {
        out[key] = std::stoll(id);
    } else {
        out[key] = id;
    }
}

void putList(nlohmann::json& out, const char* key, const std::vector<int>& list) {
    if (auto it = out.find(key); it == out.end() || *it != nlohmann::json(list)) out[key] = list;
}

template <class T>
void putNumber(nlohmann::json& out, const char* key, T value) {
    // The type test comes before get, which would throw on a text; a number that came as text is
    // therefore rewritten as a number.
    if (auto it = out.find(key); it == out.end() || !it->is_number_integer() || it->get<T>() != value) {
        out[key] = value;
    }
}

}  // namespace

Decision Decision::fromJson(const nlohmann::json& record) {
    Decision d;
    if (!record.is_object()) return d;
    d.record = record;
    d.id = Record::int64(record, "id", d.id);
    d.type = Record::integer(record, "type", d.type);
    d.guid = Record::id(record, "guid");
    d.cards = intList(record, "cards");
    d.keyCards = intList(record, "keyCards");
    d.subTypes = intList(record, "subTypes");
    d.sender = Record::id(record, "sender");
    return d;
}

nlohmann::json Decision::toJson() const {
    nlohmann::json out = record.is_object() ? record : nlohmann::json::object();
    putNumber(out, "id", id);
    putNumber(out, "type", type);
    putUserId(out, "guid", guid);
    putList(out, "cards", cards);
    putList(out, "keyCards", keyCards);
    putList(out, "subTypes", subTypes);
    putUserId(out, "sender", sender);
    // Runs after putList, which writes an absent list even when it is empty.
    for (auto it = out.begin(); it != out.end();) {
        if (it->is_array() && it->empty()) {
            it = out.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

int Decision::huSubType() const {
    return subTypes.empty() ? enums::HUSUBTYPE::DEFAULT : subTypes.front();
}

}  // namespace phz
