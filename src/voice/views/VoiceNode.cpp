/*
 * Builds a seat's speaker, the talk button and the recording hint from set-up JSON and then lets
 * voice events drive them. A press goes to the shared voice engine and does not touch the hint;
 * the hint changes when the start, stop or cancel event arrives. `players_` and `speakers_` run in
 * parallel, index for index, so every change to one is made to the other. World points are kept
 * beside the children, because their local positions are worked out anew when the node enters the
 * tree.
 */
#include "voice/views/VoiceNode.h"

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/util/ScreenMetrics.h"
#include "record/Record.h"
#include "sdk/gme/Consts.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceRecord.h"
#include "voice/views/VoiceMicButton.h"
#include "voice/views/VoiceRecordingHintNode.h"
#include "voice/views/VoiceSpeakerNode.h"

namespace {

constexpr const char* kTag = "VoiceNode";

// A missing or non-object point gives (0, 0), and a missing coordinate counts as 0.
eng::Vec2 pointOf(const Json& record, const char* key) {
    const Json* p = table::get(record, key);
    if (!p || !p->is_object()) return {};
    return {p->value("x", 0.f), p->value("y", 0.f)};
}

// Takes the long key first and the short one as fallback, each side on its own: {"w": 80,
// "height": 60} gives 80 x 60. No object at all gives nullopt, which is different from a size of 0
// x 0.
std::optional<eng::Size> sizeOf(const Json& record, const char* key) {
    const Json* s = table::get(record, key);
    if (!s || !s->is_object()) return std::nullopt;
    return eng::Size{s->value("width", s->value("w", 0.f)), s->value("height", s->value("h", 0.f))};
}

// Null stands for a reason without a text; the caller then leaves the hint alone.
const char* cancelText(int reason) {
    switch (reason) {
        case GMEConsts::CANCEL_REASON_MANUAL:
            return VoiceNode::TEXT_CANCEL_MANUAL;
        case GMEConsts::CANCEL_REASON_LESS_MIN:
            return VoiceNode::TEXT_CANCEL_LESS_MIN;
        case GMEConsts::CANCEL_REASON_MORE_MAX:
            return VoiceNode::TEXT_CANCEL_MORE_MAX;
        default:
            return nullptr;
    }
}

GMEUtilsEx& voiceEngine() {
    return GMEUtilsEx::getInstance();
}

}  // namespace

VoiceNode::VoiceNode(const Json& props) {
    // Kept as the JSON value it came as; it becomes text through `Record::asId` on entering and
    // leaving.
    roomCode_ = props.value("roomCode", Json(""));
    const Json* players = table::get(props, "players");
    setPlayers(players && players->is_array() ? *players : Json::array());

    const Json* recording = table::get(props, "recording");
    const Json button = recording && recording->is_object() ? *recording : Json::object();
    VoiceMicButton::Props buttonProps;
    buttonProps.pressListener = [this] { onPress(); };
    // Takes back the count that `onPress` added. The button ends each press with exactly one
    // release or remove, so `startCount` balances, even for a press turned away because of an
    // upload.
    buttonProps.releaseListener = [] {
        --voiceEngine().startCount;
        printLog(kTag, "==>> releaseListener");
        voiceEngine().enhanceStopRecording();
    };
    buttonProps.removeListener = [] {
        --voiceEngine().startCount;
        printLog(kTag, "==>> removeListener");
        voiceEngine().enhanceCancelRecording();
    };
    buttonProps.recorderIconImagePath = button.value("recorderIconImagePath", std::string());
    buttonProps.recorderIconSize = sizeOf(button, "recorderIconSize");
    micButton_ = &addChild(std::make_unique<VoiceMicButton>(std::move(buttonProps)));
    // Needs `micButton_` to exist, since it positions the button. Without a recording record the
    // button sits at world (0, 0).
    setMicButton(button);
    // After a failed set-up nothing could be sent: the button stays off until one succeeds.
    micButton_->setEnabled(voiceEngine().isReady());

    recordingHint_ = &addChild(std::make_unique<VoiceRecordingHintNode>());
    // Starts the hint hidden; a new node would otherwise show it before any recording.
    recordingHint_->finishRecording();
}

std::string VoiceNode::seatId(const Json& record) {
    if (!record.is_object()) return {};
    if (const Json* uid = Record::find(record, "uid")) return Record::asId(*uid);
    return Record::id(record, "guid");
}

// `guid` in a Seat is the result of `seatId`, so it may hold the record's `uid`. Lookups by id
// must use the same value.
VoiceNode::Seat VoiceNode::seatOf(const Json& record) {
    return {pointOf(record, "wpos"), seatId(record)};
}

// Returns the first match, or -1. The index is valid for `speakers_` too.
int VoiceNode::seatIndex(const std::string& guid) const {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (players_[i].guid == guid) return static_cast<int>(i);
    }
    return -1;
}

// The caller has already added the seat to `players_`; pushing the speaker last keeps both lists
// the same length. The tree owns the speaker, the list only points to it.
void VoiceNode::addSpeaker(const Seat& seat) {
    auto& speaker = addChild(std::make_unique<VoiceSpeakerNode>());
    speaker.setPosition(convertToNodeSpace(seat.wpos));
    speaker.stop();
    speakers_.push_back(&speaker);
}

// Replaces all seats. The speakers are removed from the tree before the list is cleared, because
// the list is the only way to find them. Anything but an array leaves the room without seats.
void VoiceNode::setPlayers(const Json& players) {
    for (VoiceSpeakerNode* s : speakers_) removeChild(*s);
    speakers_.clear();
    players_.clear();
    if (!players.is_array()) return;
    for (const Json& p : players) {
        players_.push_back(seatOf(p));
        addSpeaker(players_.back());
    }
}

void VoiceNode::enterPlayer(const Json& player) {
    const Seat seat = seatOf(player);
    // A player already seated is ignored, so entering twice neither adds a second speaker nor
    // moves the first.
    if (seatIndex(seat.guid) >= 0) return;
    players_.push_back(seat);
    addSpeaker(seat);
}

void VoiceNode::exitPlayer(const Json& guid) {
    const int i = seatIndex(Record::asId(guid));
    if (i < 0) return;
    // The child goes first, while its pointer is still in the list; then both lists drop the same
    // index. With ids a, b, c, removing b leaves c at index 1 in both.
    removeChild(*speakers_[static_cast<std::size_t>(i)]);
    speakers_.erase(speakers_.begin() + i);
    players_.erase(players_.begin() + i);
}

void VoiceNode::setMicButton(const Json& recording) {
    recordingRecord_ = recording;
    recording_ = seatOf(recording);
    micButton_->setPosition(convertToNodeSpace(recording_.wpos));
}

void VoiceNode::playSpeaker(const Json& guid) {
    const int i = seatIndex(Record::asId(guid));
    if (i >= 0) speakers_[static_cast<std::size_t>(i)]->play();
}

void VoiceNode::stopSpeaker(const Json& guid) {
    const int i = seatIndex(Record::asId(guid));
    if (i >= 0) speakers_[static_cast<std::size_t>(i)]->stop();
}

void VoiceNode::onPress() {
    // Counted before the upload check, because the release or remove that follows subtracts one
    // whatever was decided here.
    ++voiceEngine().startCount;
    printLog(kTag, "==>> pressListener => 0");
    if (voiceEngine().isWaitingUpload() || voiceEngine().isUploading()) {
        printLog(kTag, "==>> pressListener => 1");
        DisplayUtils::showToast(TEXT_UPLOADING);
        return;
    }
    printLog(kTag, "==>> pressListener => 2");
    voiceEngine().enhanceStartRecording();
}

// Repeats the conversion for every child from the stored world points: those made in the
// constructor were computed before this node had a parent, so they may not fit its final place.
void VoiceNode::placeChildren() {
    for (std::size_t i = 0; i < speakers_.size(); ++i) speakers_[i]->setPosition(convertToNodeSpace(players_[i].wpos));
    micButton_->setPosition(convertToNodeSpace(recording_.wpos));
    recordingHint_->setPosition(convertToNodeSpace({display().cx, display().cy}));
}

void VoiceNode::onEnter() {
    placeChildren();
    // Listening starts before the room view is entered, so an event raised during that call is
    // already heard.
    registerListeners();
    voiceEngine().enterRoomView(Record::asId(roomCode_));
}

void VoiceNode::onExit() {
    // The listeners go first, so nothing raised while leaving the room view reaches this node.
    EventUtils::removeAllListeners(this);
    voiceEngine().leaveRoomView(Record::asId(roomCode_));
}

void VoiceNode::onStopRecording() {
    recordingHint_->finishRecording();
    // The button follows the own message: off while it waits for its upload, on again as
    // soon as nothing is pending (also after a failed completion).
    micButton_->setEnabled(!(voiceEngine().isWaitingUpload() || voiceEngine().isUploading()));
}

void VoiceNode::onCancelRecording(const Json& data) {
    const Json* reason = table::get(data, "reason");
    // Only an integer reason with a known text switches the hint to its cancel look; a missing or
    // unknown one changes nothing there.
    if (const char* text = reason && reason->is_number_integer() ? cancelText(reason->get<int>()) : nullptr) {
        recordingHint_->setCancelRecording(text);
    }
    // The button comes back only when the engine is idle; otherwise a later event has to enable
    // it.
    if (voiceEngine().isIdle()) micButton_->setEnabled(true);
}

void VoiceNode::registerListeners() {
    auto data = [](const Json& event) -> const Json& {
        // Static, because the lambda returns a reference: an event without `data` needs an object
        // that outlives the call.
        static const Json none;
        const auto it = event.find("data");
        return it == event.end() ? none : *it;
    };
    // The pointer leads into the event itself, so it is used only within the handler. It is null
    // when the event names no sender, and the handlers then do nothing.
    auto senderOf = [data](const Json& event) { return table::get(data(event), "voiceRecord.guid"); };
    EventUtils::registeEventListener(this, VOICE_EVENT_START_RECORDING,
                                     [this](Json&) { recordingHint_->setRecording(); });
    EventUtils::registeEventListener(this, VOICE_EVENT_STOP_RECORDING, [this](Json&) { onStopRecording(); });
    EventUtils::registeEventListener(this, VOICE_EVENT_CANCEL_RECORDING,
                                     [this, data](Json& e) { onCancelRecording(data(e)); });
    EventUtils::registeEventListener(this, VOICE_EVENT_RECORDING, [](Json&) {});
    EventUtils::registeEventListener(this, VOICE_EVENT_PLAYING, [this, senderOf](Json& e) {
        if (const Json* guid = senderOf(e)) playSpeaker(*guid);
    });
    EventUtils::registeEventListener(this, VOICE_EVENT_PLAY_COMPLETE, [this, senderOf](Json& e) {
        if (const Json* guid = senderOf(e)) stopSpeaker(*guid);
    });
    EventUtils::registeEventListener(this, VOICE_EVENT_UPLOAD_COMPLETE,
                                     [this](Json&) { micButton_->setEnabled(true); });
    EventUtils::registeEventListener(this, VOICE_EVENT_INIT_SUCCESS, [this](Json&) {
        // A successful set-up alone is not enough: the button stays as it is while the engine is
        // busy.
        if (voiceEngine().isIdle()) micButton_->setEnabled(true);
    });
    EventUtils::registeEventListener(this, VOICE_EVENT_INIT_FAILED, [this](Json&) { micButton_->setEnabled(false); });
    EventUtils::registeEventListener(this, VOICE_EVENT_START_FAILED, [this](Json&) { micButton_->setEnabled(false); });
}
