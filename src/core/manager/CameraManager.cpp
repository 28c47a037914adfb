/*
 * Gives each new perspective camera a free flag bit and a name built from it, and later finds the
 * camera again by that name. The set of taken flags belongs to the director and is shared by
 * creation, removal and isFlagTaken. A flag stays taken until requestDelCamera frees it.
 */
#include "core/manager/CameraManager.h"

#include <cmath>
#include <set>
#include <string>

#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"

namespace {

struct TakenFlags {
    std::set<uint16_t> flags;
};

TakenFlags* taken() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<TakenFlags>() : nullptr;
}

std::optional<uint16_t> takeFreeFlag() {
    TakenFlags* t = taken();
    if (!t) return std::nullopt;
    for (int user = 1; user <= CameraManager::USER_MAX; ++user) {
        // Bits 1 to 8 give 2, 4, ... 256, and insert() reports true only for a flag not yet in the
        // set, so the lowest free one wins.
        const auto flag = static_cast<uint16_t>(1u << user);
        if (t->flags.insert(flag).second) return flag;
    }
    return std::nullopt;
}

}  // namespace

void CameraManager::createFlags(eng::Director& director) {
    director.createService<TakenFlags>();
}

float CameraManager::eyeDistance() {
    // A display without a height counts as 750, which gives a distance of about 648.
    const float h = display().height > 0 ? display().height : 750.f;
    return h / 1.1566f;
}

std::optional<CameraManager::Created> CameraManager::createPerspectiveCamera() {
    const auto flag = takeFreeFlag();
    if (!flag) return std::nullopt;
    auto camera = std::make_unique<Camera>();
    camera->flag = *flag;
    camera->aspectRatio = display().height > 0 ? display().width / display().height : 1.f;
    camera->farPlane = eyeDistance() + display().height / 2.f;
    camera->setCameraMask(*flag);
    camera->setName("USER" + std::to_string(*flag));
    Created created;
    // Taken before the move below, so the pointer is valid whether the scene or the caller ends up
    // owning the camera.
    created.camera = camera.get();
    eng::Director* director = eng::Director::getInstance();
    if (eng::Node* scene = director ? director->getRunningScene() : nullptr) {
        scene->addChild(std::move(camera));
        created.added = true;
    } else {
        created.owned = std::move(camera);
    }
    return created;
}

void CameraManager::requestDelCamera(uint16_t flag) {
    eng::Director* director = eng::Director::getInstance();
    eng::Node* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) return;
    // Freed at once, even when no camera of that name hangs in the scene.
    if (TakenFlags* t = taken()) t->flags.erase(flag);
    printLog("CameraManager", "remove Camera flag %d", flag);
    eng::Node* camera = scene->getChildByName("USER" + std::to_string(flag));
    if (!camera) return;
    // The old camera outlives its flag by one step. Renamed from "USER2" to "USER_2", it cannot be
    // mistaken for a new camera that has taken flag 2 meanwhile.
    camera->setName("USER_" + std::to_string(flag));
    NodeEx::performWithDelay(
        *scene,
        [ref = camera->getRef()] {
            // Empty when the camera has already gone by the time the delayed step runs.
            if (eng::Node* c = ref.get()) {
                printLog("CameraManager", "Camera real clear");
                c->removeFromParent();
            }
        },
        0.f);
}

bool CameraManager::isFlagTaken(uint16_t flag) {
    TakenFlags* t = taken();
    return t && t->flags.count(flag) > 0;
}
