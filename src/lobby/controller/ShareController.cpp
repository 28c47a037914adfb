/*
 * Builds what a player shares and hands it to WeChat, QQ or Quillo. share has initShareByType fill
 * content_ with a text, a web record or a picture, and the sending waits in a callback because a
 * picture may first have to be captured. shareOn then notes the channel and kind and calls the
 * channel's method, which turns content_ into that channel's fields. Answers return through
 * onShareAnswer. WeChat and Quillo shares are reported as finished when handed over, QQ shares on
 * a success answer.
 */
#include "lobby/controller/ShareController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/config/ResConfig.h"
#include "common/controller/HostController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/JsonText.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UrlOpener.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/views/panel/share/SharePanel.h"
#include "lobby/views/panel/share/ShareRoomResultClipNode.h"
#include "match/views/panel/timer/TimerMatchRecordNode.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/quillo/QuilloUtils.h"
#include "sdk/rn/RNAppConfigs.h"
#include "sdk/sharesdk/ShareSDKUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

namespace S = LobbyEnums::ShareFuncType;

// Read once, as the edition gives it.
const std::string kGameIconUrl = RNAppConfigs::COMMON_GAME_ICON_URL;

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

std::string siteUrl(const std::string& path) {
    return std::string(LobbyResConfig::LOBBY_SHARE_SITE_URL) + path;
}

// Besides naming WeChat transactions, this goes into links as rand, so links made in different
// seconds differ.
std::string nowSeconds() {
    return std::to_string(TimeUtils::getServerTime());
}

// A code going into a link: anything but letters, digits and "-._~" is percent-encoded.
std::string urlPart(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned because isalnum is undefined for negative values, which the
    // bytes of Chinese text can be in a plain char. "a b" becomes "a%20b".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Accepts a room directly or wrapped as {"room": {...}}. The result refers into the argument, so
// the argument must outlive it.
const Json& roomOf(const Json& data) {
    if (data.is_object() && data.contains("room") && data["room"].is_object()) return data["room"];
    return data;
}

std::string userHead() {
    UserData* user = CurrentUser::get();
    return user ? user->getHead().value_or("") : "";
}

// Rank as the share text reads it: a player without one counts as first.
int shareRank(const Json& player) {
    return Record::integer(player, "rank", 1);
}

// Takes score if it is a number, otherwise totalWinScore, otherwise "0". A score given as text is
// passed over.
std::string scoreText(const Json& player) {
    for (const char* key : {"score", "totalWinScore"}) {
        const Json& value = Record::field(player, key);
        if (!value.is_number()) continue;
        // A whole score shows as its digits, also one written with a decimal point.
        const double score = Record::asNumber(value);
        // 12 and 12.0 both show as "12", while 12.5 keeps its fraction.
        return std::trunc(score) == score ? std::to_string(Record::asInt64(value)) : value.dump();
    }
    return "0";
}

std::string playerLines(const Json& players) {
    if (!players.is_array()) return "";
    // Sorts a copy, so the record's own order is left as it was.
    std::vector<Json> sorted(players.begin(), players.end());
    // The stable sort keeps players of equal rank in the record's order. Ranks 2, none and 1 come
    // out as none, 1 and 2, and the first two are both shown as champion.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Json& a, const Json& b) { return shareRank(a) < shareRank(b); });
    std::string text;
    for (const Json& p : sorted) {
        const int rank = shareRank(p);
        text += Record::text(p, "nickname") + "：" + scoreText(p) + "    " +
                (rank == 1 ? std::string("冠军") : "第" + std::to_string(rank) + "名") + "\n";
    }
    return text;
}

// The line appears when the proponent's id matches the guid of a listed player. Without a
// dismissal, or with an id that is not in the list, it is empty.
std::string dismissLine(const Json& record) {
    const std::string proponent = Record::id(Record::field(record, "dismiss"), "proponent");
    const Json& players = Record::field(record, "players");
    if (proponent.empty() || !players.is_array()) return "";
    for (const Json& p : players) {
        if (Record::id(p, "guid") == proponent) return "（本局由" + Record::text(p, "nickname") + "申请解散）\n";
    }
    return "";
}

// The `endTime` of a room's final `roomInfo` (a JSON text); 0 when it has none.
int64_t finalEndTime(const Json& record) {
    const Json& info = Record::field(Record::field(record, "finalInfo"), "roomInfo");
    // roomInfo is decoded when it is a text and taken as it is otherwise. Broken text is discarded
    // and counts as having no end time.
    const Json decoded = info.is_string() ? JsonText::parse(info.get<std::string>()) : info;
    return decoded.is_discarded() ? 0 : Record::int64(decoded, "endTime");
}

// The channels answer the share controller, which lives as long as the director.
NativeParams answerParams(Json fields) {
    // The callback holds no pointer to the controller and asks for the director first, so an
    // answer that arrives after the director is gone is ignored.
    return {std::move(fields), [](const Json& retValue, const Json&) {
                if (eng::Director::getInstance()) ShareController::getInstance().onShareAnswer(retValue);
            }};
}

void dispatchTask(const char* event, Json data = nullptr) {
    EventUtils::dispatchEvent(event, std::move(data));
}

}  // namespace

ShareController::ShareController(eng::Director& director) : Service(director) {}

// A capture still under way has its clip node on the scene layer, which would otherwise keep it
// after the controller is gone.
ShareController::~ShareController() {
    if (eng::Node* node = clipNode_.get()) node->removeFromParent();
}

void ShareController::note(const std::string& operation) {
    log("ShareController." + operation);
}

void ShareController::openSharePanel(const Json& shareFuncType, const Json& data) {
    note("openSharePanel");
    // A kind that is no whole number, null included, opens the panel as a room invitation.
    const int kind = shareFuncType.is_number_integer() ? shareFuncType.get<int>() : S::INVITE_JOIN_ROOM;
    QuilloUtils::init();
    SharePanel::open(kind, data);
}

std::string ShareController::getTitleImgByType(int shareFuncType) {
    if (shareFuncType == S::INVITE_JOIN_ROOM || shareFuncType == S::SHARE_FREE_WEB) return "邀 请";
    if (shareFuncType == S::SHARE_DOWNLOAD) return "分享下载";
    return "分 享";
}

// ---- content ----

std::string ShareController::getSharePicturePath() {
    // Android from SDK level 23 on uses the share folder on the SD card, level 22 and other
    // platforms the writable directory. The file name is the same in both places.
    if (NativeBridge::getInstance().isAndroid() && DeviceManager::getSDKVersionInt() >= 23)
        return DeviceManager::getSDCardDir() + "/" + ResConfig::COMMON_SD_DIR_SHARE +
               LobbyResConfig::LOBBY_SHARE_IMAGE_NAME;
    return eng::Director::getInstance()->getService<eng::FileUtils>().getWritablePath() +
           LobbyResConfig::LOBBY_SHARE_IMAGE_NAME;
}

// Reads two shapes of data: a full record with rounds and config, which answers everything itself,
// and a finished room, whose rounds and club come from the saved room and whose end time comes
// from finalInfo.
std::string ShareController::getRecordShareText(const Json& data) {
    const Json& record = roomOf(data);
    const RoomRecordData wrapped(record);
    std::string game = wrapped.getGame();
    Json club = Record::field(record, "clubInfo");
    // If there is neither a full record nor a saved room, the text shows 1/1 rounds.
    int played = 1;
    int total = 1;
    int64_t endTime = 0;
    if (record.is_object() && record.contains("rounds") && record.contains("config")) {
        const Json rounds = record["rounds"];
        // The rounds played are the length of the list: 5 entries in a room of 8 give 5/8.
        played = rounds.is_array() ? static_cast<int>(rounds.size()) : 0;
        total = wrapped.getTotalRound();
        endTime = wrapped.getEndTime();
    } else {
        // The room of a `room_finish` push counts its rounds from the finished room saved then.
        if (const std::optional<Json>& saved = LobbyRoomController::getInstance().getRoomBackUp()) {
            total = Record::integer(Record::field(*saved, "config"), "totalRound");
            played = Record::integer(*saved, "round");
            club = Record::field(*saved, "clubInfo");
            // The saved room's game fills in when the record names none.
            if (game.empty()) game = Record::text(Record::field(*saved, "config"), "game");
        }
        endTime = finalEndTime(record);
    }
    std::string text = "房间号：" + wrapped.getRoomCode() + "\n";
    if (club.is_object() && club.contains("clubName") && club.contains("clubId"))
        text += "竞技馆：" + Record::text(club, "clubName") + "(" + Record::id(club, "clubId") + ")\n";
    text += "游戏：" + LobbyEnums::GameAppName(game) + "\n";
    text += "局数：" + std::to_string(played) + "/" + std::to_string(total) + "\n";
    // An end time of 0 means unknown, and the current server time is printed instead.
    text += "结束时间：" + (endTime > 0 ? TimeUtils::getServerTimeFormat(endTime) : TimeUtils::getServerTimeFormat()) +
            "\n";
    text += dismissLine(record);
    return text + playerLines(Record::field(record, "players"));
}

Json ShareController::getReplayWebRecord(const Json& data) {
    const RoomRecordData record(Record::field(data, "record"));
    const Json& replayId = Record::field(data, "replayId");
    const std::string code = Record::asId(replayId);
    Json web = {{"title", "牌局回放：" + LobbyEnums::GameAppName(record.getGame())}};
    const std::string head = userHead();
    // The head picture goes under the field that fits where it lies: a net address as thumbUrl,
    // anything else as a local path.
    web[ResManager::isNetRes(head) ? "thumbUrl" : "thumbFilepath"] = head;
    std::string description = "点击观看 ";
    // The end time is added when the record contains the replayed round. The replay code follows
    // either way.
    if (const RoomRoundData* round = record.getRoundById(replayId)) description += round->getEndTime() + " 牌局，";
    web["description"] = description + "回放码：" + code;
    // The code is percent-encoded, so that a character such as & cannot end the parameter early.
    web["url"] =
        siteUrl(std::string(DOWNLOAD_PAGE_PATH) + "?type=replay&replayId=" + urlPart(code) + "&rand=" + nowSeconds());
    return web;
}

Json ShareController::getDownloadWebRecord() {
    UserData* user = CurrentUser::get();
    return {{"title", LobbyEnums::ShareAppName},
            {"url", siteUrl(std::string(DOWNLOAD_PAGE_PATH) + "?rand=" + nowSeconds())},
            {"thumbUrl", kGameIconUrl},
            {"description", (user ? user->getName() : std::string()) + "邀请您一起来玩跑胡子吧"}};
}

// Fills content_ for one kind of share, then calls ready. Texts and web records call it before
// this method returns. Pictures leave through preparePicture, which may call it later, or not at
// all if the capture fails.
void ShareController::initShareByType(int shareFuncType, const Json& data, Ready ready) {
    // Starting afresh matters because shareQuillo looks at content_.web whatever the content type
    // is. A web record left from an earlier share would replace the new text.
    content_ = Content{};
    switch (shareFuncType) {
        case S::INVITE_JOIN_ROOM:
            content_.text = LobbyRoomController::getInstance().getRoomShareText();
            break;
        case S::SHARE_RECORD_TEXT:
            // Without data the text stays empty and the share still goes on.
            if (!data.is_null()) content_.text = getRecordShareText(data);
            break;
        case S::SHARE_RECORD_IMG:
        case S::SHARE_GOLDRATE:
        case S::SHARE_Timer:
            preparePicture(data, shareFuncType == S::SHARE_Timer, ready);
            return;
        case S::SHARE_REPLAY:
            content_.type = SHARE_CONTENT_WEB;
            content_.web = getReplayWebRecord(data);
            break;
        case S::SHARE_FREE_WEB:
            content_.type = SHARE_CONTENT_WEB;
            content_.web = data;
            break;
        case S::SHARE_DOWNLOAD:
            content_.type = SHARE_CONTENT_WEB;
            content_.web = getDownloadWebRecord();
            break;
        // An unknown kind goes on with the fresh, unfilled content.
        default:
            break;
    }
    if (ready) ready();
}

// Without data the caller has captured the screen into the share picture already.
void ShareController::preparePicture(const Json& data, bool timer, const Ready& ready) {
    content_.type = SHARE_CONTENT_IMG;
    // ready is copied into the callback, since the capture may end after this method has returned.
    // A failed capture stops the share at this point without a message.
    auto done = [this, ready](bool ok) {
        if (!ok) return;
        content_.picture = getSharePicturePath();
        if (ready) ready();
    };
    if (data.is_null()) {
        done(true);
    } else if (timer) {
        shareTimerRecordClip(data, done);
    } else {
        // The record is held by a shared pointer, so the clip node can keep it for as long as it
        // needs to draw.
        shareClip(std::make_shared<const RoomRecordData>(data), done);
    }
}

void ShareController::shareClip(std::shared_ptr<const RoomRecordData> record, Captured callback) {
    captureClip(std::make_unique<ShareRoomResultClipNode>(std::move(record)), std::move(callback));
}

void ShareController::shareTimerRecordClip(const Json& data, Captured callback) {
    // Works on a copy, so the isshare mark does not get into the caller's data.
    Json input = Record::object(data, "resultData");
    input["isshare"] = true;
    captureClip(std::make_unique<TimerMatchRecordNode>(input, Record::object(data, "matchRoomData")),
                std::move(callback));
}

// Puts the node on the scene layer, has it drawn into the share picture and removes it again. The
// callback hears true or false, and false at once when there is no scene layer.
void ShareController::captureClip(std::unique_ptr<eng::Node> clip, Captured callback) {
    eng::Node* layer = SceneManager::getInstance().getSceneLayer();
    if (!layer) {
        if (callback) callback(false);
        return;
    }
    // One clip is held at a time, so the node of an earlier capture is removed before the new one
    // goes in.
    if (eng::Node* old = clipNode_.get()) old->removeFromParent();
    // Off screen: the capture draws it at the centre of its own picture.
    eng::Node& node = layer->addChild(std::move(clip));
    node.setPosition({-100000.f, -100000.f});
    clipNode_ = node.getRef();
    DisplayUtils::clipNodeToImage(&node, LobbyResConfig::LOBBY_SHARE_IMAGE_NAME, [this, callback](bool ok) {
        // The node is looked up through its reference, because it may have left the layer while
        // the capture ran.
        if (eng::Node* captured = clipNode_.get()) captured->removeFromParent();
        // Cleared before the callback, which may itself start another capture.
        clipNode_ = {};
        if (callback) callback(ok);
    });
}

// ---- channels ----

void ShareController::share(int channel, int shareFuncType, const Json& data) {
    note("share");
    // Channel and kind travel by value, because the sending may happen after this call has
    // returned.
    initShareByType(shareFuncType, data, [this, channel, shareFuncType] { shareOn(channel, shareFuncType); });
}

void ShareController::shareOn(int channel, int shareFuncType) {
    UserData* user = CurrentUser::get();
    // Checked when the content is ready, so a player who logged out during a capture shares
    // nothing.
    if (!user) {
        log("ShareController: no player is logged in; nothing is shared");
        return;
    }
    // Set before the channel methods run, as reportFinish reads both values and the answer handler
    // reads the channel.
    lastChannel_ = channel;
    lastKind_ = shareFuncType;
    const Json common = {{"uid", user->getUserId()}};
    // A channel number that matches none of the three sends nothing.
    if (channel == SHARE_WECHAT) shareWechat(common);
    if (channel == SHARE_QQ) shareQQ(common);
    if (channel == SHARE_QUILLO) shareQuillo(common);
}

void ShareController::reportFinish() const {
    reportFinish(lastChannel_, lastKind_);
}

// Takes both values as parameters for the WeChat picture, whose hand-over waits for a download
// during which lastChannel_ and lastKind_ may change.
void ShareController::reportFinish(int channel, int shareFuncType) const {
    dispatchTask(LobbyEventConfig::TASK_FINISH_SHARE, {{"sharePlatType", channel}, {"shareFuncType", shareFuncType}});
}

void ShareController::shareWechat(const Json&) {
    // WeChat gets its own common fields in place of the player's id that the other channels are
    // passed.
    const Json common = {{"transaction", nowSeconds()}, {"scene", WeixinUtils::Scene::WXSceneSession}};
    if (content_.type == SHARE_CONTENT_IMG) {
        shareWechatPicture(common);
        return;
    }
    Json fields = common;
    if (content_.type == SHARE_CONTENT_WEB) {
        fields.update(content_.web.is_object() ? content_.web : Json::object());
        // Applied a second time, so a web record that carries its own transaction or scene cannot
        // override the values set here.
        fields.update(common);
        reportFinish();
        WeixinUtils::shareWeb(answerParams(fields));
        return;
    }
    fields["text"] = content_.text;
    reportFinish();
    WeixinUtils::shareText(answerParams(fields));
}

void ShareController::shareWechatPicture(const Json& common) {
    auto& files = eng::Director::getInstance()->getService<eng::FileUtils>();
    // A missing picture ends the share with a toast before anything is reported as finished.
    if (content_.picture.empty() || !files.isFileExist(content_.picture)) {
        DisplayUtils::showToast(WECHAT_NO_PICTURE_TEXT);
        return;
    }
    const std::string head = userHead();
    // A head picture that is no net address is not used as the thumbnail. The site's default
    // picture takes its place.
    const std::string thumb = ResManager::isNetRes(head) ? head : siteUrl(DEFAULT_THUMB_PATH);
    // Channel, kind and picture path are copied before the download, since another share may
    // replace them while it runs.
    const int channel = lastChannel_;
    const int kind = lastKind_;
    const std::string picture = content_.picture;
    // A thumbnail that cannot be fetched calls nothing: the share does not start.
    ResManager::getInstance().getNetRes(thumb, [this, common, channel, kind, picture](const std::string& file) {
        // The fetched thumbnail must exist on disk. If it does not, the share is neither reported
        // nor started.
        if (!eng::Director::getInstance()->getService<eng::FileUtils>().isFileExist(file)) return;
        Json fields = common;
        fields.update({{"checkSignature", false}, {"quality", 50}, {"filepath", picture}, {"thumbFilepath", file}});
        reportFinish(channel, kind);
        WeixinUtils::shareImage(answerParams(fields));
    });
}

// Fills one record for ShareSDK. The two address fields swap roles by platform: on Android
// titleUrl holds the page and url the picture, elsewhere it is the other way round. This applies
// to web and text shares alike.
void ShareController::shareQQ(const Json&) {
    const bool android = NativeBridge::getInstance().isAndroid();
    const std::string download = siteUrl(DOWNLOAD_PAGE_PATH);
    Json fields = {{"platformType", ShareSDKUtils::PlatformType::SSDKPlatformSubTypeQQFriend},
                   {"flags", {LobbyEnums::ShareAppName}}};
    if (content_.type == SHARE_CONTENT_IMG) {
        fields.update({{"type", ShareSDKUtils::ContentType::Image}, {"filepath", content_.picture}});
    } else if (content_.type == SHARE_CONTENT_WEB) {
        const Json& web = content_.web;
        std::string thumb = Record::text(web, "thumbUrl");
        // A replay with a local head picture has no thumbUrl, so the game icon stands in.
        if (thumb.empty()) thumb = kGameIconUrl;
        const std::string url = Record::text(web, "url");
        fields.update({{"type", ShareSDKUtils::webpageType()},
                       {"text", Record::text(web, "description")},
                       {"title", Record::text(web, "title")},
                       {"url", android ? thumb : url},
                       {"titleUrl", android ? url : thumb}});
    } else {
        fields.update({{"type", ShareSDKUtils::ContentType::Text},
                       {"text", content_.text},
                       {"title", LobbyEnums::ShareAppName},
                       {"url", android ? kGameIconUrl : download},
                       {"titleUrl", android ? download : kGameIconUrl}});
    }
    // Counted on the success answer only.
    ShareSDKUtils::share(answerParams(fields));
}

void ShareController::shareQuillo(const Json& common) {
    // The chat app's wrapper reads the player from `guid`; the content carries it as `uid` too.
    Json fields = common;
    // The id is copied, not renamed, so the record keeps uid beside guid.
    fields["guid"] = common["uid"];
    // Pictures return early, because the fields below describe a web page.
    if (content_.type == SHARE_CONTENT_IMG) {
        fields["imageUrl"] = content_.picture;
        reportFinish();
        QuilloUtils::shareImage(answerParams(fields));
        return;
    }
    // Plain text is sent as a web page too: the text becomes the description and the link leads to
    // the app's download address.
    fields.update({{"title", LobbyEnums::ShareAppName},
                   {"webpageUrl", HostController::getInstance().getAppDownloadUrl()},
                   {"description", content_.text}});
    // A web record replaces title, address and description together, so none of the text share's
    // defaults is mixed in.
    if (content_.web.is_object()) {
        fields.update({{"title", Record::text(content_.web, "title")},
                       {"webpageUrl", Record::text(content_.web, "url")},
                       {"description", Record::text(content_.web, "description")}});
    }
    reportFinish();
    QuilloUtils::shareWebUrl(answerParams(fields));
}

// ---- outcome ----

bool ShareController::openAnswerUrl(const std::string& url) {
    if (url.empty()) return false;
    if (!eng::UrlOpener::isAllowedUrl(url)) {
        // Only the scheme: the rest of an address may carry codes.
        log("ShareController: refused to open a share answer's address (scheme \"" +
            url.substr(0, std::min<std::size_t>(url.find(':'), 16)) + "\"): only http and https are opened");
        return false;
    }
    return DisplayUtils::openNormalWebview(url);
}

// Handles the answers of all channels. Any error sends the failure event, and a missing QQ or
// Quillo also offers a button that opens the answer's address.
void ShareController::onShareAnswer(const Json& answer) {
    printLog("share CallBack", "%s", answer.dump().c_str());
    if (answer.is_object() && answer.contains("error")) {
        dispatchTask(LobbyEventConfig::TASK_SHARE_FAILURE);
        const std::string error = Record::text(answer, "error");
        const std::string url = Record::text(answer, "url");
        // The address is copied into the callback, because the button is pressed after this answer
        // has gone.
        auto open = [url] { openAnswerUrl(url); };
        if (error == ShareSDKUtils::QQ_NOT_INSTALLED) DisplayUtils::openAlert(QQ_MISSING_TEXT, QQ_MISSING_BUTTON, open);
        if (error == QuilloUtils::NOT_INSTALLED)
            DisplayUtils::openAlert(QUILLO_MISSING_TEXT, QUILLO_MISSING_BUTTON, open);
        return;
    }
    // WeChat and Quillo shares were counted when they were handed over.
    if (Record::text(answer, "result") == "success" && lastChannel_ == SHARE_QQ) reportFinish();
}
