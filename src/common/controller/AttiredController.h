#pragma once

#include <map>
#include <string>

#include "core/Json.h"

// Attire (avatar frames and table cloths) as the common dialogs see it: the configuration
// records by attire id and the model library's visual records (`url`, `skeleton`,
// `animation`). Both answer nothing for an attire they do not hold. One per process; a
// second construction throws "singleton mode". Main thread only.
class AttiredController {
public:
    static AttiredController& getInstance();
    AttiredController();
    ~AttiredController();
    AttiredController(const AttiredController&) = delete;
    AttiredController& operator=(const AttiredController&) = delete;

    // The configuration record of the attire, or nullptr.
    const Json* getAttiredData(const std::string& attiredId) const;
    // The model library's record, or nullptr.
    const Json* getAttiredResLib(const std::string& attiredId) const;
    // The configured image of a configuration record, "" when none.
    static std::string getImage(const Json& attiredData);

    // Configuration records (each with `attiredId`), replacing those of the same id.
    void updateAttiredConfigs(const Json& configs);
    // The model library: a map keyed by the attire id as text.
    void setAttiredResLib(const Json& library);
    void clear();

private:
    std::map<std::string, Json> configs_;
    Json resLib_ = Json::object();
};
