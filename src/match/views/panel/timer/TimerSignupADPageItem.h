#pragma once

#include <string>

#include "engine/ui/Widget.h"

// One picture page of the sign-up screen: the picture at 380 x 440, without an action.
class TimerSignupADPageItem : public eng::Widget {
public:
    static constexpr float WIDTH = 380;
    static constexpr float HEIGHT = 440;

    explicit TimerSignupADPageItem(const std::string& url);
};
