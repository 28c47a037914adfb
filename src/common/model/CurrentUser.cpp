#include "common/model/CurrentUser.h"

#include "common/controller/LoginController.h"
#include "engine/core/Director.h"

namespace {
CurrentUser::Source& source() {
    static CurrentUser::Source fn;
    return fn;
}
}  // namespace

UserData* CurrentUser::get() {
    if (source()) return source()();
    return eng::Director::getInstance() ? LoginController::getInstance().getCurUser() : nullptr;
}

void CurrentUser::setSource(Source fn) {
    source() = std::move(fn);
}
