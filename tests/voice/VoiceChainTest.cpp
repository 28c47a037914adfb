#include <gtest/gtest.h>

#include "VoiceTestBed.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "voice/views/VoiceSpeakerNode.h"

namespace {

// Two seats of one room on the peer's stream: this player's own connection and the
// connection of the seat that hears the message, both in the same process.
class VoiceChainTest : public VoiceTestBed {
protected:
    static constexpr const char* kListener = "SEAT2";

    VoiceChainTest() {
        if (!server.start()) throw std::runtime_error("peer cannot listen");
        MessageCenter& center = MessageCenter::getInstance();
        (void)center.setMetaDatas({"uid"}, {"1001"});
        // The app keeps one gRPC service per host and port, so the second seat reaches the
        // peer under the IPv6 form of the loopback address.
        center.createNetClient(
            "127.0.0.1", server.port(), [this](bool ok) { connected += ok; }, MessageCenter::NET_TYPE_GRPC,
            MessageCenter::DEFAULT_GRPC);
        center.createNetClient(
            "[::ffff:127.0.0.1]", server.port(), [this](bool ok) { connected += ok; }, MessageCenter::NET_TYPE_GRPC,
            kListener);
    }
    ~VoiceChainTest() override {
        MessageCenter::getInstance().stopAllNetClient();
        server.stop();
    }

    std::vector<Json> speaks() const {
        std::vector<Json> out;
        for (const auto& r : server.received())
            if (r.path == "room.speak") out.push_back(Json::parse(r.json));
        return out;
    }

    int connected = 0;
};

TEST_F(VoiceChainTest, RecordUploadSpeakRelayDownloadAndPlayInOrder) {
    ASSERT_TRUE(pumpUntil([&] { return connected == 2; }));
    MessageCenter& center = MessageCenter::getInstance();
    ASSERT_TRUE(center.sendMsg(&GrpcDefines::room_join, {{"code", kRoom}}).has_value());
    ASSERT_TRUE(center.sendMsg(&GrpcDefines::room_join, {{"code", kRoom}}, kListener).has_value());
    ASSERT_TRUE(pumpUntil([&] { return server.voiceRelay().roomOf(1) && server.voiceRelay().roomOf(2); }));
    ASSERT_TRUE(enterRoom(Json::array({{{"guid", "1001"}, {"wpos", {{"x", 500}, {"y", 300}}}},
                                       {{"guid", "2002"}, {"wpos", {{"x", 700}, {"y", 300}}}}})));
    events.clear();

    hold(2.0);
    ASSERT_TRUE(pumpUntil([&] { return count(std::string(VOICE_EVENT_PLAYING) + ":1001") == 1; }));
    // The sender's seat blinks while the message plays, the other one does not.
    EXPECT_TRUE(node->speakers()[0]->isVisible());
    EXPECT_FALSE(node->speakers()[1]->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return count(std::string(VOICE_EVENT_PLAY_COMPLETE) + ":1001") == 1; }));
    EXPECT_FALSE(node->speakers()[0]->isVisible());

    EXPECT_EQ(
        events,
        (std::vector<std::string>{
            VOICE_EVENT_START_RECORDING, VOICE_EVENT_STOP_RECORDING, VOICE_EVENT_UPLOADING, VOICE_EVENT_UPLOAD_COMPLETE,
            std::string(VOICE_EVENT_DOWNLOADING) + ":1001", std::string(VOICE_EVENT_DOWNLOAD_COMPLETE) + ":1001",
            std::string(VOICE_EVENT_PLAYING) + ":1001", std::string(VOICE_EVENT_PLAY_COMPLETE) + ":1001"}));
    const std::string fileId = gme().recordingRecord().fileId;
    ASSERT_FALSE(fileId.empty());
    EXPECT_EQ(speaks(), (std::vector<Json>{{{"code", kRoom}, {"uri", fileId}}})) << "exactly one speak";
    EXPECT_NEAR(gme().recordingRecord().msDuration, 2000, 40);
}

}  // namespace
