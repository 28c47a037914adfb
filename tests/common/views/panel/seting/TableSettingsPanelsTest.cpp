// The table's settings dialogs and the cloth chooser against the peer: the switches, the
// buttons each dialog offers, the thumbnail following the worn cloth, and the chooser's marks,
// wear requests and closing.
#include "common/config/AttiredEnums.h"
#include "common/views/panel/seting/BgSetItem.h"
#include "common/views/panel/seting/BgSetPanel.h"
#include "common/views/panel/seting/GameSetPanel.h"
#include "common/views/panel/seting/GoldGameSetPanel.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/CheckBox.h"
#include "lobby/views/panel/bag/BagScreensBed.h"
#include "names/LobbyEventConfig.h"

namespace {

using namespace CMNEnums;

// Zipai cloths 1 (worn), 2 and 3 owned; the scenario wears 2 and refuses 3.
const Json kOwnedCloths = Json::array({{{"path", "item.getUserAttired"},
                                        {"reply",
                                         {{"body",
                                           {{"avatarList", Json::array()},
                                            {"avatarFrameList", Json::array()},
                                            {"tableList",
                                             {{{"attiredId", 1}, {"isUsed", 1}, {"isForever", 1}, {"expires", ""}},
                                              {{"attiredId", 2}, {"isUsed", 0}, {"isForever", 1}, {"expires", ""}},
                                              {{"attiredId", 3}, {"isUsed", 0}, {"isForever", 1}, {"expires", ""}},
                                              {{"attiredId", 201}, {"isUsed", 1}, {"isForever", 1}, {"expires", ""}}}},
                                            {"wechatAvatar", ""}}}}}}});

// Tests call begin first, then open a dialog and reach its nodes by name; the chooser is reached
// through the dialog's own background button, as a player would. Every dialog is opened for the
// zipai table type, so the cloths of other types in the reply serve as a counter-check.
class TableSettingsPanelsTest : public BagScreensBed {
protected:
    // Waits until the attire reply has come in and names a cloth in use for table type 1, because
    // the dialogs show that cloth as soon as they open. The ASSERT leaves only this helper when it
    // fails; the calling test still runs on. The two dialog classes are registered here because
    // open names them by module path.
    void begin(const Json& rules = kOwnedCloths) {
        start(nullptr, rules);
        ASSERT_TRUE(pumpUntil([] { return AttiredController::getInstance().getUsingDeskByTableType(1).has_value(); }));
        GameSetPanel::registerClass();
        GoldGameSetPanel::registerClass();
    }
    BasePanel* open(const char* modulePath, const std::string& name) {
        PanelManager::getInstance().createPanel(modulePath, {}, true, false, {{"tableType", AttiredTableType::ZIPAI}});
        return opened(name);
    }
    // Gives null both when no panel came up and when the one found is of another class, so callers
    // assert on the result before using it.
    BgSetPanel* openChooser(BasePanel* settings) {
        tap(at(settings, "btn_set_background"));
        return dynamic_cast<BgSetPanel*>(opened("BgSetPanel"));
    }
    // Collects ids in cell order. An empty result means that no cell carries the mark, which is
    // the expected state between a tap and the server's push.
    static std::vector<int64_t> marked(const BgSetPanel& chooser) {
        std::vector<int64_t> out;
        for (const BgSetItem* cell : chooser.getItems()) {
            if (cell->isChoosedVisible()) out.push_back(cell->getAttiredId());
        }
        return out;
    }
    // The start also wears default cloths of other table types; only the asked one counts.
    bool wearRequested(int64_t attiredId) const {
        // A request without the id yields a null Json, which equals no integer, so it is passed
        // over without throwing.
        for (const peer::PeerRecord& r : receivedOn("item.changeUserAttired")) {
            if (Json::parse(r.json).value("attiredId", Json()) == attiredId) return true;
        }
        return false;
    }
    // Time passes and alerts are dismissed first, so that neither an opening dialog nor a message
    // over it spoils the picture. The picture is for looking at; no test compares it.
    void shootSettings(const std::string& name) {
        advance(0.3);
        dismissAlerts();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "seting", name);
    }
};

TEST_F(TableSettingsPanelsTest, EachDialogOffersItsButtonsAndTexts) {
    begin();
    // The two dialogs differ in the room buttons and in the node that holds the title, so those
    // are columns; all other checks are shared.
    struct Row {
        const char* path;
        const char* name;
        bool roomButtons;
        const char* titleNode;
    };
    const Row rows[] = {{GameSetPanel::MODULE_PATH, "GameSetPanel", true, "txt"},
                        {GoldGameSetPanel::MODULE_PATH, "GoldGameSetPanel", false, "setting"}};
    for (const Row& row : rows) {
        BasePanel* dialog = open(row.path, row.name);
        ASSERT_NE(dialog, nullptr) << row.name;
        EXPECT_EQ(text(at(dialog, row.titleNode)), "设 置") << row.name;
        // Compares presence with the flag, so the gold row fails if a room button does appear,
        // just as the other row fails if one is missing.
        EXPECT_EQ(at(dialog, "btn_location") != nullptr, row.roomButtons) << row.name;
        EXPECT_EQ(at(dialog, "btn_dismiss") != nullptr, row.roomButtons) << row.name;
        EXPECT_NE(at(dialog, "background_thumbnail")->getChildByName("cloth"), nullptr) << "the worn cloth shows";
        // The unchecked cast relies on the gold dialog being a GameSetPanel too. The expected id
        // is 1 because the reply marks cloth 1 as used; 201 is marked as well but belongs to
        // another table type.
        EXPECT_EQ(static_cast<GameSetPanel*>(dialog)->getUsingDeskId(), 1) << row.name;
        shootSettings(std::string(row.name));
        tap(at(dialog, "close"));
        ASSERT_TRUE(closed(row.name));
    }
}

TEST_F(TableSettingsPanelsTest, TheSwitchBoxesFlipTheAudioSwitchesAndShowTheirState) {
    begin();
    BasePanel* dialog = open(GameSetPanel::MODULE_PATH, "GameSetPanel");
    struct Row {
        const char* box;
        bool (*isOn)();
        const char* key;
    };
    const Row rows[] = {{"btn_music", &AudioManager::isPlayMusic, AudioManager::KEY_PLAY_MUSIC},
                        {"btn_eff", &AudioManager::isPlayEffect, AudioManager::KEY_PLAY_EFFECT}};
    auto& store = director().getService<eng::KeyValueStore>();
    for (const Row& row : rows) {
        auto* box = dynamic_cast<eng::CheckBox*>(at(dialog, row.box));
        ASSERT_NE(box, nullptr) << row.box;
        // The starting state is read instead of assumed, so the test holds whichever way the
        // switch stands.
        const bool first = row.isOn();
        EXPECT_EQ(box->isSelected(), first) << row.box << " opens with the switch's state";
        // Two taps: from on, the expected states are off and then on. Both directions are covered
        // and the switch ends as it was found.
        for (bool expected : {!first, first}) {
            tap(box);
            EXPECT_EQ(row.isOn(), expected) << row.box;
            EXPECT_EQ(box->isSelected(), expected) << row.box;
            // The fallback is the opposite of what is expected, so a key that was not written
            // fails the check. With expected true, a missing key would read false.
            EXPECT_EQ(store.getBoolForKey(row.key, !expected), expected) << row.box << " stored";
        }
    }
}

TEST_F(TableSettingsPanelsTest, LocationAndLeaveRaiseTheirEventsAndClose) {
    begin();
    struct Row {
        const char* button;
        const char* event;
    };
    for (const Row& row : {Row{"btn_location", LobbyEventConfig::LOBBY_EVT_OPENGPSPANEL},
                           Row{"btn_dismiss", LobbyEventConfig::LOBBY_EVT_LEAVEROOM}}) {
        int raised = 0;
        // The listener holds a reference to the loop's own counter, so it is removed at the end of
        // the round, before that counter goes out of scope.
        EventUtils::registeEventListener("settingsTest", row.event, [&raised](Json&) { ++raised; });
        BasePanel* dialog = open(GameSetPanel::MODULE_PATH, "GameSetPanel");
        tap(at(dialog, row.button));
        EXPECT_EQ(raised, 1) << row.button;
        EXPECT_TRUE(closed("GameSetPanel")) << row.button;
        EventUtils::removeAllListeners("settingsTest");
    }
    // Outside a private room the location answer is a toast.
    BasePanel* dialog = open(GameSetPanel::MODULE_PATH, "GameSetPanel");
    tap(at(dialog, "btn_location"));
    EXPECT_TRUE(pumpUntil([this] {
        for (const std::string& t : toastTexts())
            if (t == "不在私人场中，无法查看定位") return true;
        return false;
    }));
}

TEST_F(TableSettingsPanelsTest, TheChooserMarksTheWornClothAndClosesOnceAnotherIsWorn) {
    // The world's answer to wearing cloth 2, reply and push a moment late: the tap's own frames
    // must not take in the push, which closes the chooser, before the wait for it is looked at.
    Json rules = kOwnedCloths;
    const Json world = worldFile("items.json");
    // Each rule is copied, so the delays are set on the copy and the world's rules stay as read. A
    // rule without a match counts as id 0 and is passed over.
    for (Json rule : world["rules"]) {
        if (rule["path"] == "item.changeUserAttired" &&
            rule.value("match", Json::object()).value("attiredId", 0) == 2) {
            rule["reply"]["delayMs"] = 300;
            for (Json& push : rule["pushes"]) push["delayMs"] = 300;
            rules.push_back(rule);
        }
    }
    // Exactly one rule must have been taken over. With none, the tap on cloth 2 would have no
    // delayed answer and the later waits would fail with a less clear reason.
    ASSERT_EQ(rules.size(), kOwnedCloths.size() + 1);
    begin(rules);
    auto* settings = static_cast<GameSetPanel*>(open(GameSetPanel::MODULE_PATH, "GameSetPanel"));
    BgSetPanel* chooser = openChooser(settings);
    ASSERT_NE(chooser, nullptr);
    // The reply lists four cloths; 201 belongs to another table type and must not get a cell.
    ASSERT_EQ(chooser->getItems().size(), 3u) << "the owned zipai cloths only";
    EXPECT_EQ(marked(*chooser), (std::vector<int64_t>{1}));
    EXPECT_EQ(chooser->getCurrent()->getAttiredId(), 1);
    ASSERT_NE(panel("GameSetPanel"), nullptr) << "the settings dialog stays below";
    shootSettings("bg_set_panel");

    // Another table type's cloth changes neither dialog.
    EventUtils::dispatchEvent("CMN_ATTIRED_UPDATE_DESK", {{"id", 201}, {"tableType", AttiredTableType::PORKER}});
    advance(0.1);
    EXPECT_NE(panel("BgSetPanel"), nullptr);
    EXPECT_EQ(settings->getUsingDeskId(), 1);

    // Cells follow the order of the reply, so index 1 is cloth 2.
    tap(chooser->getItems()[1]->layout()->getChildByName("bg"));
    // The mark and the current cell part here: cloth 1 loses its mark at the tap, cloth 2 is
    // already current but gets none. The delay of 300 ms keeps the push from closing the chooser
    // before these two checks.
    EXPECT_TRUE(marked(*chooser).empty()) << "the tapped cell waits for the server";
    EXPECT_EQ(chooser->getCurrent()->getAttiredId(), 2);
    ASSERT_TRUE(pumpUntil([this] { return wearRequested(2); }));
    ASSERT_TRUE(closed("BgSetPanel"));
    EXPECT_EQ(settings->getUsingDeskId(), 2) << "the thumbnail follows the worn cloth";
    EXPECT_NE(at(settings, "background_thumbnail")->getChildByName("cloth"), nullptr);
}

// Goes through the gold dialog, so the chooser is tried from both. Cloth 3 is in the owned list,
// so it has a cell to tap, and yet the server refuses it.
TEST_F(TableSettingsPanelsTest, ARefusedClothLeavesTheChooserOpenWithNoMark) {
    begin();
    BasePanel* settings = open(GoldGameSetPanel::MODULE_PATH, "GoldGameSetPanel");
    BgSetPanel* chooser = openChooser(settings);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->getItems().size(), 3u);
    tap(chooser->getItems()[2]->layout()->getChildByName("bg"));
    ASSERT_TRUE(pumpUntil([this] { return wearRequested(3); }));
    ASSERT_TRUE(pumpUntil([this] { return !alertTexts().empty(); })) << "the reason is shown";
    EXPECT_NE(alertTexts().back().find("未拥有该外观"), std::string::npos);
    dismissAlerts();
    EXPECT_NE(panel("BgSetPanel"), nullptr);
    // The mark does not go back to cloth 1 after a refusal, although the settings dialog still
    // reports 1 as the cloth in use.
    EXPECT_TRUE(marked(*chooser).empty());
    EXPECT_EQ(static_cast<GameSetPanel*>(settings)->getUsingDeskId(), 1);
    tap(at(chooser, "close"));
    EXPECT_TRUE(closed("BgSetPanel"));
    EXPECT_NE(panel("GoldGameSetPanel"), nullptr);
}

}  // namespace
