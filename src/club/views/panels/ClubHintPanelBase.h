#pragma once

#include <string>

#include "core/view/BasePanel.h"

// What the two hints for a player without a club share: the join button (the hint closes, then
// the keypad is asked for), the help page on creating and joining, and the close button. Any
// number of hints may be open. Main thread only.
class ClubHintPanelBase : public BasePanel {
public:
    ClubHintPanelBase(std::string clsName, const char* layoutPath);

protected:
    void onLoad() override;
    eng::Node* part(const char* name) const;
};
