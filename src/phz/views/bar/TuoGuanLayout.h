#pragma once

#include "core/view/BaseNode.h"

namespace phz {

// The trustee overlay: while the server plays for the own player it covers the table and takes
// every touch; each touch, and a tap on its button, asks the server to end trustee. It hides
// when the server's answer arrives as a trustee change. At a replayed table it only marks the
// recorded trustee. The overlay stands at the screen centre.
class TuoGuanLayout : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_tuoguan_layer";
    static constexpr const char* MASK = "touchMask";

    TuoGuanLayout();

    void setTuoguan(bool on);
    void showTuoguan();
    void hideTuoguan();
    bool hasMask() const { return getChildByName(MASK) != nullptr; }

protected:
    void onLoad() override;

private:
    static void cancel();
    static bool isReplay();
    void addMask();
};

}  // namespace phz
