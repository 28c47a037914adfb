#include "common/model/CurrentUser.h"

#include "common/controller/LoginController.h"
#include "core/util/Service.h"
#include "engine/core/Director.h"

namespace {

// The source a tool or test set on the director, if any.
struct SourceSlot {
    CurrentUser::Source fn;
};

}  // namespace

void CurrentUser::createSource(eng::Director& director) {
    director.createService<SourceSlot>();
}

UserData* CurrentUser::get() {
    if (!eng::Director::getInstance()) return nullptr;
    if (const Source& fn = currentService<SourceSlot>().fn) return fn();
    return LoginController::getInstance().getCurUser();
}

void CurrentUser::setSource(Source fn) {
    // Going back to the login controller once the director is gone is nothing to do.
    if (!fn && !eng::Director::getInstance()) return;
    currentService<SourceSlot>().fn = std::move(fn);
}
