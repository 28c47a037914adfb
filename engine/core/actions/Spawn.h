#pragma once

#include <memory>
#include <vector>

#include "engine/core/ActionComposite.h"

namespace eng {

// Runs its parts together; it lasts as long as the longest.
class Spawn : public ActionComposite {
public:
    explicit Spawn(Parts parts) : ActionComposite(std::move(parts), Timing::Together) {}
    template <class... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... parts) {
        return std::make_unique<Spawn>(actionParts(std::move(parts)...));
    }
    void update(float t) override;

private:
    void onStartParts() override;
};

}  // namespace eng
