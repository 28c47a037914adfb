/*
 * Picks the one action a cosmetic allows, binds the taps and shows the matching button. The tests
 * run in order, so an owned cosmetic gives use even when the bag holds it too. The attire tabs
 * bind on load and refresh after each change of the shown cosmetic.
 */
#include "lobby/views/panel/attried/AttiredActions.h"

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/AttiredData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

constexpr const char* kButtons[] = {"btn_buy", "btn_use", "btn_go"};

// The no-frame entry can itself be the one in use, and that counts as wearing no frame.
bool frameWorn() {
    const AttiredData* worn =
        AttiredController::getInstance().getUsingAttiredDataByType(CMNEnums::AttiredType::AVATARFRAME);
    return worn && !worn->isCancelUse();
}

}  // namespace

const char* AttiredActions::actionFor(const AttiredData& data) {
    if (data.isCancelUse()) return frameWorn() ? "btn_use" : nullptr;
    if (data.isOwner()) return "btn_use";
    if (ItemController::getInstance().checkHasAttiredItemById(data.getAttiredId())) return "btn_go";
    return data.isCanJump() ? "btn_buy" : nullptr;
}

void AttiredActions::bind(eng::Node* group, Shown shown) {
    BagViewUtils::onClick(group, "btn_use", [shown] {
        // `shown` is asked at the tap, so one binding serves whichever cosmetic is on display.
        if (AttiredData* data = shown()) AttiredController::getInstance().changeUserAttired(data->getAttiredId());
    });
    BagViewUtils::onClick(group, "btn_buy", [shown] {
        if (AttiredData* data = shown()) AttiredController::getInstance().goToBuyAttried(*data);
    });
    BagViewUtils::onClick(group, "btn_go", [] { ItemController::getInstance().openBagPanel(); });
}

void AttiredActions::refresh(eng::Node* group, const AttiredData* data) {
    const char* action = data ? actionFor(*data) : nullptr;
    // Compares the text, not the pointers; with no action the test stops early and all three
    // buttons hide.
    for (const char* name : kButtons) BagViewUtils::show(group, name, action && std::string(action) == name);
}
