/*
 * Turns a cloth id into a node and fetches the worn id by event. The two halves meet in the
 * caller, whose answer callback can pass the id on to clothNode.
 */
#include "lobby/views/common/TableCloth.h"

#include <algorithm>

#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/util/AdaptiveUtil.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"

std::unique_ptr<eng::Node> TableCloth::clothNode(const Json& id) {
    // A text id is taken as it is, because dump() would wrap it in quotes; the number 12 becomes
    // "12".
    const std::string key = id.is_string() ? id.get<std::string>() : id.dump();
    std::unique_ptr<eng::Node> back = DisplayUtils::getAttiredNode(key);
    if (back->getChildByName("effect")) {
        // The larger ratio covers both directions: a 2048 by 1536 screen gives max(2.048, 1.261),
        // so 2.048.
        back->setScale(std::max(display().height / 750.f, display().width / 1624.f));
    } else if (eng::Node* picture = back->getChildByName("back")) {
        AdaptiveUtil::adaptFillIpad(picture);
    }
    return back;
}

void TableCloth::askWorn(eng::Node& owner, int tableType, std::function<void(const Json& id)> answer) {
    // The event's arguments are Json and cannot carry a function, so the callback is stashed and
    // its token travels instead.
    const int64_t token =
        EventCallbacks::getInstance().stash([ref = owner.getRef(), answer = std::move(answer)](const Json& reply) {
            // No worn and no default cloth for the type: the screen keeps what it shows.
            const Json id = reply.is_object() ? reply.value("id", Json()) : Json();
            const bool cloth = id.is_number_integer() || (id.is_string() && !id.get<std::string>().empty());
            if (ref.get() && cloth) answer(id);
        });
    EventUtils::dispatchEvent(CMNEventConfig::CMN_ATTIRED_GET_DESKINFO,
                              {{"tableType", tableType}, {"callback", token}});
}
