#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace phz {

// What the three mode screens of the table share: the pile's card count on its themed badge,
// the information line, the settings button and the ting button that shows the ready hand's
// waited cards while it is held. Each screen names where its buttons stand and adds its own
// title and controls in `loadMode`. Only one mode screen lives at a time, so all three file
// their listeners under one tag.
class PHZModeGameUI : public BaseNode {
public:
    static constexpr const char* LISTENER_TAG = "PHZ_SIREN_GAMEUI";
    static constexpr const char* LAYOUT_ROOT = "layoutRoot";
    static constexpr const char* DEFAULT_CARD_BG = "phz/game/gametable/cardnum1.png";

    struct Places {
        const char* setting;  // the settings button
        const char* ting;     // the ting button
        // The screen's own buttons besides the settings button, each leading somewhere live.
        std::vector<const char*> liveControls = {};
    };

    // The badge picture of a theme: the theme's own, or the default when it gives none.
    static std::string cardBgOf(int themeIndex);

    void updateCardCount(const Json* event);
    void updateCardBg();
    void updateTingBtn(bool show);
    // The ting button's touch phases: held shows the panel, released or lost closes it.
    void onTing(const std::string& phase);
    void onSeting();
    virtual void updateRound() = 0;

    eng::Node* node(const std::string& path) const;
    std::string textOf(const std::string& path) const;

protected:
    PHZModeGameUI(std::string clsName, const std::string& layoutFile, Places places);

    void onLoad() final;
    void onDestroy() final;
    // The screen's own bindings, run after the shared ones and before the first `updateRound`.
    virtual void loadMode() {}
    virtual void destroyMode() {}
    void setText(const std::string& path, const std::string& text);

private:
    void registerListeners();
    void bindTing();
    // A replayed table takes no touch (its controls lie over it), so the screen's buttons that
    // lead into the live room are not offered there.
    void showLiveControls();

    Places places_;
};

}  // namespace phz
