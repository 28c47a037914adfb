// Which game modules a client carries follows its lobby kind, the saved set and the review
// mode; the hot update leaves out only folders no active game uses.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/controller/MiniGameController.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// Builds a new controller for each lobby kind on a headless director. The saved set has to be in
// the store before the controller is made, so tests that need one write it first.
class MiniGameControllerTest : public eng::test::HeadlessDirectorTest {
protected:
    // The platform record must be complete before the controller is created. Each call replaces
    // both services, so a reference from an earlier call must not be used after the next one.
    MiniGameController& controllerFor(int clientId, int mainGameId = PLT_CLIENT_GAME_ID_PHZ) {
        // Fresh instances: the record and the active set are both made once.
        PlatformManager& platform = director().setService(std::make_unique<PlatformManager>());
        // Starts from the shipped edition and overrides two fields, so everything else has its
        // shipped value.
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["clientId"] = clientId;
        edition.fields["mainGameId"] = mainGameId;
        platform.setEdition(std::move(edition));
        platform.init();
        director().setService(std::make_unique<MiniGameController>(director()));
        return MiniGameController::getInstance();
    }
    eng::KeyValueStore& store() { return director().getService<eng::KeyValueStore>(); }

    res_test::ResTestFiles files{director()};
};

TEST_F(MiniGameControllerTest, TheActiveSetFollowsTheLobbyKind) {
    struct Case {
        int clientId;
        std::string saved;
        std::set<std::string> active;
        bool singleModel;
        bool singleLobby;
    };
    // The saved {"mj":1} counts for a download lobby, giving phz and mj, but not for a single
    // lobby, which keeps phz alone. Text that is not JSON leaves just the main game, and the
    // unknown kind 999 still adds its saved pdk to phz.
    const Case cases[] = {
        {PLT_CLIENT_HP_PLT_LOBBY, "", {"phz", "zp", "pdk", "mj", "qnmj", "xq"}, false, false},
        {PLT_CLIENT_HP_SIN_LOBBY, R"({"mj":1})", {"phz"}, true, true},
        {PLT_CLIENT_HPRM_SIN_LOBBY, "", {"phz"}, true, false},
        {PLT_CLIENT_HPRM_DOWN_LOBBY, R"({"mj":1})", {"phz", "mj"}, false, false},
        {PLT_CLIENT_HP_DOWN_LOBBY, "", {"phz"}, false, true},
        {PLT_CLIENT_HP_DOWN_LOBBY, "not json", {"phz"}, false, true},
        {999, R"({"pdk":1})", {"phz", "pdk"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientId);
        // Written in every round, also when empty, so that the set saved by the case before does
        // not leak into this one.
        store().setStringForKey(MiniGameController::ACTIVE_GAMES_KEY, c.saved);
        MiniGameController& games = controllerFor(c.clientId);
        EXPECT_EQ(games.getActiveGames(), c.active);
        EXPECT_EQ(games.checkGameIsSingleModel(), c.singleModel);
        EXPECT_EQ(games.checkGameIsSingleLobby(), c.singleLobby);
    }
}

TEST_F(MiniGameControllerTest, ReviewModeMakesNoEditionSingle) {
    for (int kind : {PLT_CLIENT_HP_SIN_LOBBY, PLT_CLIENT_RM_SIN_LOBBY}) {
        MiniGameController& games = controllerFor(kind);
        // Switched on after the controller exists, so the answers must follow the current mode and
        // not one remembered from creation.
        PlatformManager::getInstance().setReview(true);
        EXPECT_FALSE(games.checkGameIsSingleModel());
        EXPECT_FALSE(games.checkGameIsSingleLobby());
        PlatformManager::getInstance().setReview(false);
    }
}

TEST_F(MiniGameControllerTest, AFolderSharedWithAnActiveGameIsNotIgnored) {
    MiniGameController& games = controllerFor(PLT_CLIENT_HP_SIN_LOBBY);
    const auto ignored = games.getIgnorGamePath();
    const std::set<std::string> folders(ignored.begin(), ignored.end());
    EXPECT_EQ(folders, (std::set<std::string>{"pdk", "mahjong", "chess"})) << "zp shares phz's zipai folder";
    // The set hides repeats, so the sizes are compared: a list naming pdk twice would have four
    // entries against three folders.
    EXPECT_EQ(folders.size(), ignored.size()) << "each folder once";
}

TEST_F(MiniGameControllerTest, AnAllGamesClientIgnoresNothingAndNeverNeedsTheReset) {
    MiniGameController& games = controllerFor(PLT_CLIENT_RM_PLT_LOBBY);
    EXPECT_TRUE(games.getIgnorGamePath().empty());
    EXPECT_FALSE(games.isNeedFixMiniGameBug(10000));
}

TEST_F(MiniGameControllerTest, TheResetIsDueOnceForOldClients) {
    MiniGameController& games = controllerFor(PLT_CLIENT_HP_SIN_LOBBY);
    // The limit is inclusive: the last buggy version itself still needs the reset, and the next
    // one does not.
    EXPECT_FALSE(games.isNeedFixMiniGameBug(MiniGameController::kLastBuggyVersion + 1));
    EXPECT_TRUE(games.isNeedFixMiniGameBug(MiniGameController::kLastBuggyVersion));
    // Leaves a mark in the store, and from then on the same old version no longer asks for the
    // reset.
    games.fixMiniGameBug();
    EXPECT_FALSE(games.isNeedFixMiniGameBug(MiniGameController::kLastBuggyVersion));
    EXPECT_EQ(store().getStringForKey(MiniGameController::FIX_BUG_KEY), "fix");
}

TEST_F(MiniGameControllerTest, TagSetsAndVersionBackUpCoverTheActiveGames) {
    store().setStringForKey(MiniGameController::ACTIVE_GAMES_KEY, R"({"pdk":1})");
    // Main game 9999 is unknown, so the saved pdk is the only active game and each result below
    // can be traced to it.
    MiniGameController& games = controllerFor(PLT_CLIENT_HPRM_DOWN_LOBBY, 9999);
    EXPECT_EQ(games.getActiveGames(), (std::set<std::string>{"pdk"})) << "an unknown main game adds nothing";
    // Tag 0 is there whatever is active, as the last test shows with no game at all. Tag 2 is what
    // pdk adds.
    EXPECT_EQ(games.getActiveAttiredTagsMap(), (Json{{"0", 1}, {"2", 1}}));
    EXPECT_EQ(games.getActiveRateTagsMap(), (Json{{"pdk", 1}}));

    // Writes one entry per active game, with the game's name at the end of the key. phz is not
    // active here, so its key stays empty.
    games.backUpMiniGameVersion("1.2.3");
    EXPECT_EQ(store().getStringForKey(std::string(MiniGameController::BACK_UP_VERSION_KEY) + "pdk"), "1.2.3");
    EXPECT_TRUE(store().getStringForKey(std::string(MiniGameController::BACK_UP_VERSION_KEY) + "phz").empty());
}

TEST_F(MiniGameControllerTest, TheAttireDeskSetHoldsZeroWithNoActiveGame) {
    // A single lobby takes nothing but its main game, and 9999 is not a known one, so the active
    // set ends up empty.
    MiniGameController& games = controllerFor(PLT_CLIENT_HP_SIN_LOBBY, 9999);
    EXPECT_TRUE(games.getActiveGames().empty());
    EXPECT_EQ(games.getActiveAttiredTagsMap(), (Json{{"0", 1}}));
}

}  // namespace
