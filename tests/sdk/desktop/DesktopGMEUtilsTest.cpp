#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "sdk/desktop/DesktopGMEUtils.h"
#include "sdk/desktop/VoiceWavFile.h"
#include "support/PeerHttpFixture.h"
#include "support/platform/ToneSampleSource.h"

namespace {

constexpr float kDt = 1.f / 60.f;

struct Completion {
    int type = 0;
    Json event;
};

// The desktop engine on the peer's voice store, polled once a frame of virtual time.
class DesktopGMEUtilsTest : public peer_test::PeerHttpFixture {
protected:
    DesktopGMEUtilsTest() {
        eng::test::HeadlessDirector::useWritableDir(director(), scratch.string());
        auto tone = std::make_unique<ToneSampleSource>();
        engine.setSampleSource(std::move(tone));
        engine.setStoreUrl(http.baseUrl());
        engine.setHandler([this](int type, const std::string& json) { done.push_back({type, Json::parse(json)}); });
    }

    eng::FileUtils& files() { return director().getService<eng::FileUtils>(); }

    void authorise() {
        ASSERT_EQ(engine.Init("app", "7"), 0);
        std::string buffer;
        ASSERT_EQ(engine.GenAuthBuffer("app", std::nullopt, "7", "key", [&](const std::string& b) { buffer = b; }), 0);
        ASSERT_EQ(engine.ApplyPTTAuthbuffer(buffer, buffer.size()), 0);
    }
    void poll(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kDt) {
            headless.advance(kDt, kDt);
            engine.Poll(kDt);
        }
    }
    // Polls until a completion of that type arrives; the completion, or an empty one.
    Completion waitFor(int type) {
        const std::size_t seen = done.size();
        Completion found;
        pumpUntil([&] {
            engine.Poll(kDt);
            for (std::size_t i = seen; i < done.size(); ++i) {
                if (done[i].type == type) {
                    found = done[i];
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    std::string recordSeconds(double seconds) {
        const std::string path = scratch.string() + "/voice/recording.rd";
        EXPECT_EQ(engine.StartRecording(path), 0);
        poll(seconds);
        EXPECT_EQ(engine.StopRecording(), 0);
        const Completion c = waitFor(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE);
        EXPECT_EQ(c.event.value("result", -1), 0);
        return path;
    }

    DesktopGMEUtils engine{director()};
    std::vector<Completion> done;
};

TEST_F(DesktopGMEUtilsTest, RecordsUploadsDownloadsAndPlaysOnTheEngineClock) {
    authorise();
    const std::string recorded = recordSeconds(1.5);
    EXPECT_NEAR(engine.GetVoiceFileDuration(recorded), 1500, 20);
    EXPECT_GT(engine.GetFileSize(recorded), 1500 * 32);

    ASSERT_EQ(engine.UploadRecordedFile(recorded), 0);
    const Completion up = waitFor(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_UPLOAD_COMPLETE);
    ASSERT_EQ(up.event.value("result", -1), 0);
    const std::string fileId = up.event.value("file_id", "");
    ASSERT_FALSE(fileId.empty());
    EXPECT_EQ(http.voiceStore().size(), 1u);

    const std::string fetched = scratch.string() + "/voice/other.rd";
    ASSERT_EQ(engine.DownloadRecordedFile(fileId, fetched), 0);
    const Completion down = waitFor(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE);
    EXPECT_EQ(down.event.value("result", -1), 0);
    EXPECT_EQ(down.event.value("file_id", ""), fileId);
    EXPECT_EQ(down.event.value("file_path", ""), fetched);
    EXPECT_EQ(*files().getStringFromFile(fetched), *files().getStringFromFile(recorded));

    // Playing ends after the file's length of virtual time, not before.
    ASSERT_EQ(engine.PlayRecordedFile(fetched), 0);
    done.clear();
    poll(1.4);
    EXPECT_TRUE(done.empty());
    poll(0.2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].type, GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE);
    EXPECT_EQ(done[0].event.value("file_path", ""), fetched);
}

TEST_F(DesktopGMEUtilsTest, StoppedAndFailedPlaysReportAtTheNextPoll) {
    authorise();
    const std::string recorded = recordSeconds(2);
    ASSERT_EQ(engine.PlayRecordedFile(recorded), 0);
    poll(0.5);
    done.clear();
    EXPECT_EQ(engine.StopPlayFile(), 0);
    EXPECT_TRUE(done.empty()) << "completions wait for the poll";
    engine.Poll(kDt);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].event.value("result", -1), 0);
    EXPECT_EQ(done[0].event.value("file_path", ""), recorded);

    done.clear();
    EXPECT_NE(engine.PlayRecordedFile(scratch.string() + "/voice/missing.rd"), 0);
    engine.Poll(kDt);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].event.value("result", 0), DesktopGMEUtils::RESULT_PLAY_FAILED);
}

TEST_F(DesktopGMEUtilsTest, RefusesWithoutAuthorisationDeviceOrFile) {
    const std::string path = scratch.string() + "/voice/recording.rd";
    // Nothing works before a buffer is applied.
    EXPECT_NE(engine.StartRecording(path), 0);
    EXPECT_NE(engine.UploadRecordedFile(path), 0);
    EXPECT_NE(engine.ApplyPTTAuthbuffer("", 0), 0);

    authorise();
    // No capture device: nothing records, and a stop has nothing to stop.
    engine.setSampleSource(std::make_unique<ToneSampleSource>(true));
    EXPECT_NE(engine.StartRecording(path), 0);
    EXPECT_NE(engine.StopRecording(), 0);

    // Unknown ids, also ones that try to leave the store's folder, are failed downloads.
    for (const std::string id : {"v999_00000000", "../../peer/health", ""}) {
        SCOPED_TRACE(id);
        (void)engine.DownloadRecordedFile(id, scratch.string() + "/voice/x.rd");
        const Completion c = waitFor(GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE);
        EXPECT_EQ(c.event.value("result", 0), DesktopGMEUtils::RESULT_DOWNLOAD_FAILED);
        EXPECT_FALSE(files().isFileExist(scratch.string() + "/voice/x.rd"));
    }
}

TEST(VoiceWavFileTest, LengthOfWellAndBadlyFormedFiles) {
    const std::vector<std::int16_t> half(8000, 100);
    const auto bytes = VoiceWavFile::encode(half, 16000);
    const std::string good(bytes.begin(), bytes.end());
    EXPECT_EQ(VoiceWavFile::durationMs(good), 500);
    EXPECT_EQ(VoiceWavFile::durationMs(good.substr(0, 44 + 1600)), 50) << "a cut file counts what it holds";
    for (const std::string bad : {std::string(), std::string("RIFF"), good.substr(0, 30), std::string(44, '\0')}) {
        EXPECT_FALSE(VoiceWavFile::durationMs(bad).has_value());
    }
    std::string hugeChunk = good;
    hugeChunk[16] = '\xff';  // the format chunk claims more than the file holds
    hugeChunk[17] = '\xff';
    EXPECT_FALSE(VoiceWavFile::durationMs(hugeChunk).has_value());
}

}  // namespace
