// The attire tabs and the cloth preview against the peer: which action button each cosmetic
// offers, the bonus line, the no-frame and WeChat entries, the table-type row, and the preview's
// arrows and marks.
#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/attried/AttiredDesk.h"
#include "lobby/views/panel/attried/AttiredDeskBtn.h"
#include "lobby/views/panel/attried/AttiredDeskDetailItem.h"
#include "lobby/views/panel/attried/AttiredDeskDetailPanel.h"
#include "lobby/views/panel/attried/AttiredHeadAndFrame.h"
#include "lobby/views/panel/attried/AttiredItem.h"
#include "lobby/views/panel/bag/BagScreensBed.h"

namespace {

using namespace CMNEnums;

// The tests share one order of calls: begin() brings up the client with its attire data, then a
// tab view is hung in the scene with addTab() or the preview is opened through the controller. The
// helpers below then read the state from the nodes themselves, by child name and visibility.
class AttireScreensTest : public BagScreensBed {
protected:
    // Logs in and waits for the attire configuration and what the player wears.
    void begin(const Json& firstRules = Json::array()) {
        start(nullptr, firstRules);
        // Two conditions, because a test needs both the configuration (1001 is an entry of it) and
        // what the player wears. A failed ASSERT in a helper leaves only the helper, so the
        // calling test still goes on to its next line.
        ASSERT_TRUE(pumpUntil([] {
            const AttiredController& attire = AttiredController::getInstance();
            return attire.getAttiredData(1001) && attire.getUsingAttiredDataByType(AttiredType::AVATARFRAME);
        }));
    }
    // Adds a tab view as the profile dialog holds it: on the dialog's plate over a dim of the
    // lobby, in the middle of the screen (the scene's origin).
    template <class View>
    View* addTab(std::unique_ptr<View> view) {
        // The plate's host takes ownership of the view, so the returned pointer is valid only
        // while that host stays in the scene. The cast back to View holds because the child just
        // added is that very view.
        eng::Node& host = profilePlate();
        View* added = &static_cast<View&>(host.addChild(std::move(view)));
        advance(0.2);
        return added;
    }
    eng::Node& profilePlate() {
        const eng::Size screen = director().getDesignSize();
        auto host = std::make_unique<eng::Node>();
        auto dim = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 150}, screen.width, screen.height);
        // The host sits at the scene's origin in the middle of the screen, so the dim is moved
        // back by half its size to cover it: for a design size of 1334 by 750 it goes to (-667,
        // -375).
        dim->setPosition(-screen.width / 2, -screen.height / 2);
        host->addChild(std::move(dim));
        auto plate = ResManager::getInstance().loadSprite("lobby/panel/bag/bag_frame.png",
                                                          {.scale9 = true, .size = eng::Size{1220, 620}});
        plate->setPositionX(-10);
        host->addChild(std::move(plate));
        // The scene owns the host from here on. The order 100 draws it above scene children of a
        // lower order; within it the dim was added before the plate, and the tab view comes last,
        // on top of both.
        return SceneManager::getInstance().getRunScene()->addChild(std::move(host), 100);
    }
    // Names the first visible button in the order buy, use, go, or "none" when all three are
    // hidden. With two visible, only the earlier one would be reported.
    static std::string action(eng::Node* area) {
        for (const char* name : {"btn_buy", "btn_use", "btn_go"}) {
            if (area->getChildByName(name)->isVisible()) return name;
        }
        return "none";
    }
    // Returns null when no cell has that id. The tests use the result directly, so they ask only
    // for ids the list holds.
    static AttiredItem* cellOf(const std::vector<AttiredItem*>& cells, int64_t id) {
        for (AttiredItem* cell : cells) {
            if (cell->getAttiredId() == id) return cell;
        }
        return nullptr;
    }
    void shootTab(const std::string& name) {
        advance(0.2);
        shootScreen(director(), std::filesystem::path("test-artifacts") / "attire", name);
    }
};

// The tests that shoot the tabs do so on the narrow and on the wide screen.
class AttireScreensAtWidth : public AttireScreensTest, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is the screen width, the height stays 750. It is set before the test body
    // runs, so before begin() starts the client.
    void SetUp() override { useScreen(GetParam(), 750); }
};
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, AttireScreensAtWidth, ::testing::Values(1334, 1624));

TEST_P(AttireScreensAtWidth, TheAvatarTabOffersOneActionAndTheBonusOfTheShownAvatar) {
    begin();
    AttiredHeadAndFrame* tab = addTab(std::make_unique<AttiredHeadAndFrame>(AttiredType::AVATAR));
    eng::Node* area = tab->layout()->getChildByName("selData");
    EXPECT_EQ(tab->getShowData()->getAttiredId(), 1001) << "the worn avatar first";
    // One cell for each entry of the data list. The check is fatal because the rows below look up
    // cells by id and use them unchecked.
    ASSERT_EQ(tab->getListItem().size(),
              AttiredController::getInstance().getAttiredDataList(AttiredType::AVATAR).size());
    struct Row {
        int64_t id;
        const char* action;
        const char* buff;  // nullptr: the line hides
    };
    // The buff counts hundredths of a percent and the line drops the fraction: 500 gives 5%, and
    // 550 gives 5% as well, not 5.5% or 6%.
    const Row rows[] = {
        {1001, "btn_use", "牌技分加成：5%"},  // owned, buff 500
        {1002, "btn_buy", "牌技分加成：5%"},  // for sale, buff 550
        {AttiredController::WECHAT_ATTIRED_ID, "btn_use", nullptr},
    };
    for (const Row& row : rows) {
        tap(cellOf(tab->getListItem(), row.id)->layout()->getChildByName("back"));
        EXPECT_EQ(tab->getShowData()->getAttiredId(), row.id);
        EXPECT_TRUE(cellOf(tab->getListItem(), row.id)->layout()->getChildByName("select")->isVisible());
        EXPECT_EQ(action(area), row.action) << row.id;
        EXPECT_EQ(area->getChildByName("buff")->isVisible(), row.buff != nullptr) << row.id;
        if (row.buff) EXPECT_EQ(text(area->getChildByName("buff")), row.buff) << row.id;
        // The WeChat entry shows neither a name nor anything under the icon node; the other two
        // rows must show both.
        const bool plain = row.id != AttiredController::WECHAT_ATTIRED_ID;
        EXPECT_EQ(area->getChildByName("name")->isVisible(), plain) << row.id;
        EXPECT_EQ(area->getChildByName("icon")->getChildren().empty(), !plain) << row.id;
        if (row.id == 1001) shootTab("attire_avatar_tab");
    }
    // Cloths and avatars not owned carry the lock instead of the mark for the worn one; 1002 is
    // the row that was for sale.
    EXPECT_FALSE(cellOf(tab->getListItem(), 1002)->layout()->getChildByName("use")->isVisible());
    EXPECT_TRUE(cellOf(tab->getListItem(), 1002)->layout()->getChildByName("lock")->isVisible());
}

TEST_P(AttireScreensAtWidth, TheFrameTabShowsTheOwnHeadAndOffersTheNoFrameEntryOnlyWhileAFrameIsWorn) {
    begin();
    AttiredHeadAndFrame* tab = addTab(std::make_unique<AttiredHeadAndFrame>(AttiredType::AVATARFRAME));
    eng::Node* area = tab->layout()->getChildByName("selData");
    eng::Node* icon = area->getChildByName("icon");
    EXPECT_NE(icon->getChildByName("head"), nullptr);
    EXPECT_NE(icon->getChildByName("frame"), nullptr);
    EXPECT_EQ(area->getChildByName("buff")->isVisible(), false) << "a bonus of 0 hides the line";
    shootTab("attire_frame_tab");
    // Selects the entry by id, without tapping a cell. Its button depends on what is worn, and
    // begin() has already waited for a worn frame.
    tab->showSelect(AttiredController::NO_FRAME_ATTIRED_ID);
    EXPECT_EQ(action(area), "btn_use") << "a frame is worn";
    EXPECT_FALSE(area->getChildByName("name")->isVisible());
    EXPECT_TRUE(icon->getChildren().empty());
    tap(area->getChildByName("btn_use"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("item.cancelUserAttired").empty(); }));
    // A second wait, since the request reaching the peer does not mean the client has taken in the
    // reply; the button goes only once the frame counts as taken off.
    ASSERT_TRUE(pumpUntil([&] { return action(area) == "none"; })) << "nothing to take off any more";
}

TEST_P(AttireScreensAtWidth, TheClothTabFollowsTheActiveTableTypesAndOffersTheBagForAClothHeldAsItem) {
    begin();
    AttiredDesk* tab = addTab(std::make_unique<AttiredDesk>(AttiredType::TABLE));
    eng::Node* area = tab->layout()->getChildByName("selData");
    ASSERT_FALSE(tab->getBtnList().empty());
    EXPECT_EQ(tab->getShowType(), tab->getBtnList()[0]->getData().type);
    EXPECT_TRUE(tab->getBtnList()[0]->isSelected());
    EXPECT_EQ(tab->getShowData()->getAttiredId(), 1) << "the worn zipai cloth";
    struct Row {
        int64_t id;
        const char* action;
    };
    // 2 is granted by item 60 in the bag; 3 is for sale; 1 is owned.
    const Row rows[] = {{2, "btn_go"}, {3, "btn_buy"}, {1, "btn_use"}};
    auto* grid = dynamic_cast<eng::ListView*>(tab->layout()->getChildByName("list"));
    for (const Row& row : rows) {
        AttiredItem* cell = cellOf(tab->getListItem(), row.id);
        // Scrolls the cell to the middle of the list first, as a cell outside the visible part
        // could not be hit by the tap.
        grid->jumpToItem(static_cast<size_t>(grid->getIndex(*cell)), {0.5f, 0.5f}, {0.5f, 0.5f});
        tap(cell->layout()->getChildByName("back"));
        EXPECT_EQ(tab->getShowData()->getAttiredId(), row.id);
        EXPECT_EQ(action(area), row.action) << row.id;
        // Only the owned cloth has a time line; the ones still to be bought or fetched from the
        // bag hide it.
        EXPECT_EQ(area->getChildByName("time")->isVisible(), row.id == 1) << row.id;
    }
    shootTab("attire_desk_tab");
    // The switch of table type can be checked only when more than one type is active.
    if (tab->getBtnList().size() > 1) {
        tap(tab->getBtnList()[1]->layout()->getChildByName("btn"));
        EXPECT_EQ(tab->getShowType(), tab->getBtnList()[1]->getData().type);
        EXPECT_FALSE(tab->getBtnList()[0]->isSelected());
    }
}

TEST_P(AttireScreensAtWidth, ThePreviewStepsThroughItsTableTypeAndMarksOnlyAClothOfTheList) {
    begin();
    AttiredController& attire = AttiredController::getInstance();
    attire.openDeskDetailPanel(*attire.getAttiredData(2));
    auto* preview = dynamic_cast<AttiredDeskDetailPanel*>(opened("AttiredDeskDetailPanel"));
    ASSERT_NE(preview, nullptr);
    // Positions count from 0: cloth 2 is at position 1 of 3, with a neighbour on each side, so
    // both arrows show. One step on is position 2, the last, and the next arrow hides.
    EXPECT_EQ(preview->getTotalCount(), 3);
    EXPECT_EQ(preview->getIndex(), 1);
    EXPECT_TRUE(at(preview, "ui/btnPre")->isVisible());
    EXPECT_TRUE(at(preview, "ui/btnNext")->isVisible());
    EXPECT_TRUE(at(preview, "ui/des")->isVisible()) << "not owned";
    EXPECT_EQ(action(at(preview, "ui/attired")), "btn_go");
    shootTab("attire_desk_preview");
    tap(at(preview, "ui/btnNext"));
    EXPECT_EQ(preview->getIndex(), 2);
    EXPECT_FALSE(at(preview, "ui/btnNext")->isVisible());
    EXPECT_TRUE(preview->getListItems()[2]->layout()->getChildByName("select")->isVisible());
    EXPECT_FALSE(preview->getListItems()[1]->layout()->getChildByName("select")->isVisible());
    tap(at(preview, "ui/topRight"));
    EXPECT_FALSE(at(preview, "ui")->isVisible());
    // With the overlay hidden there is no button to aim at, so the tap goes to the middle of the
    // display.
    hd_->tap({display().cx, display().cy});
    advance(0.1);
    EXPECT_TRUE(at(preview, "ui")->isVisible()) << "a tap brings the overlay back";
    PanelManager::getInstance().closePanel("AttiredDeskDetailPanel", true, true);
    // The first preview must be gone before the next one opens, because opened() looks it up by
    // the same class name.
    ASSERT_TRUE(closed("AttiredDeskDetailPanel"));

    // A cosmetic outside the cloth lists: position 0, none marked, still drawn behind.
    PanelManager::getInstance().createPanel(AttiredDeskDetailPanel::MODULE_PATH, {}, true, false,
                                            {{"attiredId", 1001}});
    preview = dynamic_cast<AttiredDeskDetailPanel*>(opened("AttiredDeskDetailPanel"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getIndex(), 0);
    // Position 0 is also that of the first cloth, so the index alone cannot tell that the cosmetic
    // is outside the list; the missing marks do.
    for (AttiredDeskDetailItem* item : preview->getListItems()) {
        EXPECT_FALSE(item->layout()->getChildByName("select")->isVisible());
    }
    EXPECT_NE(at(preview, "bg")->getChildByName("cloth"), nullptr) << "the given cosmetic still shows";
}

TEST_F(AttireScreensTest, APreviewOfASingleClothShowsNeitherArrow) {
    Json config = scenarioFile("items_screens.json");
    Json single = Json::array();
    for (const Json& rule : config["rules"]) {
        if (rule["path"] != "item.getAttiredConfig") continue;
        // Drops only the other table cloths: 1 stays while 2 and 3 go. Entries of other types are
        // kept, since begin() waits for avatar 1001 and a worn frame and would time out without
        // them.
        for (const Json& entry : rule["reply"]["body"]["attiredConfigList"]) {
            if (entry["type"] != AttiredType::TABLE || entry["attiredId"] == 1) single.push_back(entry);
        }
    }
    begin(Json::array({{{"path", "item.getAttiredConfig"},
                        {"state", "in"},
                        {"reply", {{"body", {{"attiredConfigList", single}}}}}}}));
    AttiredController& attire = AttiredController::getInstance();
    attire.openDeskDetailPanel(*attire.getAttiredData(1));
    auto* preview = dynamic_cast<AttiredDeskDetailPanel*>(opened("AttiredDeskDetailPanel"));
    ASSERT_NE(preview, nullptr);
    // The single cloth is first and last at once, at position 0 of 1, so there is no step either
    // way.
    EXPECT_EQ(preview->getTotalCount(), 1);
    EXPECT_EQ(preview->getIndex(), 0);
    EXPECT_FALSE(at(preview, "ui/btnPre")->isVisible());
    EXPECT_FALSE(at(preview, "ui/btnNext")->isVisible());
    EXPECT_FALSE(at(preview, "ui/des")->isVisible()) << "owned";
}

}  // namespace
