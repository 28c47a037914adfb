#include "sdk/gme/GMEUtils.h"

#include <stdexcept>

#include "engine/core/Director.h"
#include "sdk/desktop/DesktopGMEUtils.h"

namespace {

// The director's one binding: the desktop stand-in from the platform start on, unless one is
// installed in its place.
struct GMEBinding {
    explicit GMEBinding(eng::Director& director)
        : director(director), binding(std::make_unique<DesktopGMEUtils>(director)) {}
    eng::Director& director;
    std::unique_ptr<GMEUtils> binding;
};

GMEBinding& slot() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("GMEUtils needs a director");
    return director->getService<GMEBinding>();
}

}  // namespace

void GMEUtils::createBinding(eng::Director& director) {
    director.createService<GMEBinding>();
}

GMEUtils& GMEUtils::getInstance() {
    return *slot().binding;
}

void GMEUtils::setInstance(std::unique_ptr<GMEUtils> binding) {
    GMEBinding& current = slot();
    current.binding = binding ? std::move(binding) : std::make_unique<DesktopGMEUtils>(current.director);
}
