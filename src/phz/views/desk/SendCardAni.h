#pragma once

#include <vector>

#include "core/view/BaseNode.h"
#include "engine/core/TimerHandle.h"
#include "engine/core/Vec2.h"

namespace phz {

// The deal: three streams of face-down cards shot from above the table's middle towards the
// seats. It starts when it enters the screen and removes itself when the last card has landed.
// It only decorates the deal; the own hand decides when the deal is over.
class SendCardAni : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "phz.views.desk.SendCardAni";
    static constexpr float kInterval = 0.1f;
    static constexpr float kFlight = 0.25f;
    static constexpr float kAboveCentre = 200.f;
    static constexpr float kCardScale = 0.9f;
    static constexpr int kPerEmitter = 20;
    // The last card leaves at 20 × 0.1 s and lands a flight later.
    static constexpr float kLength = kPerEmitter * kInterval + kFlight;

    struct Emitter {
        float rotation = 0;
        int totle = kPerEmitter;
        eng::Vec2 startOffset;
        eng::Vec2 moveOffset;
        int sent = 0;
    };

    SendCardAni();

    int sentCount() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void send(Emitter& e);

    std::vector<Emitter> emitters_;
    std::vector<eng::TimerHandle> timers_;
};

}  // namespace phz
