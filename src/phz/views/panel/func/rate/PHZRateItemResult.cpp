/*
 * Fills the result body from one shared, const record and redraws it when another player is
 * picked. Loading writes the own gold and rating changes, builds the player rows and then shows
 * the own player; a tap on a row goes through selectRow to showPlayer, which redraws the parts
 * that depend on the shown guid. The order inside showPlayer matters: the columns come first,
 * because marking the hu card searches the drawn cards and placing the hand needs the finished
 * desk width. Layout and picture theme follow the record's win flag, while the outcome inside that
 * theme follows the shown player's score.
 */
#include "phz/views/panel/func/rate/PHZRateItemResult.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/panel/func/rate/PHZRateUserItem.h"
#include "phz/views/result/PHZRateResultData.h"
#include "phz/views/result/ResultText.h"
#include "phz/views/result/ResultViewKit.h"

namespace phz {
namespace {

namespace K = resIndex;
using Kit = ResultViewKit;

constexpr eng::Color4B kWonHuXi{161, 88, 44, 255};
constexpr eng::Color4B kLostHuXi{71, 95, 132, 255};
constexpr eng::Color4B kLineColour{90, 60, 40, 255};
constexpr float kLabelGap = 22.f;
constexpr float kLineHeight = 30.f;

// Indexed by the slot from seatSlot, so the order must stay self, right, top, left; kLostSeats
// keeps the same one.
constexpr std::array<const char*, 4> kWonSeats = {K::RATE_WON_CRADBOX_LOGSELF, K::RATE_WON_CRADBOX_LOGRIGHT,
                                                  K::RATE_WON_CRADBOX_LOGTOP, K::RATE_WON_CRADBOX_LOGLEFT};
constexpr std::array<const char*, 4> kLostSeats = {K::RATE_LOSE_CRADBOX_LOGSELF, K::RATE_LOSE_CRADBOX_LOGRIGHT,
                                                   K::RATE_LOSE_CRADBOX_LOGTOP, K::RATE_LOSE_CRADBOX_LOGLEFT};

// Column in the picture tables of showOutcome, which list won, ping, lose in this order.
int outcomeIndex(PHZRateItemResult::Outcome o) {
    using O = PHZRateItemResult::Outcome;
    return o == O::WON ? 0 : o == O::PING ? 1 : 2;
}

std::string layoutFor(bool won) {
    return std::string(resIndex::RES_LAYOUT) + (won ? resIndex::LAYOUT_RATE_INFO_WON : resIndex::LAYOUT_RATE_INFO_LOSE);
}

// Text at or over the width comes back uncut. The width counts bytes, which equals places for
// digits and signs.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Every desk card of a part, in drawing order.
std::vector<DeskCard*> cardsOf(eng::Node& part) {
    std::vector<DeskCard*> out;
    // Cards sit two levels down, part to column to card. The hu-xi labels share the columns with
    // them and drop out at the cast.
    for (const auto& column : part.getChildren())
        for (const auto& child : column->getChildren())
            if (auto* card = dynamic_cast<DeskCard*>(child.get())) out.push_back(card);
    return out;
}

}  // namespace

// Exactly 0 is PING; there is no tolerance for scores close to 0.
PHZRateItemResult::Outcome PHZRateItemResult::outcomeOf(double score) {
    return score > 0 ? Outcome::WON : score < 0 ? Outcome::LOSE : Outcome::PING;
}

std::optional<int> PHZRateItemResult::seatSlot(int players, int viewId) {
    // By view id: self, right, then left at three, top and left at four.
    static constexpr int two[] = {0, 1};
    // With three players the top seat stays empty: view 3 gives index 2 and so slot 3, left.
    static constexpr int three[] = {0, 1, 3};
    static constexpr int four[] = {0, 1, 2, 3};
    // View ids start at 1. Callers pass 0 for a player they can't find, which ends here without a
    // slot. The upper bound keeps the index inside the table picked below.
    if (viewId < 1 || viewId > players) return std::nullopt;
    const auto i = static_cast<std::size_t>(viewId - 1);
    switch (players) {
        case 2:
            return two[i];
        case 3:
            return three[i];
        case 4:
            return four[i];
        default:
            return std::nullopt;
    }
}

std::string PHZRateItemResult::scoreText(double score) {
    const std::string number = numberText(score);
    // If numberText gives "12", "+12" is padded with two spaces to fill 5 places; longer numbers
    // simply widen the text.
    if (score > 0) return "得分:" + padLeft("+" + number, 5);
    if (score < 0) return "得分:" + padLeft(number, 5);
    return "得分:" + padLeft(number, 6);
}

std::string PHZRateItemResult::changeText(double change) {
    return (change > 0 ? "+" : "") + numberText(change);
}

// The base is built before record_, so layoutFor reads `record` while it still holds the pointer;
// the move comes after.
PHZRateItemResult::PHZRateItemResult(std::shared_ptr<const PHZRateResultData> record)
    : BaseNode("PHZRateItemResult", layoutFor(record && record->getIsWin())), record_(std::move(record)) {
    setContentSize({kWidth, kHeight});
}

// Null until the layout exists, and also when the path is not in it, so code that uses the node
// directly has to check it first.
eng::Node* PHZRateItemResult::part(const char* path) const {
    eng::Node* root = layout() ? layout()->getChildByName("animationRoot") : nullptr;
    return root ? root->getChildByPath(path) : nullptr;
}

void PHZRateItemResult::onLoad() {
    // The two changes belong to the own player and are written once; showPlayer later just shows
    // or hides them.
    Kit::setText(part("coin/txt"), changeText(record_->getGoldChange()));
    Kit::setText(part("score/txt"), changeText(record_->getChangeAbilityScore()));
    fillRows();
    showPlayer(record_->getMyGUid());
}

void PHZRateItemResult::fillRows() {
    auto* list = dynamic_cast<eng::ListView*>(part("infoList"));
    if (!list) return;
    list->removeAllItems();
    // rows_ holds plain pointers to rows the list owns, so it is emptied together with the list
    // and would dangle otherwise.
    rows_.clear();
    const auto& seq = record_->getListSeq();
    for (std::size_t i = 0; i < seq.size(); ++i) {
        auto& row =
            static_cast<PHZRateUserItem&>(list->pushBackCustomItem(std::make_unique<PHZRateUserItem>(record_, i)));
        // Every row but the last gets a line: with three players, rows 0 and 1.
        row.setShowLine(i + 1 < seq.size());
        // The captured index is valid for rows_ as well, because rows are pushed in the order of
        // the sequence.
        NodeEx::addNodeClick(
            row, [this, i] { selectRow(i); }, true);
        rows_.push_back(&row);
    }
}

// A position past the last row changes nothing. Each row is told its state, so the former
// selection is cleared in the same pass.
void PHZRateItemResult::selectRow(std::size_t position) {
    if (position >= rows_.size()) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setSelected(i == position, i);
    showPlayer(rows_[position]->getGUid());
}

// Changes the content but not the row highlight; selectRow does both.
void PHZRateItemResult::showPlayer(const std::string& guid) {
    shown_ = guid;
    const PHZPlayerData* player = record_->getPlayerDataByGUid(guid);
    // Only the round's winner has its hu-xi written under its columns.
    const bool labels = player && player->getChangeScore() > 0;
    const Json handXi = record_->getHandCardScoresByGUid(guid);
    const Json deskXi = record_->getDeskCardScoresByGUid(guid);
    if (eng::Node* hand = part("cardBox/handRoot"))
        drawColumns(*hand, record_->getHandsByGUid(guid), labels ? &handXi : nullptr);
    if (eng::Node* desk = part("cardBox/deskRoot"))
        drawColumns(*desk, record_->getDesksByGUid(guid), labels ? &deskXi : nullptr);
    markHuCard(record_->getHuCardByGUid(guid));
    // Must follow both drawColumns calls, since it reads the width they gave the desk part.
    layoutCardBox();
    showLines(guid);
    const bool own = guid == record_->getMyGUid();
    Kit::showIf(part("coin"), own);
    Kit::showIf(part("score"), own && !record_->getNoAbilityScore());
    showOutcome(guid);
}

// Reuses a pooled card if there is one, else creates it. Ownership leaves `pooled` only after the
// cast succeeds, so the card never has two owners.
std::unique_ptr<DeskCard> PHZRateItemResult::takeCard(int value) {
    std::unique_ptr<eng::Node> pooled = pool_.get();
    if (auto* card = dynamic_cast<DeskCard*>(pooled.get())) {
        pooled.release();
        std::unique_ptr<DeskCard> reused(card);
        reused->reset();
        // The card may have been the marked one for the player shown before; its mask must not
        // carry over to the new value.
        reused->removeHuMask();
        (void)reused->setCardVal(value);
        reused->setVisible(true);
        return reused;
    }
    return CardFactory::createDeskCard(value, kCardScale);
}

void PHZRateItemResult::recycle(eng::Node& part) {
    // Cards go to the pool before the columns are removed, because the columns own them and would
    // destroy them. Gathering them in a separate list first keeps the walk independent of what the
    // pool does to the columns.
    for (DeskCard* card : cardsOf(part)) pool_.put(card);
    part.removeAllChildren();
}

void PHZRateItemResult::drawColumns(eng::Node& part, const Json& columns, const Json* huXi) {
    if (!columns.is_array()) return;
    // Runs before the first takeCard, so the cards just taken down can serve the new columns.
    recycle(part);
    eng::Director* director = eng::Director::getInstance();
    float x = 0, height = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Json& values = columns[i];
        auto column = std::make_unique<eng::Node>();
        column->setAnchorPoint({0, 0});
        const std::size_t n = values.is_array() ? values.size() : 0;
        float w = 0, h = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // A value that is not an integer still takes its place in the column, as card 0.
            auto card = takeCard(values[j].is_number_integer() ? values[j].get<int>() : 0);
            const eng::Size s = card->getContentSize();
            w = std::max(w, s.width);
            h = s.height;
            // The first card of the column stands on top.
            card->setPosition(s.width * 0.5f, static_cast<float>(n - 1 - j) * s.height + s.height * 0.5f);
            column->addChild(std::move(card), static_cast<int>(j));
        }
        // Height is the last card's height times the count, which relies on cards of equal height.
        // An empty column has size 0 and does not move x on.
        column->setContentSize({w, h * static_cast<float>(n)});
        column->setPosition(x, 0);
        if (huXi && director) {
            // An entry may be a plain number or an object with a numeric "huXi"; anything else, or
            // a list that is too short, leaves the label at 0.
            int count = 0;
            if (huXi->is_array() && i < huXi->size()) {
                const Json& c = (*huXi)[i];
                if (c.is_number()) count = c.get<int>();
                if (c.is_object() && c.contains("huXi") && c["huXi"].is_number()) count = c["huXi"].get<int>();
            }
            auto label =
                eng::Label::createWithTTF(*director, std::to_string(count), resIndex::TTF_GENERAL1, kHuXiFontSize);
            label->setTextColor(record_->getIsWin() ? kWonHuXi : kLostHuXi);
            // Below the column's origin, so the label is not counted in the part's height.
            label->setPosition(w * 0.5f, -kLabelGap);
            column->addChild(std::move(label), 100, "huXi");
        }
        x += w;
        height = std::max(height, h * static_cast<float>(n));
        part.addChild(std::move(column));
    }
    part.setAnchorPoint({0, 0});
    part.setContentSize({x, height});
}

// Marks one card at most, even if the value occurs several times, and looks through the hand
// before the desk. A value of 0 or less marks nothing.
void PHZRateItemResult::markHuCard(int huCard) {
    if (huCard <= 0) return;
    for (const char* path : {"cardBox/handRoot", "cardBox/deskRoot"}) {
        eng::Node* p = part(path);
        if (!p) continue;
        for (DeskCard* card : cardsOf(*p)) {
            if (card->getCardVal() == huCard) {
                card->addHuMask();
                return;
            }
        }
    }
}

void PHZRateItemResult::layoutCardBox() {
    eng::Node* desk = part("cardBox/deskRoot");
    eng::Node* hand = part("cardBox/handRoot");
    if (!desk || !hand) return;
    desk->setPosition(0, 0);
    const float deskWidth = desk->getContentSize().width;
    // The desk stands left and the hand follows: a desk 240 wide puts the hand at 270, an empty
    // desk puts it at 0 without a gap.
    hand->setPosition(deskWidth > 0 ? deskWidth + kPartGap : 0.f, 0);
}

void PHZRateItemResult::showLines(const std::string& guid) {
    if (auto* list = dynamic_cast<eng::ListView*>(part("mingtangBg/mingTangList"))) {
        list->removeAllItems();
        eng::Director* director = eng::Director::getInstance();
        for (const std::string& line : record_->getMingtangsByGUid(guid)) {
            // Without a director no labels can be made, but the score below is still written.
            if (!director) break;
            auto label = eng::Label::createWithTTF(*director, line, resIndex::TTF_GENERAL1, kLineFontSize);
            label->setTextColor(kLineColour);
            label->setAnchorPoint({0, 0});
            label->setContentSize({list->getContentSize().width, kLineHeight});
            list->pushBackCustomItem(std::move(label));
        }
    }
    Kit::setText(part("mingtangBg/score"), scoreText(record_->getFinalscoreByGUid(guid)));
}

void PHZRateItemResult::showOutcome(const std::string& guid) {
    static constexpr const char* tips[2][3] = {{K::RATE_LOSE_WONTIP, K::RATE_LOSE_PINGTIP, K::RATE_LOSE_LOSETIP},
                                               {K::RATE_WON_WONTIP, K::RATE_WON_PINGTIP, K::RATE_WON_LOSETIP}};
    static constexpr const char* bigs[2][3] = {{K::RATE_LOSE_BIGWON, K::RATE_LOSE_BIGPING, K::RATE_LOSE_BIGLOSE},
                                               {K::RATE_WON_BIGWON, K::RATE_WON_BIGPING, K::RATE_WON_BIGLOSE}};
    const double score = record_->getFinalscoreByGUid(guid);
    // Row 1 of the tables is the won theme. If the record is a win and the shown player lost,
    // theme 1 and o 2 pick RATE_WON_LOSETIP.
    const int theme = record_->getIsWin() ? 1 : 0;
    const int o = outcomeIndex(outcomeOf(score));
    Kit::setPicture(part("resultTipBg/tag"), tips[theme][o]);
    Kit::setPicture(part("mingtangBg/tag"), bigs[theme][o]);
    // Two pictures for three outcomes: a score of 0 takes the lost one.
    Kit::setPicture(part("mingtangBg/fateman"), score > 0 ? K::RATE_WON_FATEMAN : K::RATE_LOSE_FATEMAN);
    const PHZPlayerData* player = record_->getPlayerDataByGUid(guid);
    const std::optional<int> slot = seatSlot(record_->getPlayerNum(), player ? player->getViewId().value_or(0) : 0);
    Kit::showIf(part("scoreTipBg/tag"), slot.has_value());
    if (slot)
        Kit::setPicture(part("scoreTipBg/tag"), (theme ? kWonSeats : kLostSeats)[static_cast<std::size_t>(*slot)]);
}

}  // namespace phz
