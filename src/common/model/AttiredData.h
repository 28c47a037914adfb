#pragma once

#include <memory>
#include <string>

#include "core/Json.h"

// One cosmetic: its configuration record (shared with the attire controller's configuration
// map, so an image set there shows here) and the player's user record, or none while the
// player never held it. Answers with the configuration's defaults when a field is missing.
class AttiredData {
public:
    AttiredData(std::shared_ptr<Json> serverData, std::shared_ptr<Json> configData);

    int64_t getAttiredId() const;
    void updateServerData(Json record);
    const Json* getServerData() const { return serverData_.get(); }
    const Json& getConfigData() const { return *configData_; }

    bool isForever() const;
    bool isExpire() const;
    bool isOwner() const;
    std::string getLeftTimeDesc() const;
    int64_t getJumpRegion() const;
    bool isCanJump() const { return getJumpRegion() > 0; }
    int getType() const;
    int getTableType() const;
    int64_t getCardsPointBuff() const;
    int64_t getSortId() const;
    std::string getDetails() const;
    std::string getName() const;
    std::string getImage() const;
    void setUsed(int used);
    bool isUseing() const;
    bool isUseWechat() const;
    bool isCancelUse() const;
    bool isNoEffect() const { return isUseWechat() || isCancelUse(); }

private:
    std::shared_ptr<Json> serverData_;
    std::shared_ptr<Json> configData_;
};
