/*
 * Turns each request into a JSON record with a numeric msgType and hands its text to the shell by
 * reflection; the shell's texts come back through onServiceCallback, are decoded and go to the
 * listeners. The request methods end in send and pushMessage, which logs the record in masked form
 * before it goes out. The constructor registers the callback name with the present native side and
 * with each later one, until the destructor takes the side listener away.
 */
#include "sdk/vudara/VudaraService.h"

#include <algorithm>
#include <stdexcept>

#include "core/Global.h"
#include "core/message/MessageLogMask.h"
#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"

// Every call makes a new identity: two listeners built from the same function are different, so
// the caller keeps the returned pointer to be able to remove it.
VudaraService::Listener VudaraService::makeListener(std::function<void(const Json& message)> fn) {
    return std::make_shared<const std::function<void(const Json&)>>(std::move(fn));
}

// The shell learns the callback from the side there is at the start and from every side the
// bridge gets later.
VudaraService::VudaraService(eng::Director& director) : bridge_(director.getService<NativeBridge>()) {
    registerWith(bridge_.nativeSide());
    sideListener_ = bridge_.addSideListener([](NativeSide& side) { registerWith(side); });
}

VudaraService::~VudaraService() {
    bridge_.removeSideListener(sideListener_);
}

void VudaraService::registerWith(NativeSide& side) {
    if (side.hasReflection()) tryCall([&] { side.reflect(REGISTER_NAME, CALLBACK_NAME); });
}

void VudaraService::getGameInfo() {
    send(MSG::ID_DCEGETGAMEINFO);
}

void VudaraService::setGameInfo(const Json& games) {
    send(MSG::ID_DCESETGAMEINFO, {{"games", games}});
}

void VudaraService::enterGame(const Json& gameId) {
    send(MSG::ID_DCEENTERGAME, {{"gameId", Record::asId(gameId)}});
}

void VudaraService::getInstallGame() {
    send(MSG::ID_DCEGETINSTALLGAME);
}

void VudaraService::enterEngine(const Json& game) {
    send(MSG::ID_DCEENTERENGINE, {{"game", game}});
}

void VudaraService::delGame(const Json& gameId) {
    send(MSG::ID_DCEDELGAME, {{"gameId", Record::asId(gameId)}});
}

void VudaraService::enterLobby() {
    send(MSG::ID_DCEENTERLOBBY);
}

void VudaraService::requestUpdate(const Json& gameId, const Json& dir, const std::string& localFile,
                                  const std::string& dstFile, const std::string& url, const std::string& packageFile,
                                  const Json& maskPath) {
    // Only gameId and dir are turned into text; maskPath goes out as the JSON value it came as.
    send(MSG::ID_DCEUPDATEGAME, {{"gameId", Record::asId(gameId)},
                                 {"dir", Record::asText(dir)},
                                 {"localFile", localFile},
                                 {"dstFile", dstFile},
                                 {"url", url},
                                 {"packageFile", packageFile},
                                 {"maskPath", maskPath}});
}

void VudaraService::resetUpdate(const Json& gameId) {
    send(MSG::ID_DCERESETGAMEUPDATE, {{"gameId", Record::asId(gameId)}});
}

void VudaraService::requestDownload(const Json& gameId) {
    send(MSG::ID_DCESTARTDOWNLOAD, {{"gameId", Record::asId(gameId)}});
}

void VudaraService::requestLoginInfo() {
    send(MSG::ID_DCEGETUSERLOGIN);
}

void VudaraService::requestDownloadFile(const Json& file) {
    send(MSG::ID_DCEDOWNLOAD, {{"file", file}});
}

void VudaraService::send(int msgType, Json fields) {
    // Set last, so it replaces a msgType the fields may already hold. With no fields the default
    // empty object gives, for enterLobby, {"msgType":1007}.
    fields["msgType"] = msgType;
    pushMessage(fields);
}

void VudaraService::pushMessage(const Json& record) {
    const std::string text = record.dump();
    NativeBridge::log("==>PUSH_VUDARA_SERVICE:" + MessageLogMask::line(record, "") + "\n<<==");
    NativeSide& side = NativeBridge::getInstance().nativeSide();
    // The log line above is written even where there is no reflection call and the record goes
    // nowhere.
    if (side.hasReflection()) side.reflect(PUSH_NAME, text);
}

void VudaraService::addCallBack(Listener listener) {
    // A null listener is left out here because onServiceCallback dereferences each entry.
    if (listener) listeners_.push_back(std::move(listener));
}

void VudaraService::removeCallback(const Listener& listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) listeners_.erase(it);
}

bool VudaraService::isListed(const Listener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

std::string VudaraService::formatJson(const std::string& text) {
    NativeSide& side = NativeBridge::getInstance().nativeSide();
    if (!side.hasReflection()) return text;
    return side.reflectText("VudaraService.formatJson", text).value_or(text);
}

void VudaraService::onServiceCallback(std::string_view text) {
    std::optional<Json> decoded = NativeBridge::decodeRecord(text, "shell message");
    if (!decoded) return;
    const Json& message = *decoded;
    // Credentials the shell hands over (a login record) are masked in the log.
    NativeBridge::log("==>VUDARA_SERVICE_CALLBACK:" + MessageLogMask::line(message, "") + "\n<<==");
    // A snapshot, so a listener may remove itself (or another) while the message goes round;
    // one removed before its turn is not called.
    const std::vector<Listener> snapshot = listeners_;
    // The snapshot also shares ownership, so a listener that removes itself stays alive until its
    // call returns. One added during the round waits for the next message. A listener standing
    // twice that removes itself once in its first turn still gets its second, since one occurrence
    // is left.
    for (const Listener& listener : snapshot) {
        if (isListed(listener)) tryCall(*listener, message);
    }
}
