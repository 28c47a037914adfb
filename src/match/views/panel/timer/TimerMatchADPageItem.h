#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "engine/ui/Widget.h"

class TimerMatchLobbyData;

// One banner page of a hall: its picture at 300 x 510; a touch opens the banner's link.
class TimerMatchADPageItem : public eng::Widget {
public:
    static constexpr float WIDTH = 300;
    static constexpr float HEIGHT = 510;

    explicit TimerMatchADPageItem(const TimerMatchLobbyData& banner);

private:
    Json record_;
};
