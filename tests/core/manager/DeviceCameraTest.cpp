/*
 * Checks the device answers on a desktop build and the handing out of camera flags. The device
 * test replaces the clock to make the generated id predictable; the camera test creates and frees
 * cameras on one scene and looks them up by name.
 */
#include <gtest/gtest.h>

#include "core/manager/CameraManager.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/ViewTestBed.h"
#include "core/util/TimeUtils.h"

namespace {

TEST(DeviceManagerTest, DesktopAnswersAreCleanedTexts) {
    eng::test::HeadlessDirector headless;  // the clock lives on the director's services
    EXPECT_EQ(DeviceManager::clean("AB_C 12"), "AB-C12");
    EXPECT_EQ(DeviceManager::getPhoneSystem(), "windows");
    EXPECT_EQ(DeviceManager::getPhoneModel(), "windows");
    EXPECT_EQ(DeviceManager::getDeviceBrand(), "windows");
    EXPECT_EQ(DeviceManager::getSDKVersionInt(), 20);
    int64_t now = 1700000000;
    TimeUtils::setDeviceClock([&] { return now; });
    // The id is the clock's seconds as text, so it changes when the clock moves.
    EXPECT_EQ(DeviceManager::getPhoneUUid(), "1700000000");
    ++now;
    EXPECT_EQ(DeviceManager::getPhoneUUid(), "1700000001");
    // The clock refers to the local variable and must be taken out before that goes away.
    TimeUtils::setDeviceClock({});
}

TEST(CameraManagerTest, FreedFlagsAreHandedOutAgainAndOldCamerasWaitUnderAnotherName) {
    ViewTestBed bed;
    std::vector<uint16_t> flags;
    for (int i = 0; i < 3; ++i) flags.push_back(CameraManager::createPerspectiveCamera()->camera->flag);
    EXPECT_EQ(flags, (std::vector<uint16_t>{2, 4, 8}));
    CameraManager::requestDelCamera(4);
    auto again = CameraManager::createPerspectiveCamera();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->camera->flag, 4);
    EXPECT_TRUE(again->added);
    EXPECT_EQ(bed.scene().getChildByName("USER4"), again->camera);
    // Renaming the leaving camera lets USER4 find the new one at once.
    EXPECT_NE(bed.scene().getChildByName("USER_4"), nullptr);
    bed.headless().stepFrames(2);
    EXPECT_EQ(bed.scene().getChildByName("USER_4"), nullptr);
    EXPECT_EQ(bed.scene().getChildByName("USER4"), again->camera);

    // Three flags are in use, so five more take all eight.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(CameraManager::createPerspectiveCamera());
    EXPECT_FALSE(CameraManager::createPerspectiveCamera());  // all eight user flags taken
}

}  // namespace
