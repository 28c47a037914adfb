#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"

namespace phz {

// One emoji of the room configuration ({id, type, icon, costs, cdTime in milliseconds}) and the
// server time it was last sent, from which its cooldown runs.
class PHZEmojiData {
public:
    PHZEmojiData() = default;
    explicit PHZEmojiData(Json record);

    int getId() const;
    int getType() const;
    std::string getIcon() const;
    // The cost as an item amount record.
    const Json& getCosts() const { return costs_; }
    // Whole seconds of cooldown.
    int64_t getCDCfg() const;
    // Seconds left before it may be sent again; 0 or below: it may be sent.
    int64_t getCurCD() const;
    int64_t getSendTmp() const { return sendTmp_; }
    void setSendTmp(int64_t serverSeconds) { sendTmp_ = serverSeconds; }

private:
    Json record_;
    Json costs_;
    int64_t sendTmp_ = 0;
};

}  // namespace phz
