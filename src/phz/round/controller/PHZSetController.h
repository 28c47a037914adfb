#pragma once

#include <cstdint>

#include "core/Json.h"

namespace phz {

// The table's settings: the theme (which table cloth the table shows), the language of the
// voice lines and a count of table entries, kept in the key-value store; and the settings
// dialog of the table. One instance for the run, in the game namespace; a second one is
// refused. Main thread only.
class PHZSetController {
public:
    static constexpr const char* TAG = "PHZSetController";
    // Raised without data whenever a valid theme is set; the table's background and bars redraw.
    static constexpr const char* GAME_BG_CHG = "PHZ_GAME_BG_CHG";
    static constexpr const char* BG_KEY = "PHZ_GAME_BG_KEY_NEW";
    static constexpr const char* SOUND_TYPE_KEY = "PHZ_SOUND_TYPE_KEY";
    static constexpr const char* ENTER_COUNT_KEY = "PHZ_ENTER_COUNT";
    // The attire area announces a worn table cloth: {id, tableType}.
    static constexpr const char* ATTIRED_UPDATE_DESK = "CMN_ATTIRED_UPDATE_DESK";
    static constexpr const char* GAME_SET_PANEL = "common.views.panel.seting.GameSetPanel";
    static constexpr const char* GOLD_GAME_SET_PANEL = "common.views.panel.seting.GoldGameSetPanel";
    static constexpr int DIALECT_SOUNT = 0;
    static constexpr int CN_SOUNT = 1;

    // Reads the stored theme (raising GAME_BG_CHG once when it is valid) and voice language,
    // and follows the worn zipai table cloth from then on. Throws std::logic_error when another
    // instance exists.
    PHZSetController();
    ~PHZSetController();
    PHZSetController(const PHZSetController&) = delete;
    PHZSetController& operator=(const PHZSetController&) = delete;

    // A theme that GAME_BG_CONFIG has becomes the theme, is stored and announced; any other
    // index falls back to the default theme without storing it, announced only when another
    // theme was on show.
    void setBgIndex(int index);
    int getBgIndex() const { return bgIndex_; }
    // Only the two voice languages are taken; any other value is logged and changes nothing.
    void setSoundType(int language);
    int getSoundType() const { return soundType_; }
    // The common settings dialog that suits the table mode.
    void openGameSetPanel();
    void addEnterCount();
    int64_t getEnterCount() const;
    // Calls the event data's `callback` with the background picture of the current theme.
    void updateBgInCreate(const Json& event);
    // Kept for the table's bars, which call them; they change nothing.
    void changeGameBg() {}
    void openLobbySetPanel() {}
    void openMatchSetPanel() {}

private:
    void onAttiredDesk(const Json& event);

    int bgIndex_ = 1;
    bool started_ = false;
    int soundType_ = DIALECT_SOUNT;
};

}  // namespace phz
