/*
 * Fills one player's score card from the settlement record. onLoad hides both faces, looks the
 * player up by guid and shows the win or the lose face by the sign of the score change. Either
 * face passes its label to scoreLinerUpdate, which starts a repeating action on this node; each
 * run of it calls countTick until the target is reached. The target, the running count and the
 * action's handle are shared by those two methods, so a card runs one count at a time.
 */
#include "phz/views/settlement/PHZSettlementScores.h"

#include <algorithm>
#include <cstdlib>

#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "engine/draw/Label.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZSettlementData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/result/ResultText.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTail = "       ";
constexpr float kMinDetailHeight = 40.f;
constexpr float kDetailPad = 10.f;
constexpr float kLimitAt = 0.75f;

// A missing entry or one that is not a number counts as zero, so its row is left out of the
// details.
bool nonZero(const Json* v) {
    return v && v->is_number() && v->get<double>() != 0;
}

// The plus sign follows the target, not the value, so a count towards +50 already starts as "+0".
// Negative values bring their own minus.
std::string signedText(long long value, long long target) {
    return (target > 0 ? "+" : "") + std::to_string(value);
}

void showIf(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

PHZSettlementScores::PHZSettlementScores(std::shared_ptr<const PHZSettlementData> record, std::string guid)
    : BaseNode("PHZSettlementScores", std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_SETTLEMENT_SCORES),
      record_(std::move(record)),
      guid_(std::move(guid)) {
    setAnchorPoint({0, 1});
    setScale(kScale);
}

// The first row is there even when both counts are missing, and then shows 0. The other single
// values are dropped when zero, while a named pattern stays with a score of 0.
std::string PHZSettlementScores::detailsText(const Json& info) {
    std::vector<std::string> items;
    const Json* hu = Record::find(info, "huShu");
    if (!hu) hu = Record::find(info, "ziShu");
    items.push_back("胡数:" + (hu ? numberText(*hu) : std::string("0")) + kTail);
    if (const Json* v = Record::find(info, "ziMo"); nonZero(v)) items.push_back("自摸:" + numberText(*v) + kTail);
    if (const Json* v = Record::find(info, "chongTun"); nonZero(v)) items.push_back("充囤:" + numberText(*v) + kTail);
    if (const Json* v = Record::find(info, "dao"); nonZero(v))
        items.push_back("倒  " + enums::NUM_CN(static_cast<int>(v->get<double>())) + kTail);
    if (const Json* list = Record::find(info, "mingTangs"); list && list->is_array()) {
        for (const Json& m : *list) {
            const std::string name = Record::text(m, "name");
            if (name.empty()) continue;
            const Json* score = Record::find(m, "settlementScore");
            items.push_back(name + ":" + (score ? numberText(*score) : std::string("0")) + kTail);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        if ((i + 1) % 3 == 0) text += "\n";
    }
    return text;
}

// Integer division: 100 gives 700 / 40 = 17, while 5 gives 35 / 40 = 0 and is raised to 1, without
// which the count would never move.
long long PHZSettlementScores::countStep(long long score) {
    return std::max(1LL, std::llabs(score) * 7 / 40);
}

void PHZSettlementScores::onLoad() {
    eng::Node* root = layout();
    showIf(root ? root->getChildByPath("Score/Win") : nullptr, false);
    showIf(root ? root->getChildByPath("Score/Lose") : nullptr, false);
    const Json* info = record_ ? record_->getSettleInfoByUid(guid_) : nullptr;
    if (!info || !info->is_object() || info->empty()) {
        printLog("PHZSettlementScores", "no settle info of %s; the score card stays empty", guid_.c_str());
        return;
    }
    const double scoreChange = Record::number(*info, "scoreChange");
    // Without a running round the score is shown unmultiplied, and the unset view keeps the card
    // silent.
    long long base = 1;
    std::optional<int> view;
    if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) {
        const PHZGameData& game = ns->gameplayCtl->getGameData();
        base = game.getBaseScore();
        if (const PHZPlayerData* p = game.getPlayerByGUid(guid_)) view = p->getViewId();
    }
    // Only the card of the player at view 1 makes a sound, so several cards appearing together do
    // not play over each other. A change of 0 plays the losing sound.
    if (view == 1) AudioManager::playEffect(scoreChange > 0 ? resIndex::AUDIO_ST_WIN : resIndex::AUDIO_ST_LOSE);
    // The product is cut to a whole number only after multiplying: a change of 1.5 at base 10
    // gives 15, where cutting first would give 10.
    const auto shown = static_cast<long long>(scoreChange * static_cast<double>(base));
    if (scoreChange > 0)
        showWin(*info, shown);
    else
        showLose(*info, shown);
}

// record_ is used unchecked here, since onLoad gets this far only when the record supplied the
// player's info.
void PHZSettlementScores::showWin(const Json& info, long long score) {
    eng::Node* win = layout()->getChildByPath("Score/Win");
    if (!win) return;
    win->setVisible(true);
    auto* label = dynamic_cast<eng::Label*>(win->getChildByName("ScoreWin"));
    if (label) scoreLinerUpdate(*label, score);
    if (eng::Node* limit = win->getChildByName("scoreLimit")) {
        limit->setVisible(record_->getScoreLimitByUid(guid_));
        // Measured after scoreLinerUpdate has put the full score in the label, so the mark is
        // placed by the final width and not by the shorter text the count starts with.
        if (label) limit->setPositionX(label->getContentSize().width * kLimitAt);
    }
    showIf(win->getChildByPath("DeatilBg/goldLimitTag"), record_->getGoldLimitByUid(guid_));
    if (auto* details = dynamic_cast<eng::Label*>(win->getChildByName("DetailsLab"))) {
        details->setString(detailsText(info));
        if (eng::Node* bg = win->getChildByName("DeatilBg")) {
            // Text 25 high needs 35 and gets the minimum of 40; text 60 high gets 70.
            const float h = std::max(kMinDetailHeight, details->getContentSize().height + kDetailPad);
            bg->setContentSize({bg->getContentSize().width, h});
        }
    }
    // The default of -1 matches no tag constant, so a record without resultLabel leaves the tag
    // hidden.
    showIf(win->getChildByName("HuTag"), Record::integer(info, "resultLabel", -1) == HU);
}

void PHZSettlementScores::showLose(const Json& info, long long score) {
    eng::Node* lose = layout()->getChildByPath("Score/Lose");
    if (!lose) return;
    lose->setVisible(true);
    if (auto* label = dynamic_cast<eng::Label*>(lose->getChildByName("ScoreLose"))) scoreLinerUpdate(*label, score);
    showIf(lose->getChildByName("Pao"), Record::integer(info, "resultLabel", -1) == DIANPAO);
}

void PHZSettlementScores::scoreLinerUpdate(eng::Label& label, long long score) {
    // A count still running must stop first, or two actions would both advance count_.
    if (counting_) stopAction(*counting_);
    target_ = score;
    count_ = 0;
    label.setString(signedText(score, score));
    // The action looks the label up through its ref on each tick, and a tick that finds no label
    // does nothing.
    counting_ = NodeEx::schedule(
        *this,
        [this, ref = label.getRef()] {
            if (auto* l = dynamic_cast<eng::Label*>(ref.get())) countTick(*l);
        },
        kCountInterval);
}

void PHZSettlementScores::countTick(eng::Label& label) {
    // The last step may overshoot, so the exact target is written here. For -50 the step is 8: the
    // ticks show 0, -8 and on to -48, then count_ is -56 and the label gets -50. A target of 0
    // ends on the first tick.
    if (std::llabs(count_) >= std::llabs(target_)) {
        label.setString(signedText(target_, target_));
        if (counting_) stopAction(*counting_);
        counting_.reset();
        return;
    }
    label.setString(signedText(count_, target_));
    const long long step = countStep(target_);
    count_ += target_ > 0 ? step : -step;
}

}  // namespace phz
