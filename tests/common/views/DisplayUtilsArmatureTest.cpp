/*
 * Checks that DisplayUtils builds a new armature node on each call while nodes made from the same
 * files share one description in the director's ArmatureDataStore, found by the path of the json
 * file.
 */
#include "NoticeTestBed.h"
#include "common/views/DisplayUtils.h"
#include "engine/ui/skeleton/ArmatureDataStore.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"

namespace {

using DisplayUtilsArmatureTest = NoticeTestBed;

TEST_F(DisplayUtilsArmatureTest, LoadsANewArmatureFromOneRegisteredDescription) {
    const std::string base = "common/effect/loading";
    auto first = DisplayUtils::loadArmatureNode(base + ".png", base + ".atlas", base + ".json", "loading");
    auto second = DisplayUtils::loadArmatureNode(base + ".png", base + ".atlas", base + ".json", "loading");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(&first->data(), &second->data()) << "the description is registered once";
    EXPECT_GT(first->drawableSlotCount(), 0u);
    EXPECT_NE(eng::ArmatureDataStore::of(director()).find(base + ".json"), nullptr);

    // The loading description is registered by now but has no armature named spark; that and
    // missing files both give null, not an empty node.
    EXPECT_EQ(DisplayUtils::loadArmatureNode(base + ".png", base + ".atlas", base + ".json", "spark"), nullptr);
    EXPECT_EQ(DisplayUtils::loadArmatureNode("none.png", "none.atlas", "none.json", "none"), nullptr);
}

}  // namespace
