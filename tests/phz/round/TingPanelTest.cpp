// The ting panel opened by the ting controller, its cards checked against the rules core's
// search of the same hand, with the copies still unseen counted here from the table's cards.
#include <algorithm>
#include <filesystem>
#include <map>

#include "RoomRecords.h"
#include "RoundTestBed.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ting/tinghu.h"
#include "phz/views/card/TingCard.h"
#include "phz/views/panel/func/game/PHZTingPanel.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace D = phz::enums::DECISION_TYPE;
using phz::PHZTingPanel;
using phz::TingCard;

// One desk group: type is a DECISION_TYPE value and cards are its card values in desk order.
struct Group {
    int type;
    std::vector<int> cards;
};

// Ids run from 1 in list order. Only an EAT group gets keyCards, holding its first card, so the
// order of an EAT group's cards matters.
Json decisions(const std::vector<Group>& groups) {
    Json out = Json::array();
    int id = 1;
    for (const Group& g : groups) {
        Json d = {{"id", id++}, {"type", g.type}, {"cards", g.cards}};
        if (g.type == D::EAT) d["keyCards"] = {g.cards.front()};
        out.push_back(std::move(d));
    }
    return out;
}

std::string labelOf(const eng::Node& card, const char* name) {
    const auto* label = dynamic_cast<const eng::Label*>(card.getChildByPath(std::string(TingCard::ROOT) + "/" + name));
    return label ? label->getString() : "<none>";
}

class TingPanelTest : public RoundTestBed {
protected:
    TingPanelTest() {
        // Order -100 keeps the backdrop behind the panel in the screenshot.
        hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{24, 92, 60, 255}, 2000, 1200), -100);
    }
    // 1001 holds `hand` with `own` on its desk; 1002 has `other` on its desk; line 10.
    void seat(const std::vector<int>& hand, const std::vector<Group>& own, const std::vector<Group>& other) {
        Json room = room_records::twoSeats();
        room["players"][0]["cards"] = hand;
        room["players"][0]["fixedDecisions"] = decisions(own);
        room["players"][1]["fixedDecisions"] = decisions(other);
        data().processGameData(room, "1001", false);
        // expected() works from these copies and not from the room data, so its count stays
        // independent of the code under test.
        hand_ = hand;
        own_ = own;
        other_ = other;
    }
    // What the panel must list: the rules core's ting cards of the same hand, with the copies
    // not on any desk nor in the own hand, heaviest first (100 a fan, 1 an unseen copy, and
    // nothing for a card with no copy left).
    std::vector<std::pair<int, int>> expected() const {
        phz::tinghu search;
        phz::tinghu::Input in;
        in.hand = hand_;
        // The spans point into own_'s vectors without copying, so g must be a reference to the
        // member and own_ must stay unchanged until the search is done.
        for (const Group& g : own_) in.frontGroups.emplace_back(std::span<const int>(g.cards));
        in.line = 10;
        std::map<int, int> seen;
        for (int c : hand_) ++seen[c];
        for (const auto* groups : {&own_, &other_})
            for (const Group& g : *groups)
                for (int c : g.cards) ++seen[c];
        std::vector<std::pair<int, int>> out;  // (card, unseen)
        // Each value has four copies. Two 3s in the hand leave 4 - 2 = 2; a 6 seen three times in
        // one desk group and once in another leaves 0.
        for (const phz::TingEntry& e : search.checkTing(in))
            out.emplace_back(e.tingCard, std::max(0, 4 - seen[e.tingCard]));
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            // Without scoring patterns each card counts one fan, so four unseen copies weigh 104,
            // one weighs 101 and none weighs 0. The stable sort keeps the search's order among
            // equal weights.
            auto weight = [](const auto& p) { return p.second == 0 ? 0 : 100 + p.second; };
            return weight(a) > weight(b);
        });
        return out;
    }
    // Runs the check first because the panel is filled from its result, then waits until the
    // layout exists and the panel is active. The extra half second passes before positions are
    // read. The result is null if no such panel opened, so callers assert on it.
    PHZTingPanel* openPanel() {
        ting().checkTing(false);
        ting().showTingPanel();
        hd_.pumpUntil(
            [] {
                BasePanel* p = PanelManager::getInstance().getPanel(PHZTingPanel::CLS_NAME);
                return p && p->layout() && p->isActive();
            },
            0.f, 120);
        advance(0.5);
        return dynamic_cast<PHZTingPanel*>(PanelManager::getInstance().getPanel(PHZTingPanel::CLS_NAME));
    }
    std::vector<int> hand_;
    std::vector<Group> own_, other_;
};

TEST_F(TingPanelTest, ListsTheRulesCoresCardsWithTheirUnseenCopiesExhaustedLast) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        std::vector<Group> own, other;
        std::size_t cards;
    };
    // In the second case 4,5 waits on 3 or 6. No 3 is visible, so it has 4 copies left, while the
    // other desk holds all four 6s. The list is therefore 3 with 4 copies, then 6 with 0, and 6 is
    // drawn gray.
    const std::vector<Case> cases = {
        {"one card, two of its copies in the own hand", {2, 7, 10, 3, 3}, {{D::EAT, {11, 12, 13}}}, {}, 1},
        {"two cards, every 6 already on the other player's desk",
         {2, 7, 10, 4, 5},
         {{D::EAT, {11, 12, 13}}, {D::BUMP, {18, 18, 18}}},
         {{D::BUMP, {6, 6, 6}}, {D::EAT, {6, 7, 8}}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's panel must be gone before the next hand is seated, or openPanel
        // could find the old one.
        PanelManager::getInstance().closeAllPanel();
        advance(0.5);
        seat(c.hand, c.own, c.other);
        const auto want = expected();
        ASSERT_EQ(want.size(), c.cards) << "the hand is ready as the case says";
        PHZTingPanel* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        const std::vector<TingCard*> cards = panel->cards();
        ASSERT_EQ(cards.size(), want.size());
        int total = 0;
        // The extra for a second card is added once, however many cards follow; each card then
        // adds its own width and a gap. The sum is held to at least kMinWidth when compared below.
        float width = PHZTingPanel::kStartWidth + (cards.size() >= 2 ? PHZTingPanel::kSecondCardWidth : 0.f);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cards[i]->getCardVal(), want[i].first);
            EXPECT_EQ(labelOf(*cards[i], TingCard::COUNT), std::to_string(want[i].second));
            EXPECT_EQ(cards[i]->isGray(), want[i].second == 0);
            EXPECT_EQ(labelOf(*cards[i], TingCard::HUXI), "1番") << "no scoring pattern: the least fan";
            if (i > 0) EXPECT_GT(cards[i]->getPositionX(), cards[i - 1]->getPositionX()) << "left to right";
            total += want[i].second;
            width += cards[i]->getContentSize().width + PHZTingPanel::kCardGap;
        }
        EXPECT_FLOAT_EQ(panel->getPanelWidth(), std::max(width, PHZTingPanel::kMinWidth));
        EXPECT_FLOAT_EQ(panel->layout()->getPositionY(), PHZTingPanel::kRaise);
        EXPECT_FLOAT_EQ(panel->layout()->getPositionX(), -panel->getPanelWidth() / 2) << "the row centred";
        EXPECT_FLOAT_EQ(panel->layout()->getChildByName("Bg")->getContentSize().width, panel->getPanelWidth());
        const auto* lab = dynamic_cast<eng::Label*>(panel->layout()->getChildByPath("TingLabBg/TingLab"));
        ASSERT_NE(lab, nullptr);
        // The caption shows the sum of unseen copies over all listed cards: 2 in the first case, 4
        // + 0 = 4 in the second.
        EXPECT_EQ(lab->getString(), std::to_string(total) + "\n张");
        // Only the two-card case is pictured, as it shows a live card and an exhausted one side by
        // side.
        if (c.cards == 2) {
            hd_.stepFrames(2);
            shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "results", "ting_panel");
        }
    }
}

TEST_F(TingPanelTest, ASecondRequestReplacesTheOpenPanelAndTheReleaseClosesIt) {
    seat({2, 7, 10, 3, 3}, {{D::EAT, {11, 12, 13}}}, {});
    PHZTingPanel* first = openPanel();
    ASSERT_NE(first, nullptr);
    // Checked by reference, not by address: the new panel may be made in the freed one's memory.
    const eng::NodeRef firstRef = first->getRef();
    // The first panel is deliberately still open here, so this call exercises the replacement and
    // not a fresh opening.
    PHZTingPanel* second = openPanel();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef) << "always a new panel: the first one is gone";
    ting().closeTingPanel();
    // Closing may take some frames, so the check waits for the panel to leave the manager.
    hd_.pumpUntil([] { return PanelManager::getInstance().getPanel(PHZTingPanel::CLS_NAME) == nullptr; }, 0.f);
    EXPECT_EQ(PanelManager::getInstance().getPanel(PHZTingPanel::CLS_NAME), nullptr);
}

}  // namespace
