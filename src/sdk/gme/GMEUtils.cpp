#include "sdk/gme/GMEUtils.h"

#include <stdexcept>

#include "engine/core/Director.h"
#include "sdk/desktop/DesktopGMEUtils.h"

namespace {

// The director's one binding, made on first use.
struct GMEBinding {
    explicit GMEBinding(eng::Director& director) : director_(director) {}
    GMEUtils& get() {
        if (!binding) binding = std::make_unique<DesktopGMEUtils>(director_);
        return *binding;
    }
    eng::Director& director_;
    std::unique_ptr<GMEUtils> binding;
};

GMEBinding& slot() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("GMEUtils needs a director");
    return director->service<GMEBinding>();
}

}  // namespace

GMEUtils& GMEUtils::getInstance() {
    return slot().get();
}

void GMEUtils::setInstance(std::unique_ptr<GMEUtils> binding) {
    slot().binding = std::move(binding);
}
