/*
 * Plays queued notices one after another on a strip. showNext is the hub: it takes the front entry
 * and picks an entrance, a roll or a plain swap, and the first two schedule the next call through
 * afterDelay. _curBroadData tells whether the strip is busy, so pushShowList and flushClubBroad
 * start it only when that is empty. Club entries go back to the end of the list once taken, so
 * they come round again until the list is replaced or cleared. When the list runs out, the strip
 * hides and the controller is asked.
 */
#include "common/views/panel/broad/BroadNode.h"

#include <algorithm>
#include <utility>

#include "common/config/ResConfig.h"
#include "common/controller/BroadController.h"
#include "common/model/BroadData.h"
#include "core/util/TimeUtils.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"

namespace {
constexpr float kIconStartX = 300.f;
constexpr float kIconStartScale = 2.f;
constexpr float kIconWaitTime = 0.15f;
constexpr float kIconShakeTime = 0.1f;
constexpr float kIconShakeAngle = 15.f;
constexpr unsigned kIconShakes = 3;
constexpr float kIconSettleTime = 0.2f;
constexpr float kStripStartX = 1000.f;
constexpr float kStripWaitTime = 1.f;
constexpr float kStripSlideTime = 0.2f;

eng::Label* labelOf(eng::Node* parent, const char* name) {
    return parent ? dynamic_cast<eng::Label*>(parent->getChildByName(name)) : nullptr;
}
}  // namespace

BroadNode::BroadNode() : BaseNode("BroadNode", std::string(ResConfig::COMMON_LAYOUT_PATH) + LAYOUT) {
    bindNodes();
}

void BroadNode::bindNodes() {
    eng::Node* root = layout();
    if (!root) return;
    eng::Node* clip = root->getChildByName("clip");
    if (eng::Node* icon = root->getChildByName("icon")) {
        _icon = icon->getRef();
        _iconPos = icon->getPosition();
    }
    eng::Node* back = clip ? clip->getChildByName("back") : nullptr;
    if (back) {
        _back = back->getRef();
        _backPos = back->getPosition();
    }
    eng::Node* content = clip ? clip->getChildByName("content") : nullptr;
    if (content) _content = content->getRef();
    _title = labelOf(content, "title");
    _txt = labelOf(content, "txt");
    _titleAct = labelOf(content, "title_act");
    _txtAct = labelOf(content, "txt_act");
    if (_title) _titlePos = _title->getPosition();
    if (_txt) _txtPos = _txt->getPosition();
}

void BroadNode::onLoad() {
    for (eng::Label* label : {_title, _txt, _titleAct, _txtAct}) setText(label, "");
}

void BroadNode::setText(eng::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// Replaces the waiting entries instead of adding to them; a notice on show is not interrupted.
void BroadNode::pushShowList(const std::vector<Entry>& entries) {
    _broadList = entries;
    if (!_curBroadData) showNext();
}

// The handle is kept so that showNext and clearShowList can stop the wait; a leftover one would
// cut the next text short.
void BroadNode::afterDelay(float seconds) {
    nextStep_ = runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(seconds),
                                                std::make_unique<eng::CallFunc>([this] { showNext(); })));
}

void BroadNode::showAtOnce(const BroadData& entry) {
    setText(_title, entry.getBroadTypeName());
    setText(_txt, entry.getContent());
}

void BroadNode::showNext() {
    if (_broadList.empty()) {
        // Cleared before the controller is asked: should it push entries during the call, they
        // find an idle strip and are not wiped afterwards.
        clearShowList();
        BroadController::getInstance().checkShowBroad(false);
        return;
    }
    Entry next = _broadList.front();
    _broadList.erase(_broadList.begin());
    setVisible(true);
    if (nextStep_) nextStep_->stop();
    setText(_titleAct, next->getBroadTypeName());
    setText(_txtAct, next->getContent());
    if (_curBroadData && _curBroadData->isClub() && next->isClub()) {
        // A club notice following a club notice: it stays on the strip until something else
        // needs it.
        showAtOnce(*next);
        BroadController::getInstance().checkShowBroad(false);
    } else if (_curBroadData) {
        runNextAction(_curBroadData->getBroadType() != next->getBroadType());
    } else {
        showAtOnce(*next);
        if (_titleAct) _titleAct->setVisible(false);
        if (_txtAct) _txtAct->setVisible(false);
        runStartAction();
    }
    // Set only now, as the branches above compare the outgoing entry with the new one.
    _curBroadData = next;
    next->setLastPlayTime(TimeUtils::getServerTime());
    // A lone club notice is taken, shown and queued again; 4.2 s later it is taken once more,
    // meets itself as the current entry and stays up with no timer set.
    if (next->isClub()) _broadList.push_back(next);
}

// The icon needs 0.15 + 3 × 0.2 + 0.2 + 0.2 = 1.15 s and the strip 1 + 0.2 = 1.2 s, so both are in
// place when kStartExtra has passed, and the text then stands for kShowTime.
void BroadNode::runStartAction() {
    if (eng::Node* icon = _icon.get()) {
        icon->stopAllActions();
        icon->setPosition(kIconStartX, _iconPos.y);
        icon->setScale(kIconStartScale);
        icon->setRotation(0);
        icon->runAction(eng::Sequence::create(
            std::make_unique<eng::DelayTime>(kIconWaitTime),
            std::make_unique<eng::Repeat>(
                eng::Sequence::create(std::make_unique<eng::RotateTo>(kIconShakeTime, kIconShakeAngle),
                                      std::make_unique<eng::RotateTo>(kIconShakeTime, 0.f)),
                kIconShakes),
            std::make_unique<eng::ScaleTo>(kIconSettleTime, 1.f),
            std::make_unique<eng::MoveTo>(kIconSettleTime, _iconPos)));
    }
    // Both parts share the start and the target, the recorded place of the back, so they slide in
    // as one piece.
    for (eng::Node* part : {_back.get(), _content.get()}) {
        if (!part) continue;
        part->stopAllActions();
        part->setPosition(kStripStartX, _backPos.y);
        part->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(kStripWaitTime),
                                              std::make_unique<eng::MoveTo>(kStripSlideTime, _backPos)));
    }
    // A roll cut short by a clear leaves its labels displaced.
    for (auto [label, home] : {std::pair{_title, _titlePos}, std::pair{_txt, _txtPos}}) {
        if (!label) continue;
        label->stopAllActions();
        label->setPosition(home);
    }
    afterDelay(kShowTime + kStartExtra);
}

// Label and twin move up together: with home at y 20 the label goes from 20 to 56 while the twin
// rises from -16 to 20. The label then takes the twin's text and jumps home, and the twin hides
// until the next roll.
void BroadNode::roll(eng::Label* label, eng::Label* twin, eng::Vec2 home) {
    if (!label || !twin) return;
    label->stopAllActions();
    twin->stopAllActions();
    label->setPosition(home);
    twin->setPosition(home.x, home.y - kRollDistance);
    twin->setVisible(true);
    label->runAction(eng::Sequence::create(std::make_unique<eng::MoveBy>(kRollTime, eng::Vec2{0, kRollDistance}),
                                           std::make_unique<eng::CallFunc>([label, twin, home] {
                                               label->setString(twin->getString());
                                               label->setPosition(home);
                                           })));
    twin->runAction(
        eng::Sequence::create(std::make_unique<eng::MoveTo>(kRollTime, home), std::make_unique<eng::Hide>()));
}

void BroadNode::runNextAction(bool typeChanged) {
    roll(_txt, _txtAct, _txtPos);
    if (typeChanged) roll(_title, _titleAct, _titlePos);
    afterDelay(kShowTime + kRollTime);
}

void BroadNode::flushClubBroad(const Entry& club) {
    if (!club) return;
    const std::string key = club->getBroadClubInfo();
    if (_curBroadData && _curBroadData->isClub() && !key.empty() && _curBroadData->getBroadClubInfo() == key) {
        showAtOnce(*_curBroadData);
        // A roll still running copies the twins' text into the labels at its end, so the twins
        // need the refreshed text as well.
        setText(_titleAct, _curBroadData->getBroadTypeName());
        setText(_txtAct, _curBroadData->getContent());
        return;
    }
    const bool waiting = !key.empty() && std::any_of(_broadList.begin(), _broadList.end(), [&key](const Entry& e) {
        return e->isClub() && e->getBroadClubInfo() == key;
    });
    // A key already waiting is not queued twice; an empty key matches nothing, so such a notice is
    // added each time.
    if (!waiting) _broadList.push_back(club);
    if (!_curBroadData) showNext();
}

void BroadNode::checkClearClub() {
    if (!_curBroadData || !_curBroadData->isClub()) return;
    // This is the state a lone club notice settles in: on show and queued again behind itself. A
    // second entry in the list, or one of another kind, keeps the strip up.
    if (_broadList.size() != 1 || !_broadList.front()->isClub()) return;
    clearShowList();
    BroadController::getInstance().checkShowBroad(false);
}

void BroadNode::clearShowList() {
    setVisible(false);
    // A step still pending would run on the emptied list and look again out of turn.
    if (nextStep_) nextStep_->stop();
    _curBroadData.reset();
    _broadList.clear();
}
