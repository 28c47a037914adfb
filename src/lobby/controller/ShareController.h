#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
class Node;
}  // namespace eng
class RoomRecordData;

// Every share of the client: the share panel opened for a kind of content, its title, the
// content of each kind (a text, a picture file or a web link), its hand-over to WeChat, QQ or
// Quillo, and the report of the outcome to the daily tasks. Each share is counted once: at the
// hand-over for WeChat and Quillo (an error answer takes it back), on the success answer for QQ.
// One per director (getInstance), main thread only.
class ShareController : public Service<ShareController> {
public:
    static constexpr int SHARE_WECHAT = 1;
    static constexpr int SHARE_QQ = 2;
    static constexpr int SHARE_QUILLO = 3;
    static constexpr int SHARE_CONTENT_TEXT = 1;
    static constexpr int SHARE_CONTENT_IMG = 2;
    static constexpr int SHARE_CONTENT_WEB = 3;
    static constexpr const char* SHARE_PANEL = "lobby.views.panel.share.SharePanel";
    static constexpr const char* WECHAT_NO_PICTURE_TEXT = "截图失败，无法分享至微信";
    static constexpr const char* QQ_MISSING_TEXT = "请安装手机QQ客户端";
    static constexpr const char* QQ_MISSING_BUTTON = "确 定";
    static constexpr const char* QUILLO_MISSING_TEXT = "请安装Quillo客户端";
    static constexpr const char* QUILLO_MISSING_BUTTON = "前往下载";
    static constexpr const char* DEFAULT_THUMB_PATH = "/head/head_default.png";
    static constexpr const char* DOWNLOAD_PAGE_PATH = "/install/download.html";

    // What a share carries once it is ready.
    struct Content {
        int type = SHARE_CONTENT_TEXT;
        std::string text;
        Json web;  // {title, url, thumbUrl or thumbFilepath, description}, or null
        std::string picture;
    };
    using Ready = std::function<void()>;
    using Captured = std::function<void(bool ok)>;

    explicit ShareController(eng::Director& director);
    ~ShareController();
    ShareController(const ShareController&) = delete;
    ShareController& operator=(const ShareController&) = delete;

    // A kind that is not a whole number opens the panel for the default kind 1.
    void openSharePanel(const Json& shareFuncType, const Json& data);
    static std::string getTitleImgByType(int shareFuncType);
    // Prepares the content of the kind and, once it is ready, hands it to the channel.
    void share(int channel, int shareFuncType, const Json& data);
    void initShareByType(int shareFuncType, const Json& data, Ready ready);
    // Draws the finished room's picture off screen into the share picture.
    void shareClip(std::shared_ptr<const RoomRecordData> record, Captured callback);
    // The final record of a timed match drawn off screen into the share picture.
    void shareTimerRecordClip(const Json& data, Captured callback);
    // Adds the clip off screen, draws it into the share picture and removes it again.
    void captureClip(std::unique_ptr<eng::Node> clip, Captured callback);
    // The channels' answer {error, result, url}.
    void onShareAnswer(const Json& answer);

    // The text of a finished room: a record of the room list or a club, or the room of a
    // `room_finish` push (bare or as {room}).
    static std::string getRecordShareText(const Json& data);
    // The link to the replay page of {record, replayId}.
    static Json getReplayWebRecord(const Json& data);
    static Json getDownloadWebRecord();
    // Where the share picture is written.
    static std::string getSharePicturePath();
    // Opens an address of a share answer in the system browser: only an absolute http or https
    // address; anything else is logged and dropped. False when nothing was opened.
    static bool openAnswerUrl(const std::string& url);

    const Content& content() const { return content_; }

private:
    void note(const std::string& operation);
    void preparePicture(const Json& data, bool timer, const Ready& ready);
    void shareOn(int channel, int shareFuncType);
    void shareWechat(const Json& common);
    void shareWechatPicture(const Json& common);
    void shareQQ(const Json& common);
    void shareQuillo(const Json& common);
    void reportFinish() const;
    void reportFinish(int channel, int shareFuncType) const;

    Content content_;
    int lastChannel_ = 0;
    int lastKind_ = 0;
    // The picture node being captured, kept until its capture has reported.
    eng::NodeRef clipNode_;
};
