#pragma once

#include <memory>
#include <vector>

#include "engine/core/ActionComposite.h"

namespace eng {

// Runs its parts one after the other; time left over by one part goes to the next, and an
// instant part runs on the frame its turn comes.
class Sequence : public ActionComposite {
public:
    explicit Sequence(Parts parts);
    template <class... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... parts) {
        return std::make_unique<Sequence>(actionParts(std::move(parts)...));
    }
    void update(float t) override;

private:
    void onStartParts() override { current_ = 0; }

    size_t current_ = 0;
};

}  // namespace eng
