#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// One ad page of the mall over its server record.
class MallAdData {
public:
    static constexpr int kUrl = 1;

    explicit MallAdData(Json serverData) : serverData_(std::move(serverData)) {}

    const Json& serverData() const { return serverData_; }
    int getAdType() const;
    // The target as text (a web address, a region id or a mall id); nothing without one.
    std::optional<std::string> getAdTarget() const;
    std::string getAdImgUrl() const;

private:
    Json serverData_;
};
