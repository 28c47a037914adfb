#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

// One server notice: its texts, who it is meant for and its window of validity. The window's
// ends ("y-m-d h:m:s", device time zone) are converted once, at construction.
class AnnouncementData {
public:
    explicit AnnouncementData(Json data);

    const Json& getData() const { return data_; }
    std::string getTitle() const { return text("title"); }
    std::string getContent() const { return text("content"); }
    Json getType() const { return data_.is_object() ? data_.value("type", Json()) : Json(); }
    std::string getName() const { return text("name"); }
    std::string getTime() const { return text("time"); }
    bool canClose() const;
    int64_t getStartTime() const { return startTime_; }
    int64_t getEndTime() const { return endTime_; }

    // Meant for this game and channel and within its window at `now` (the server time by
    // default). A record whose fields are missing or of the wrong kind, whose dates do not
    // parse or whose window ends before it starts is never valid; each refusal is logged.
    bool isVaildForCurrentClient(std::optional<int64_t> now = std::nullopt) const;

    // True for a text of the form "y-m-d h:m:s" naming a real calendar date and time.
    static bool isDateTimeText(const Json& value);

private:
    std::string text(const char* key) const;
    // The first fault of the record's shape, or nothing when it is well formed.
    std::optional<std::string> shapeFault() const;

    Json data_;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
};
