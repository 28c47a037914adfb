#include "phz/rules/model/Decision.h"

#include "phz/rules/PHZEnums.h"

#include <algorithm>

namespace phz {
namespace {

std::vector<int> intList(const nlohmann::json& record, const char* key) {
    std::vector<int> out;
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

std::string userId(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.size() < 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void putUserId(nlohmann::json& out, const char* key, const std::string& id) {
    if (userId(out, key) == id) return;  // unchanged: as the server sent it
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
    if (auto it = out.find(key); it == out.end() || !it->is_number_integer() || it->get<T>() != value) {
        out[key] = value;
    }
}

}  // namespace

Decision Decision::fromJson(const nlohmann::json& record) {
    Decision d;
    if (!record.is_object()) return d;
    d.record = record;
    if (auto it = record.find("id"); it != record.end() && it->is_number_integer()) d.id = it->get<std::int64_t>();
    if (auto it = record.find("type"); it != record.end() && it->is_number_integer()) d.type = it->get<int>();
    d.guid = userId(record, "guid");
    d.cards = intList(record, "cards");
    d.keyCards = intList(record, "keyCards");
    d.subTypes = intList(record, "subTypes");
    d.sender = userId(record, "sender");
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
