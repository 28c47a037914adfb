/*
 * Fills one player's result card from its data line. The rank decides the layout before the base
 * node is built, and the same test is kept in winner_ to colour the count lines later. onLoad then
 * looks up the parts by path and sets tags, score, head, badge and nickname, and pushes one
 * resultPoint per text from pointLines into the list.
 */
#include "phz/views/panel/func/siren/PHZSirenResultItem.h"

#include <cstdio>

#include "core/util/StringUtil.h"
#include "engine/ui/ListView.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/views/panel/func/siren/resultPoint.h"
#include "phz/views/result/ResultText.h"
#include "phz/views/result/ResultViewKit.h"

namespace phz {
namespace {

using Kit = ResultViewKit;

// The rank is raw JSON, so a missing player, a null or a rank sent as text all count as not first.
// Several players may share rank 1, and each gets the winner's layout.
bool rankOne(const PHZSirenResultItemData& line) {
    const PHZPlayerData* p = line.getPlayerInfo();
    const Json rank = p ? p->getRank() : Json();
    return rank.is_number() && rank.get<double>() == 1;
}

std::string layoutFor(bool winner) {
    return std::string(resIndex::RES_LAYOUT) + (winner ? resIndex::LAYOUT_SIREN_WINNER : resIndex::LAYOUT_SIREN_LOSER);
}

std::string countLine(const char* name, int count) {
    return std::string(name) + ":    " + std::to_string(count);
}

}  // namespace

// The order matters: the base takes its layout from the parameter before line_ moves it away, and
// winner_, declared after line_, must read the member because the parameter is empty by then.
PHZSirenResultItem::PHZSirenResultItem(PHZSirenResultItemData line)
    : BaseNode("PHZSirenResultItem", layoutFor(rankOne(line))), line_(std::move(line)), winner_(rankOne(line_)) {
    setContentSize({kWidth, kHeight});
}

eng::Node* PHZSirenResultItem::part(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

std::string PHZSirenResultItem::scoreText(double score) {
    return (score >= 0 ? "+" : "") + numberText(score);
}

// A count of 0 still gets its line, as in "平胡:    0"; only a field that is absent or no number
// leaves the line out.
std::vector<std::string> PHZSirenResultItem::pointLines(const PHZSirenResultItemData& line) {
    std::vector<std::string> out;
    if (auto n = line.countOf("pingHu")) out.push_back(countLine("平胡", *n));
    if (auto n = line.countOf("ziMo")) out.push_back(countLine("自摸", *n));
    if (auto n = line.countOf("dianPao")) out.push_back(countLine("点炮", *n));
    // The loop keeps the returned temporary list alive until it ends, so the references into it
    // stay valid.
    for (const Json& pattern : line.getMingTangs()) {
        if (!pattern.is_object()) continue;
        const Json name = pattern.value("name", Json());
        const Json counts = pattern.value("counts", Json());
        const std::string nameText = name.is_string() ? name.get<std::string>() : numberText(name);
        const std::string countText = counts.is_string() ? counts.get<std::string>() : numberText(counts);
        out.push_back(nameText + ":    " + countText);
    }
    return out;
}

void PHZSirenResultItem::onLoad() {
    const PHZPlayerData* player = line_.getPlayerInfo();
    Kit::showIf(part("owner"), player && player->getIsOwner());
    Kit::showIf(part("dismiss"), line_.getDissmis());
    Kit::setText(part("score"), scoreText(line_.getScore()));
    showHead();
    showRank(player ? player->getRank() : Json());
    const std::string nick = player ? player->getNickName() : std::string();
    // The placeholder passes through the same clipping as a real nickname, and its seven
    // characters exceed the limit of five.
    Kit::setText(part("nick"), StringUtil::clipString(nick.empty() ? kNoNick : nick, kNickChars));
    if (auto* list = dynamic_cast<eng::ListView*>(part("pointList"))) {
        list->removeAllItems();
        for (const std::string& text : pointLines(line_))
            list->pushBackCustomItem(std::make_unique<resultPoint>(text, winner_));
    }
}

void PHZSirenResultItem::showRank(const Json& rank) {
    // Places count from 1; a record without one (none, or the 0 of a room not ranked) has no
    // badge to show, so none is asked for.
    const bool ranked = rank.is_number() && rank.get<double>() >= 1;
    char key[64];
    if (ranked) std::snprintf(key, sizeof key, resIndex::SIREN_RANK_TAG, rank.get<int>());
    // The test of ranked comes first so that key is never read unfilled. A badge whose picture
    // cannot be set is hidden as well.
    if (!ranked || !Kit::setPicture(part("rankTag"), key)) Kit::showIf(part("rankTag"), false);
}

void PHZSirenResultItem::showHead() {
    eng::Node* avatar = part("avatar");
    if (!avatar) return;
    const eng::Size box = avatar->getContentSize();
    // Sizes follow the avatar box's width alone: a box 100 wide gives 100 for the head and 138 for
    // the frame. The height serves only to centre the head.
    auto head = Kit::makeHead(line_.getPlayerInfo(), box.width, box.width * kFrameScale);
    head->setPosition(box.width / 2, box.height / 2);
    avatar->addChild(std::move(head), 0, "head");
}

}  // namespace phz
