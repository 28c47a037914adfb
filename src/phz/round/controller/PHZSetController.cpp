/*
 * Holds the table's settings in memory, writes changes to the key-value store and announces a new
 * theme by event. The stored theme at start and the one from the attire event both pass through
 * setBgIndex, which keeps bgIndex_ on a configured theme or on the default. Without a store, reads
 * give their fallback and writes are logged as failed, so the settings still work for the run.
 */
#include "phz/round/controller/PHZSetController.h"

#include <stdexcept>

#include "common/config/AttiredEnums.h"
#include "common/views/panel/seting/GameSetPanel.h"
#include "common/views/panel/seting/GoldGameSetPanel.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/config/PHZConstantsConfig.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

eng::KeyValueStore* store() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<eng::KeyValueStore>() : nullptr;
}

int64_t storedInt(const char* key, int64_t fallback) {
    eng::KeyValueStore* kv = store();
    return kv ? kv->getIntegerForKey(key, fallback) : fallback;
}

// A failed write is only logged: the value in memory stays in force and the caller is not told.
void storeInt(const char* key, int64_t value) {
    if (eng::KeyValueStore* kv = store(); !kv || !kv->setIntegerForKey(key, value))
        printError("[PHZSetController] %s could not be stored", key);
}

}  // namespace

PHZSetController::PHZSetController() {
    // This check must come before the listener is registered. A constructor that throws gets no
    // destructor call, so the listener would stay behind with a pointer to a dead object.
    if (const PHZNamespace* ns = PHZNamespace::find(); ns && ns->setCtl) {
        printError("");
        throw std::logic_error("");
    }
    EventUtils::registeEventListener(TAG, ATTIRED_UPDATE_DESK, [this](Json& event) { onAttiredDesk(event); });
    // started_ is still false here, so a fall back to the default theme raises no event during
    // construction.
    setBgIndex(static_cast<int>(storedInt(BG_KEY, PHZConstantsConfig::DEFAULT_THEME)));
    const int64_t language = storedInt(SOUND_TYPE_KEY, DIALECT_SOUNT);
    // A stored value other than CN_SOUNT is read as the dialect; a stored 7, for example, gives 0.
    // The store is not corrected.
    soundType_ = language == CN_SOUNT ? CN_SOUNT : DIALECT_SOUNT;
    started_ = true;
}

PHZSetController::~PHZSetController() {
    EventUtils::removeAllListeners(TAG);
}

void PHZSetController::onAttiredDesk(const Json& event) {
    const Json data = event.value("data", Json::object());
    // An event without usable data ends here too, since a missing tableType reads as null and does
    // not match.
    if (!data.is_object() || data.value("tableType", Json()) != CMNEnums::AttiredTableType::ZIPAI) return;
    const Json id = data.value("id", Json());
    // A missing id or one that is not an integer selects the default theme.
    setBgIndex(id.is_number_integer() ? id.get<int>() : PHZConstantsConfig::DEFAULT_THEME);
}

void PHZSetController::setBgIndex(int index) {
    if (!PHZConstantsConfig::GAME_BG_CONFIG().count(index)) {
        // The table falls back to its own theme. Once a theme is on show, the views are told,
        // or they would go on drawing a theme the settings no longer name.
        const bool shown = started_ && bgIndex_ != PHZConstantsConfig::DEFAULT_THEME;
        // The old index was compared above, before this overwrites it. The store keeps its earlier
        // value.
        bgIndex_ = PHZConstantsConfig::DEFAULT_THEME;
        if (shown) EventUtils::dispatchEvent(GAME_BG_CHG);
        return;
    }
    // The index is set before the event is raised, so a listener that calls getBgIndex gets the
    // new theme.
    bgIndex_ = index;
    storeInt(BG_KEY, index);
    EventUtils::dispatchEvent(GAME_BG_CHG);
}

void PHZSetController::setSoundType(int language) {
    if (language != DIALECT_SOUNT && language != CN_SOUNT) {
        printError("[PHZSetController] voice language %d does not exist, kept %d", language, soundType_);
        return;
    }
    soundType_ = language;
    storeInt(SOUND_TYPE_KEY, language);
}

void PHZSetController::openGameSetPanel() {
    PHZNamespace* ns = PHZNamespace::find();
    // Without a game controller the mode counts as BATTLE, which leads to the common dialog and
    // not the gold one.
    const int mode = ns && ns->gameplayCtl ? ns->gameplayCtl->getGameData().getGameType() : enums::GAME_TYPE::BATTLE;
    const bool gold = mode == enums::GAME_TYPE::RATE || mode == enums::GAME_TYPE::TIME_MATCH;
    // The dialogs are opened by path, so their classes are registered first, both of them
    // whichever is opened.
    GameSetPanel::registerClass();
    GoldGameSetPanel::registerClass();
    PanelManager::getInstance().createPanel(gold ? GOLD_GAME_SET_PANEL : GAME_SET_PANEL, {}, true, false,
                                            {{"tableType", CMNEnums::AttiredTableType::ZIPAI}});
}

void PHZSetController::addEnterCount() {
    // The count lives only in the store: a stored 4 becomes 5, and a missing entry becomes 1.
    storeInt(ENTER_COUNT_KEY, getEnterCount() + 1);
}

int64_t PHZSetController::getEnterCount() const {
    return storedInt(ENTER_COUNT_KEY, 0);
}

void PHZSetController::updateBgInCreate(const Json& event) {
    const Json data = event.value("data", Json::object());
    if (!data.is_object() || !data.contains("callback")) return;
    auto theme = PHZConstantsConfig::GAME_THEME().find(bgIndex_);
    const std::string url = theme == PHZConstantsConfig::GAME_THEME().end() ? "" : theme->second.gameBg;
    // The callback is called even when GAME_THEME has no entry for the current index, so the asker
    // still gets an answer.
    EventCallbacks::getInstance().call(data["callback"], url);
}

}  // namespace phz
