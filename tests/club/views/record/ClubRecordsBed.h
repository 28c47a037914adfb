/*
 * Starts a client in a prepared club, opens the record screens in it and drives them by touch.
 * start() must run first, since the openers look up the club it entered. The openers go through
 * the lobby controller, wait until the panel is active and its loading cover is gone, and then
 * return the page itself. Tests act on that page with tap() or pullPastBottom() and compare what
 * it shows with the request bodies that asks() collects from the peer.
 */
#pragma once

// The club's record screen and replay list against the peer's demo world: club 800001 of the
// login with its three floors, the club's game flags (跑胡子, 跑得快, 红中麻将) and the
// world's records of today and yesterday, whose rounds the world's rules replay.
#include <filesystem>
#include <string>
#include <vector>

#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/panels/ClubRecordPanel.h"
#include "club/views/panels/ClubReplayListPanel.h"
#include "club/views/panels/record/ClubRecordQueryItemHeadNode.h"
#include "club/views/panels/record/ClubRecordQueryItemNode.h"
#include "club/views/panels/record/ClubRecordQueryNode.h"
#include "club/views/panels/replay/ClubReplayListItemNode.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"
#include "support/engine/ScreenPictures.h"

// Panels are looked up anew through PanelManager on each call and not kept here, so the getters
// give null while a panel is not open.
class ClubRecordsBed : public ClubFlowBed {
protected:
    static constexpr int64_t kClub = 800001;

    static Json world() {
        Json club = worldFile("club.json")["club"];
        // update() merges top-level keys only: a key found in both files takes the second file's
        // value whole. The users are set afterwards, so these two accounts replace whatever either
        // file lists.
        club.update(worldFile("club_records.json")["club"]);
        club["users"] = {{kUserId, kOwnerCode}, {kOther, kOtherCode}};
        return Json{{"club", club}};
    }
    void start(float width = 1334) {
        // Frame and design sizes are set before startClub(), which brings the client up. A width
        // of 1334 or less keeps the sizes the base bed has.
        if (width > 1334) {
            frameWidth = 2436;
            frameHeight = 1125;
            designWidth = width;
        }
        realPanels = {"ClubRecordPanel", "ClubReplayListPanel"};
        startClub(world(), worldFile("club_records.json")["rules"]);
        bool arrived = false;
        // The flag takes the callback's ok, so a refused entry keeps it false and fails the wait
        // below instead of passing as an arrival.
        ClubManagerClubController::getInstance().enterClub(kClub, nullptr, [&arrived](bool ok) { arrived = ok; });
        ASSERT_TRUE(pumpUntil([&arrived] { return arrived; }));
        advance(0.5);
    }
    std::shared_ptr<Club> club() const { return ClubManager::getInstance().findClub(kClub); }

    ClubRecordPanel* panel() const {
        // The cast gives null for a missing panel as well as for one of another type, so callers
        // can wait on the result.
        return dynamic_cast<ClubRecordPanel*>(PanelManager::getInstance().getPanel("ClubRecordPanel"));
    }
    ClubReplayListPanel* replayList() const {
        return dynamic_cast<ClubReplayListPanel*>(PanelManager::getInstance().getPanel("ClubReplayListPanel"));
    }
    // The shown page once its first answer is in.
    ClubRecordQueryNode& openRecords(const Json& floor) {
        ClubLobbyController::getInstance().showRecords(club(), floor);
        return waitForPage();
    }
    ClubRecordQueryNode& openForMember(int64_t code) {
        ClubLobbyController::getInstance().showMemberRecordsWithToday(club(), Json{{"code", code}});
        return waitForPage();
    }
    ClubRecordQueryNode& waitForPage() {
        // The conditions are checked in this order because page() asks the panel for its current
        // tab. settle() then waits for the first answer, so tests may read the records at once.
        EXPECT_TRUE(pumpUntil([this] { return panel() && panel()->isActive() && page(); }));
        settle();
        return *page();
    }
    ClubRecordQueryNode* page() const { return panel() ? panel()->queryOf(panel()->currentTab()) : nullptr; }
    ClubReplayListPanel& waitForReplayList() {
        // The table is part of the condition because tests go straight to its cells.
        EXPECT_TRUE(pumpUntil([this] { return replayList() && replayList()->isActive() && replayList()->table(); }));
        settle();
        return *replayList();
    }
    void settle() {
        // No loading node counts as finished, the same as a hidden one. The extra 0.2 s lets the
        // page lay out what has arrived.
        EXPECT_TRUE(pumpUntil([] { return !LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible(); }));
        advance(0.2);
    }
    std::vector<Json> asks(const std::string& path) {
        std::vector<Json> out;
        // Bodies only, one per request, so the size counts the requests and back() is the last in
        // the list.
        for (const auto& r : receivedOn(path)) out.push_back(bodyOf(r));
        return out;
    }
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        // The pause is longer than the recogniser's 0.1 s guard against a double tap, so taps may
        // follow one another directly.
        advance(0.15);
    }
    void tapTab(std::size_t index) {
        ASSERT_NE(panel()->tabList(), nullptr);
        auto items = panel()->tabList()->getItems();
        ASSERT_LT(index, items.size());
        tap(items[index]);
    }
    // A finger pulling the table's last rows up by 200 points, past its bottom end.
    void pullPastBottom(eng::TableView& table) {
        table.jumpToBottom();
        advance(0.1);
        eng::Director& d = director();
        const eng::Vec2 from = eng::test::HeadlessDirector::centreOf(table);
        d.dispatchTouch(eng::TouchPhase::Began, 0, from);
        // Twenty moves of 10 points add up to the 200 at which the finger is lifted, so the table
        // sees a steady drag and not a single jump.
        for (int i = 1; i <= 20; ++i) d.dispatchTouch(eng::TouchPhase::Moved, 0, {from.x, from.y + 10.f * i});
        d.dispatchTouch(eng::TouchPhase::Ended, 0, {from.x, from.y + 200});
        advance(0.5);
    }
    static std::string labelText(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label ? label->getString() : "<none>";
    }
    static bool shown(eng::Node* node) { return clubIsVisible(node); }
    static bool searchEnabled(eng::Node* button) {
        eng::Node* cover = button ? button->getChildByName("placehold") : nullptr;
        // The button counts as enabled while its "placehold" child is hidden. A missing button or
        // child reads as disabled.
        return cover && !cover->isVisible();
    }
    void shoot(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }
};
