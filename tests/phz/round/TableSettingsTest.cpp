/*
 * Checks the table settings kept in the key-value store (theme, voice language, entry count), the
 * settings dialog and the choice of voice files. The settings tests share one pattern: write to
 * the store or raise an event, rebuild the controller with restart() where a fresh start matters,
 * then read the controller, the store and the recorded theme changes. Only one settings controller
 * may exist at a time, which dictates the order inside restart(). The voice line test needs no
 * test bed, as it calls static functions on a bare player record.
 */
#include <stdexcept>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "common/config/AttiredEnums.h"
#include "core/event/EventCallbacks.h"
#include "engine/services/KeyValueStore.h"
#include "phz/round/config/PHZConstantsConfig.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZSoundController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"

namespace {

using phz::PHZSetController;
using phz::PHZSoundController;
namespace Cloth = CMNEnums::AttiredTableType;
namespace D = phz::enums::DECISION_TYPE;

class TableSettingsTest : public RoundTestBed {
protected:
    // The store outlives the test's director: every test starts from an empty one.
    TableSettingsTest() {
        // The theme change is not among the events the bed records by itself; without this line
        // themeChanges() would always be 0.
        record(PHZSetController::GAME_BG_CHG);
        for (const char* key :
             {PHZSetController::BG_KEY, PHZSetController::SOUND_TYPE_KEY, PHZSetController::ENTER_COUNT_KEY})
            store().deleteValueForKey(key);
        // The bed has already started the game, so its controller was built over the old store
        // values. It is made again now that the keys are gone.
        restart();
    }
    eng::KeyValueStore& store() { return hd_.director().getService<eng::KeyValueStore>(); }
    PHZSetController& settings() { return *ns().setCtl; }
    // The controller as the game start makes it, over what the store holds now.
    void restart() {
        // The old controller must be gone before the new one is constructed, because a second
        // living one throws. Assigning directly would construct first and destroy afterwards. The
        // list is cleared in between, so only what the new constructor raises is counted.
        ns().setCtl.reset();
        raised.clear();
        ns().setCtl = std::make_unique<PHZSetController>();
    }
    int themeChanges() const {
        int n = 0;
        for (const Raised& r : raised) n += r.name == PHZSetController::GAME_BG_CHG;
        return n;
    }
};

TEST_F(TableSettingsTest, TheStoredThemeIsTakenWhenValidAndReplacedByTheDefaultWithoutAWordOtherwise) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        // An unknown theme 7 is replaced by 24 only in memory: no change is announced and the
        // store still holds 7. With nothing stored, 24 is both announced and written.
        int theme, changes, storedAfter;
    } cases[] = {
        {"nothing stored", std::nullopt, 24, 1, 24},
        {"a valid theme", 2, 2, 1, 2},
        {"a theme the table does not have", 7, 24, 0, 7},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store().setStringForKey(PHZSetController::BG_KEY, c.stored ? std::to_string(*c.stored) : ""));
        restart();
        EXPECT_EQ(settings().getBgIndex(), c.theme) << c.what;
        EXPECT_EQ(themeChanges(), c.changes) << c.what;
        EXPECT_EQ(store().getIntegerForKey(PHZSetController::BG_KEY, 0), c.storedAfter) << c.what;
    }
    // The fixture's own controller is alive here, so this construction must fail and leave the
    // first one working.
    EXPECT_THROW(PHZSetController(), std::logic_error) << "a second controller is refused";
    EXPECT_EQ(settings().getBgIndex(), 24) << "and the first one goes on";
}

TEST_F(TableSettingsTest, OnlyAWornZipaiClothChangesTheTheme) {
    struct Case {
        Json data;
        int theme, changes;
    } cases[] = {
        {{{"id", 3}, {"tableType", Cloth::ZIPAI}}, 3, 1},
        {{{"id", 1}, {"tableType", Cloth::PORKER}}, 3, 0},
        {{{"id", 2}, {"tableType", Cloth::MJ}}, 3, 0},
        // A cloth the table has no theme for: the table's own theme, and the views are told.
        {{{"id", 99}, {"tableType", Cloth::ZIPAI}}, 24, 1},
        {{{"tableType", Cloth::ZIPAI}}, 24, 1},
        {{{"id", 99}, {"tableType", Cloth::ZIPAI}}, 24, 0},
    };
    // The rows run in order on one controller, so each builds on the last: the PORKER and MJ rows
    // expect theme 3 because the first row set it.
    for (const Case& c : cases) {
        raised.clear();
        EventUtils::dispatchEvent(PHZSetController::ATTIRED_UPDATE_DESK, c.data);
        EXPECT_EQ(settings().getBgIndex(), c.theme) << c.data;
        EXPECT_EQ(themeChanges(), c.changes) << c.data;
    }
    EXPECT_EQ(store().getIntegerForKey(PHZSetController::BG_KEY, 0), 24);
}

TEST_F(TableSettingsTest, OnlyTheTwoVoiceLanguagesAreKept) {
    settings().setSoundType(PHZSetController::CN_SOUNT);
    // 5 is no known language, so the call is ignored and the earlier choice stays.
    settings().setSoundType(5);
    EXPECT_EQ(settings().getSoundType(), PHZSetController::CN_SOUNT);
    // Written past the setter, which would refuse 9, to show that the value is checked again when
    // it is loaded.
    ASSERT_TRUE(store().setIntegerForKey(PHZSetController::SOUND_TYPE_KEY, 9));
    restart();
    EXPECT_EQ(settings().getSoundType(), PHZSetController::DIALECT_SOUNT) << "an unknown stored language";
}

TEST_F(TableSettingsTest, VoiceLanguageAndEntryCountLiveInTheStore) {
    settings().setSoundType(PHZSetController::CN_SOUNT);
    restart();
    EXPECT_EQ(settings().getSoundType(), PHZSetController::CN_SOUNT);

    EXPECT_EQ(settings().getEnterCount(), 0);
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats()}});
    ASSERT_TRUE(waitForTable());
    game().onSendCardComplete();
    // Round 2 of the same room reuses the table scene, so there is no second entry to count.
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats(654321, 2)}});
    advance(0.2);
    EXPECT_EQ(settings().getEnterCount(), 1) << "counted when the table is entered, not at every round";
    EXPECT_EQ(store().getIntegerForKey(PHZSetController::ENTER_COUNT_KEY, 0), 1);
}

TEST_F(TableSettingsTest, TheCreateBackgroundRequestGetsThePictureOfTheCurrentTheme) {
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_UPDATE_CREATEBG, Json::object());  // no callback: nothing
    std::vector<Json> got;
    settings().setBgIndex(2);
    const int64_t token = EventCallbacks::getInstance().stash([&](const Json& url) { got.push_back(url); });
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_UPDATE_CREATEBG, {{"callback", token}});
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(got, std::vector<Json>{phz::PHZConstantsConfig::GAME_THEME().at(2).gameBg});
}

TEST_F(TableSettingsTest, TheSettingsDialogSuitsTheTableMode) {
    std::vector<std::pair<std::string, Json>> opened;
    for (const char* path : {PHZSetController::GAME_SET_PANEL, PHZSetController::GOLD_GAME_SET_PANEL}) {
        const std::string cls = ViewRegistry::className(path);
        PanelManager::createPanelClass(path, [&opened, cls](const Json& args) {
            opened.emplace_back(cls, args);
            return std::make_unique<BasePanel>(cls);
        });
    }
    namespace G = phz::enums::GAME_TYPE;
    for (int mode : {G::BATTLE, G::RATE, G::TIME_MATCH}) {
        data().setGameType(mode);
        settings().openGameSetPanel();
        // Closes the dialog before the next mode, so that each of the three requests creates its
        // own panel.
        PanelManager::getInstance().closeAllPanel();
    }
    advance(0.1);
    // Guards the indexed reads below and shows that every mode opened exactly one dialog.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].first, "GameSetPanel");
    EXPECT_EQ(opened[1].first, "GoldGameSetPanel");
    EXPECT_EQ(opened[2].first, "GoldGameSetPanel");
    EXPECT_EQ(opened[0].second, Json({{"tableType", Cloth::ZIPAI}}));
}

TEST(VoiceLineTest, TheLineFollowsLanguageSexAndKind) {
    auto player = [](int sex) { return phz::PHZPlayerData({{"guid", 1}, {"sex", sex}}); };
    const std::string dialect = phz::resIndex::AUDIO_DIALECT_DIR;
    const std::string mandarin = phz::resIndex::AUDIO_MANDARIN_DIR;
    // Sex 1 and 2 both give the F_ files, while 0 and the unknown 7 give M_. Language 0 selects
    // the dialect folder and 1 the mandarin one.
    struct Case {
        int sex, language;
        std::string path;
    } cases[] = {
        {0, 0, dialect + "/M_Peng.mp3"},
        {1, 1, mandarin + "/F_Peng.mp3"},
        {2, 0, dialect + "/F_Peng.mp3"},
        {7, 1, mandarin + "/M_Peng.mp3"},
    };
    for (const Case& c : cases) {
        const phz::PHZPlayerData p = player(c.sex);
        EXPECT_EQ(PHZSoundController::soundPath(&p, "Peng", c.language), c.path) << "sex " << c.sex;
    }
    const phz::PHZPlayerData p = player(0);
    // With no player or no kind there is no path at all, so callers must handle an empty result.
    EXPECT_EQ(PHZSoundController::soundPath(nullptr, "Peng", 0), std::nullopt);
    EXPECT_EQ(PHZSoundController::soundPath(&p, "", 0), std::nullopt);

    // Playing and drawing a card have no action name, unlike the decisions checked next.
    EXPECT_EQ(PHZSoundController::actionName(D::PUTCARD), std::nullopt);
    EXPECT_EQ(PHZSoundController::actionName(D::MOCARD), std::nullopt);
    EXPECT_EQ(PHZSoundController::actionName(D::LCARDSTODES), "SaoChuan");
    EXPECT_EQ(PHZSoundController::actionName(D::OPEN_GEST_D_B), "KaiDuo");
    EXPECT_EQ(PHZSoundController::huName(phz::enums::HUSUBTYPE::ZIMO), "ZiMo");
    // A subtype without a name of its own falls back to the plain "Hu", so this lookup still gives
    // a usable name.
    EXPECT_EQ(PHZSoundController::huName(42), "Hu");
}

}  // namespace
