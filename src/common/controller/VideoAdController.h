#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Preloads and plays rewarded videos through the channel SDK's video wrapper and tells each
// caller whether its video loaded ({loaded, channel}) or was watched to the end ({complete,
// channel, money}). Requests are told apart by a number handed to the SDK and back.
// One per director; main thread only.
class VideoAdController : public Service<VideoAdController> {
public:
    static constexpr const char* TAG = "VideoAdController";
    static constexpr const char* BAD_PARAMS_TEXT = "参数不正确，请检查";
    static constexpr const char* PLAY_FAILED_TEXT = "视频播放失败啦，请稍后重试";
    static constexpr const char* NO_PERMISSION_TEXT = "您未授权获取手机设备权限，无法观看广告";
    static constexpr int kPermissionSdkLevel = 23;

    using Callback = std::function<void(const Json& answer)>;

    explicit VideoAdController(eng::Director& director);
    VideoAdController(const VideoAdController&) = delete;
    VideoAdController& operator=(const VideoAdController&) = delete;

    // `funcType`: the ad purpose (null for none).
    void preloadVideoAd(const Json& funcType, Callback callback);
    void showVideoAd(const Json& funcType, Callback callback);
    // Every SDK answer comes here.
    void onAnswer(const Json& answer);
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Request {
        Json funcType;
        Callback callback;
        bool complete = false;
    };
    // The request's number, or nothing (logged) when a field is missing.
    std::optional<int> take(const Json& funcType, Callback callback);
    void startShow(const Json& funcType, Callback callback);

    eng::Director& director_;
    int counter_ = 1;
    std::map<std::string, Request> pending_;
};
