#pragma once

#include <memory>
#include <vector>

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs its parts together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> parts);
    template <class... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... parts) {
        return std::make_unique<Spawn>(actionParts(std::move(parts)...));
    }
    void update(float t) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> parts_;
    std::vector<char> finished_;
};

}  // namespace eng
