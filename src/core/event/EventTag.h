#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The owner under which listeners are filed: a text (a module's tag, a class name, a class
// name with an item id) or the owning object itself.
class EventTag {
public:
    EventTag(std::string text) : key_(std::move(text)) {}
    EventTag(const char* text) : key_(text ? text : "") {}
    EventTag(const void* owner);

    const std::string& key() const { return key_; }
    bool empty() const { return key_.empty(); }
    bool operator==(const EventTag& other) const { return key_ == other.key_; }

private:
    std::string key_;
};

template <>
struct std::hash<EventTag> {
    size_t operator()(const EventTag& tag) const noexcept { return std::hash<std::string>()(tag.key()); }
};
