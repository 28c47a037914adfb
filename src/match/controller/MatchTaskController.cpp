#include "match/controller/MatchTaskController.h"

#include "core/Global.h"
#include "engine/core/Director.h"

MatchTaskController::MatchTaskController(eng::Director& director) : Service(director, "singleton mode") {}

void MatchTaskController::notHandled(const std::string& operation, const Json& data) const {
    // Room pushes are large; their path says enough.
    printLog(TAG, "%s not yet handled%s", operation.c_str(), data.is_null() ? "" : " (with data)");
}
