// The game-filter drop list: its entries in order, the current one highlighted, and the one
// report of every close.
#include "core/manager/PanelManager.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/roomRecord/SelectGameItem.h"
#include "lobby/views/panel/roomRecord/SelectGamePanel.h"

namespace {

// Opens the game filter with a callback that collects what it reports, then closes it by the back
// key or by a tap on an entry. `open` clears the old reports and waits for the rows, so `rows()`
// can be indexed by table position afterwards. Both ways of closing must yield exactly one report.
class SelectGame : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }
    // The callback writes to `reports` through `this`, so a list left open is closed while the
    // fixture still exists.
    void TearDown() override {
        LobbyPanels::close("SelectGamePanel");
        advance(0.5);
    }

    void open(const Json& params) {
        reports.clear();
        SelectGamePanel::open(params, [this](const Json& entry) { reports.push_back(entry); });
        // The rows are not there at once. The wait expects six, so a longer or shorter entry table
        // has to change this number as well.
        ASSERT_TRUE(pumpUntil([] { return rows().size() == 6; }));
        advance(0.5);
    }
    static std::vector<SelectGameItem*> rows() {
        auto* list = dynamic_cast<eng::ListView*>(panelNode("SelectGamePanel", "list"));
        std::vector<SelectGameItem*> out;
        if (list) {
            for (eng::Node* item : list->getItems()) out.push_back(dynamic_cast<SelectGameItem*>(item));
        }
        return out;
    }

    std::vector<Json> reports;
};

TEST_F(SelectGame, TheBackKeyReportsTheEntryItWasOpenedWith) {
    // The third entry, index 2, so that the highlight cannot be mistaken for the default, which is
    // the first entry.
    const Json& pdk = LobbyRecordController::SHOW_TYPE()[2];
    open({{"selGame", pdk}, {"pos", {{"x", 400}, {"y", 200}}}});
    const std::vector<SelectGameItem*> list = rows();
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->getData(), LobbyRecordController::SHOW_TYPE()[i]) << "table order";
        EXPECT_EQ(list[i]->isSelected(), i == 2) << i;
        // The chosen row hides its dividing line; the other five keep theirs.
        EXPECT_EQ(list[i]->layout()->getChildByPath("item/line")->isVisible(), i != 2) << i;
    }
    EXPECT_EQ(textOf(list[2]->layout()->getChildByPath("item/txt")), "跑得快");
    eng::Node* root = LobbyPanels::find("SelectGamePanel")->layout();
    EXPECT_EQ(root->convertToWorldSpace({0, 0}), (eng::Vec2{400, 200})) << "placed at pos";
    shoot("select_game_open");
    // Closing without a choice still reports, and what it reports is the entry passed in as
    // `selGame`.
    PanelManager::getInstance().popPanel();
    advance(0.5);
    EXPECT_EQ(reports, std::vector<Json>{pdk});
}

TEST_F(SelectGame, ATapChoosesClosesAndReportsOnce) {
    open(Json::object());
    EXPECT_TRUE(rows()[0]->isSelected()) << "without selGame the first entry";
    tapNode(rows()[5]->layout()->getChildByName("item"));
    advance(0.5);
    EXPECT_EQ(LobbyPanels::find("SelectGamePanel"), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["name"], "象棋");
    EXPECT_EQ(reports[0]["games"], Json::array({"xq"}));
}

}  // namespace
