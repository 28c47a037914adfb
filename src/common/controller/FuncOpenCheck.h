#pragma once

#include <set>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Feature switches the version service may turn off. Every switch is open until its id is put
// in the mask; the mask only grows during a run. One per director.
class FuncOpenCheck : public Service<FuncOpenCheck> {
public:
    enum FuncType : int {
        PHONE_QUICK_LOGIN = 1001,
        WECHAT_LOGIN = 1002,
        PHONE_LOGIN = 1003,
        ACCOUNT_LOGIN = 1004,
        WECHAT_BIND = 1005,
        PHONE_BIND = 1006,
        CNID_BIND = 1007,
        SHARE_DOWN = 1008,
        CUSTOMER_HELPER = 1009,
        GOLD_TRANS = 1010,
        IM_CHAT = 1011,
        MIN_GAME_DOWN = 1012,
        WECHAT_SHARE = 1013,
        QQ_SHARE = 1014,
        QUILLO_SHARE = 1015,
        CUSTOMER_WECHAT = 1016,
        HELP_URL = 1017,
    };

    explicit FuncOpenCheck(eng::Director&) {}

    bool isOpen(int id) const { return mask_.count(std::to_string(id)) == 0; }
    // Ids as numbers or as texts; anything else in the list is skipped.
    void setMaskMap(const Json& ids);

private:
    // Keyed by the id as text, so that 1009 and "1009" are the same switch.
    std::set<std::string> mask_;
};
