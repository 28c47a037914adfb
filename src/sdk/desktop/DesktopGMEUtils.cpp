/*
 * Records voice samples into a WAVE file, trades such files with an HTTP store and plays them,
 * with Poll as the motor. Each Poll first takes in new samples and counts down the playing
 * message, then hands the finished events to the handler. Events gather as JSON text in one shared
 * list, which the HTTP callbacks fill as well. Calls have an order: Init sets the user code,
 * ApplyPTTAuthbuffer needs that code, and recording, upload and download need the applied buffer.
 */
#include "sdk/desktop/DesktopGMEUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/net/NetHttp.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Md5.h"
#include "platform/PlatformManager.h"
#include "sdk/desktop/SdlCaptureSource.h"
#include "sdk/desktop/VoiceWavFile.h"

namespace {

constexpr long kTransferTimeoutMs = 30000;

// "scheme://host[:port]" of an address; the empty text when it has none.
std::string originOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const auto end = url.find_first_of("/?#", scheme + 3);
    return url.substr(0, end);
}

// The level of a stretch of samples: their root mean square, 0 to 100.
int levelOf(const std::int16_t* samples, std::size_t n) {
    if (n == 0) return 0;
    // A double, since one square can reach 2^30 and an int sum would overflow after two loud
    // samples. A steady 16384 comes out as 50, a steady -32768 as 100.
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<int>(std::lround(std::sqrt(sum / static_cast<double>(n)) * 100.0 / 32768.0));
}

}  // namespace

// Finished events in the order they were queued, each with its record already written as JSON. The
// list is an object apart from the engine so that an HTTP callback can hold it weakly without
// holding the engine.
struct DesktopGMEUtils::Shared {
    std::vector<std::pair<int, std::string>> pending;
};

DesktopGMEUtils::DesktopGMEUtils(eng::Director& director) : director_(director), shared_(std::make_shared<Shared>()) {}

// Stops the sound directly instead of through finishPlay: no Poll will follow, so a queued
// completion would reach nobody.
DesktopGMEUtils::~DesktopGMEUtils() {
    if (playing_ && playing_->audioId >= 0) director_.getService<eng::AudioEngine>().stop(playing_->audioId);
}

void DesktopGMEUtils::setSampleSource(std::unique_ptr<VoiceSampleSource> source) {
    testSource_ = std::move(source);
}

// A set test source wins; the capture device is built on first need and then kept.
VoiceSampleSource& DesktopGMEUtils::source() {
    if (testSource_) return *testSource_;
    if (!device_) device_ = std::make_unique<SdlCaptureSource>();
    return *device_;
}

// Can come back empty, when no store is set and the configuration address has no scheme. Upload
// and download then refuse with RESULT_NOT_READY.
std::string DesktopGMEUtils::storeBase() const {
    if (!storeUrl_.empty()) return storeUrl_;
    return originOf(PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL);
}

void DesktopGMEUtils::queue(int eventType, Json record) {
    shared_->pending.emplace_back(eventType, record.dump());
}

int DesktopGMEUtils::Init(const std::string&, const std::string& userCode) {
    userCode_ = userCode;
    // A buffer belongs to the user it was applied for, so after Init it has to be applied again.
    appliedBuffer_.clear();
    return 0;
}

int DesktopGMEUtils::Uninit() {
    CancelRecording();
    // If a message was playing, this still queues its completion, which the next Poll delivers.
    // The cancelled recording above queues nothing.
    StopPlayFile();
    userCode_.clear();
    appliedBuffer_.clear();
    return 0;
}

// Capture and playback advance before the list is emptied, so a message that ends in this frame is
// reported by this same call.
void DesktopGMEUtils::Poll(float dt) {
    capture(dt);
    advancePlay(dt);
    // Completions queued by a handler wait for the next poll.
    std::vector<std::pair<int, std::string>> due;
    // Looping over the shared list itself would break as soon as a handler started something that
    // queues an event, because growing the vector invalidates the loop's iterators.
    due.swap(shared_->pending);
    for (const auto& [type, json] : due) {
        // Without a handler the due events are dropped, not kept for a later one.
        if (handler_) tryCall(handler_, type, json);
    }
}

int DesktopGMEUtils::GenAuthBuffer(const std::string& appId, const std::optional<std::string>& roomId,
                                   const std::string& userCode, const std::string& secretKey, AuthCallback callback) {
    if (appId.empty() || userCode.empty() || secretKey.empty()) return RESULT_NOT_READY;
    // The line breaks keep neighbouring fields apart, so "ab" with "c" differs from "a" with "bc".
    // No room and an empty room name give the same buffer.
    const std::string buffer = eng::Md5::hex(appId + "\n" + roomId.value_or("") + "\n" + userCode + "\n" + secretKey);
    // Runs before the method returns; on the refusal above it isn't called at all.
    if (callback) callback(buffer);
    return 0;
}

int DesktopGMEUtils::ApplyPTTAuthbuffer(const std::string& buffer, std::size_t length) {
    if (buffer.empty() || length != buffer.size() || userCode_.empty()) return RESULT_NOT_READY;
    appliedBuffer_ = buffer;
    return 0;
}

// A refused value leaves the earlier limit in force. A new one counts for a running recording too,
// as capture works out its limit on every Poll.
int DesktopGMEUtils::SetMaxMessageLength(int ms) {
    if (ms <= 0) return RESULT_NOT_READY;
    maxLengthMs_ = ms;
    return 0;
}

int DesktopGMEUtils::StartRecording(const std::string& filePath) {
    // Comes before the checks, so even a refused start ends the recording that was running.
    CancelRecording();
    if (appliedBuffer_.empty()) return RESULT_NOT_READY;
    if (!source().start()) return RESULT_RECORD_FAILED;
    // Made only once the source has started, because capture reads from the source whenever this
    // object exists.
    recording_ = std::make_unique<Recording>();
    recording_->path = filePath;
    return 0;
}

void DesktopGMEUtils::capture(float dt) {
    if (!recording_) return;
    const std::size_t limit = static_cast<std::size_t>(maxLengthMs_) * VoiceSampleSource::kSampleRate / 1000;
    auto& samples = recording_->samples;
    // A generated source gives the frame's share, a device what it has captured meanwhile.
    // Past the maximum length nothing more is kept.
    const std::size_t ask = testSource_ ? static_cast<std::size_t>(std::lround(dt * VoiceSampleSource::kSampleRate))
                                        : static_cast<std::size_t>(VoiceSampleSource::kSampleRate);
    // The inner min keeps the unsigned subtraction from wrapping when the limit was lowered below
    // what is already held. With a limit of 1000, 900 samples held and 300 asked for, 100 are
    // wanted; with 1200 held, none.
    const std::size_t wanted = std::min(ask, limit - std::min(limit, samples.size()));
    if (wanted == 0) return;
    const std::size_t at = samples.size();
    // The vector grows first so that the source can write straight into it, and is then cut back
    // to what really arrived.
    samples.resize(at + wanted);
    const std::size_t got = source().read(samples.data() + at, wanted);
    samples.resize(at + got);
    // Measured over this Poll's samples alone; a read that brings nothing sets the level to 0.
    micLevel_ = levelOf(samples.data() + at, got);
}

// Only a call with no recording fails by its return value. Otherwise it returns 0 and the event
// carries the outcome, which is a failure, with no file written, when no sample was captured.
int DesktopGMEUtils::StopRecording() {
    if (!recording_) return RESULT_RECORD_FAILED;
    std::unique_ptr<Recording> done = std::move(recording_);
    source().stop();
    micLevel_ = 0;
    const auto& files = director_.getService<eng::FileUtils>();
    const bool written =
        !done->samples.empty() &&
        files.writeDataToFile(VoiceWavFile::encode(done->samples, VoiceSampleSource::kSampleRate), done->path);
    queue(ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE,
          {{"result", written ? 0 : RESULT_RECORD_FAILED}, {"file_path", done->path}});
    return 0;
}

// Throws the samples away without a file or an event. Harmless when nothing is recording, which
// StartRecording and Uninit rely on.
int DesktopGMEUtils::CancelRecording() {
    if (!recording_) return 0;
    recording_.reset();
    source().stop();
    micLevel_ = 0;
    return 0;
}

// Refusals and an unreadable file are told by the return value alone, with no event. Once the
// request is sent the result is 0 and the event tells the rest.
int DesktopGMEUtils::UploadRecordedFile(const std::string& filePath) {
    const std::string base = storeBase();
    if (appliedBuffer_.empty() || base.empty()) return RESULT_NOT_READY;
    auto bytes = director_.getService<eng::FileUtils>().getStringFromFile(filePath);
    if (!bytes) return RESULT_UPLOAD_FAILED;
    eng::HttpRequest request;
    request.method = "POST";
    request.url = base + "/voice/upload";
    request.headers = {{"Content-Type", "application/octet-stream"}};
    request.body = std::move(*bytes);
    request.timeoutMs = kTransferTimeoutMs;
    std::weak_ptr<Shared> weak = shared_;
    director_.getService<eng::HttpClient>().send(std::move(request), [weak, filePath](const eng::HttpResponse& res) {
        auto shared = weak.lock();
        if (!shared) return;
        Json answer = res.succeeded() ? JsonText::parse(res.body) : Json();
        // A request can succeed and still count as a failed upload: without a non-empty text
        // `file_id` the message could never be fetched again. A failed request leaves `answer`
        // null, which is_object turns down.
        const bool ok = answer.is_object() && answer.contains("file_id") && answer["file_id"].is_string() &&
                        !answer["file_id"].get<std::string>().empty();
        Json record = {{"result", ok ? 0 : RESULT_UPLOAD_FAILED}, {"file_path", filePath}};
        if (ok) record["file_id"] = answer["file_id"];
        shared->pending.emplace_back(ITMG_MAIN_EVNET_TYPE_PTT_UPLOAD_COMPLETE, record.dump());
    });
    return 0;
}

int DesktopGMEUtils::DownloadRecordedFile(const std::string& fileId, const std::string& filePath) {
    const std::string base = storeBase();
    if (appliedBuffer_.empty() || base.empty() || fileId.empty()) {
        // Unlike an upload, a refused download also queues a failure event, so the handler hears
        // of it as well as the caller.
        queue(ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE,
              {{"result", RESULT_DOWNLOAD_FAILED}, {"file_id", fileId}, {"file_path", filePath}});
        return RESULT_NOT_READY;
    }
    const auto& files = director_.getService<eng::FileUtils>();
    eng::HttpRequest request;
    request.url = base + "/voice/file/" + NetHttp::urlEncode(fileId);
    request.downloadPath = files.writablePathFor(filePath);
    request.timeoutMs = kTransferTimeoutMs;
    // Keeps the path up to and including its last slash: "/a/b/c.wav" gives "/a/b/".
    files.createDirectory(request.downloadPath.substr(0, request.downloadPath.find_last_of('/') + 1));
    std::weak_ptr<Shared> weak = shared_;
    director_.getService<eng::HttpClient>().send(
        std::move(request), [weak, fileId, filePath](const eng::HttpResponse& res) {
            auto shared = weak.lock();
            if (!shared) return;
            const Json record = {
                {"result", res.succeeded() ? 0 : RESULT_DOWNLOAD_FAILED}, {"file_id", fileId}, {"file_path", filePath}};
            shared->pending.emplace_back(ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE, record.dump());
        });
    return 0;
}

int DesktopGMEUtils::PlayRecordedFile(const std::string& filePath) {
    // Ends the message before, so its completion is queued ahead of anything this call queues.
    StopPlayFile();
    const int length = GetVoiceFileDuration(filePath);
    const std::string full = director_.getService<eng::FileUtils>().fullPathForFilename(filePath);
    // A file with no readable length never reaches the audio engine, since its end could not be
    // timed.
    const int id = length > 0 && !full.empty() ? director_.getService<eng::AudioEngine>().play2d(full) : -1;
    if (id < 0) {
        queue(ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE, {{"result", RESULT_PLAY_FAILED}, {"file_path", filePath}});
        return RESULT_PLAY_FAILED;
    }
    // Milliseconds become the seconds that Poll counts in: 2500 gives 2.5, which steps of 0.5 use
    // up on the fifth Poll.
    playing_ = std::make_unique<Playing>(Playing{filePath, id, length / 1000.0});
    return 0;
}

void DesktopGMEUtils::advancePlay(float dt) {
    if (!playing_) return;
    playing_->remaining -= dt;
    if (playing_->remaining <= 0) finishPlay(0);
}

// Needs a playing message; both callers check for one. Taking it out of `playing_` first makes the
// speaker state read 0 from here on, while `done` keeps the id and path for the steps below.
void DesktopGMEUtils::finishPlay(int result) {
    std::unique_ptr<Playing> done = std::move(playing_);
    auto& audio = director_.getService<eng::AudioEngine>();
    audio.stop(done->audioId);
    // A message plays once; the own recording is rewritten under the same name.
    (void)audio.uncache(director_.getService<eng::FileUtils>().fullPathForFilename(done->path));
    queue(ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE, {{"result", result}, {"file_path", done->path}});
}

// A message stopped early reports result 0, the same as one played to its end.
int DesktopGMEUtils::StopPlayFile() {
    if (playing_) finishPlay(0);
    return 0;
}

int64_t DesktopGMEUtils::GetFileSize(const std::string& filePath) {
    // A negative answer from the file service becomes 0.
    return std::max<int64_t>(0, director_.getService<eng::FileUtils>().getFileSize(filePath));
}

// 0 stands both for a file that can't be read and for one whose length can't be told;
// PlayRecordedFile treats either as a failure.
int DesktopGMEUtils::GetVoiceFileDuration(const std::string& filePath) {
    auto bytes = director_.getService<eng::FileUtils>().getStringFromFile(filePath);
    if (!bytes) return 0;
    return VoiceWavFile::durationMs(*bytes).value_or(0);
}

void DesktopGMEUtils::GetMicList(ListCallback callback) {
    if (callback) callback(Json::array({"default"}));
}

void DesktopGMEUtils::GetSpeakerList(ListCallback callback) {
    if (callback) callback(Json::array({"default"}));
}
