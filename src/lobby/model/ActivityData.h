#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// One activity of the server's list, kept whole; the getters give the defaults the screens
// rely on when a field is missing.
class ActivityData {
public:
    explicit ActivityData(Json serverData) : serverData_(std::move(serverData)) {}

    const Json& serverData() const { return serverData_; }
    // The id as text; none without one (such an activity keys no seen-mark).
    std::optional<std::string> getId() const;
    std::string getName() const;
    int getSort() const;
    std::optional<int> getConfType() const;
    std::optional<std::string> getImageUrl() const;
    std::optional<std::string> getJumpInfo() const;
    std::optional<std::string> getPopupStyle() const;
    std::optional<double> getClosePosX() const;
    std::optional<double> getClosePosY() const;
    std::string getJumpUrl() const;
    std::string getJumpType() const;
    std::string getJumpModel() const;
    std::string getJumpLobby() const;
    std::string getMallRegion() const;
    int getNormalRate() const;
    // Opens the activity's web address through the checked opener; false when there is none
    // or it was refused.
    bool jumpToUrl() const;

private:
    std::optional<std::string> optionalText(const char* key) const;

    Json serverData_;
};
