/*
 * Checks that location answers of differing shape become one flat record, that incomplete ones
 * become none, and that running locators can be stopped one by one. The reading tests pass JSON
 * straight to AMapLocation. The others call AMapUtils on a scripted platform and step a frame for
 * the delivery, while AMapLocators holds the ids of the locators that have reported one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/PlatformSettings.h"
#include "sdk/NativeBridge.h"
#include "sdk/amap/AMapLocation.h"
#include "sdk/amap/AMapLocators.h"
#include "sdk/amap/AMapUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

const std::string kMap = "com/mirowa/sdk/amap/AMapUtils";

// The record the readable forms must come down to, field by field. The two iOS constants below
// hold the same values split up, with the coordinate nested and the address apart, so a field lost
// in merging shows as a difference.
const Json kFlat = {{"province", "湖南省"}, {"city", "长沙市"},    {"district", "天心区"}, {"street", "解放西路"},
                    {"altitude", 45.5},     {"longitude", 112.97}, {"latitude", 28.19}};
const Json kIosLocation = {{"altitude", 45.5}, {"coordinate", {{"longitude", 112.97}, {"latitude", 28.19}}}};
const Json kIosAddress = {{"province", "湖南省"}, {"city", "长沙市"}, {"district", "天心区"}, {"street", "解放西路"}};

TEST(LocationTest, EveryFormReadsAsTheSameFlatRecord) {
    const std::vector<Json> forms = {
        {{"location", kFlat}},                                     // Android
        {{"location", kIosLocation}, {"reGeocode", kIosAddress}},  // iOS
        kFlat,                                                     // the desktop
        {{"didUpdate", {{"location", kFlat}}}},                    // wrapped
        {{"didUpdate", {{"location", kIosLocation}, {"reGeocode", kIosAddress}}}},
    };
    for (const Json& form : forms) {
        SCOPED_TRACE(form.dump());
        const std::optional<AMapLocation> fix = AMapLocation::read(form);
        ASSERT_TRUE(fix);
        EXPECT_EQ(fix->toJson(), kFlat);
    }
}

// A position is given whole or not at all. One missing street, a latitude sent as text or an iOS
// fix without its address empties the result, so callers never meet a half-filled record.
TEST(LocationTest, AFixWithAPartMissingOrMistypedGivesNoPosition) {
    Json noStreet = kFlat;
    noStreet.erase("street");
    Json textLatitude = kFlat;
    textLatitude["latitude"] = "28.19";
    Json iosNoCoordinate = kIosLocation;
    iosNoCoordinate.erase("coordinate");
    const std::vector<Json> forms = {
        {{"location", kIosLocation}},  // iOS without reGeocode
        {{"location", iosNoCoordinate}, {"reGeocode", kIosAddress}},
        {{"location", kIosLocation}, {"reGeocode", "长沙"}},
        {{"location", noStreet}},
        {{"location", textLatitude}},
        {{"location", "28.19,112.97"}},
        {{"didUpdate", nullptr}},
        nullptr,
        Json::array({kFlat}),
    };
    for (const Json& form : forms) {
        SCOPED_TRACE(form.dump());
        EXPECT_FALSE(AMapLocation::read(form));
    }
}

TEST(LocationTest, TheDesktopAnswersItsSampleOnTheNextTickAndLogsNoPosition) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("windows");
    std::vector<Json> got;
    AMapUtils::startOnceLocate(
        {AMapUtils::onceLocateOptions(), [&](const Json& ret, const Json&) { got.push_back(ret); }});
    // The desktop must not answer inside the call, or a caller would get its callback before
    // startOnceLocate has returned.
    EXPECT_TRUE(got.empty());
    headless.stepFrames(1);
    ASSERT_EQ(got.size(), 1u);
    const std::optional<AMapLocation> fix = AMapLocation::read(got[0]);
    ASSERT_TRUE(fix);
    // The answer is read back with the same reader as a phone's, so the sample has to keep a form
    // that AMapLocation::read accepts.
    EXPECT_EQ(fix->street, kDesktopSampleLocation.street);
    EXPECT_DOUBLE_EQ(fix->latitude, kDesktopSampleLocation.latitude);
    EXPECT_TRUE(phone->calls().empty());

    const std::string masked = fix->masked();
    EXPECT_EQ(masked.find(fix->street), std::string::npos);
    // Searching for the degree with its point finds the coordinate however far it is rounded:
    // 28.19 and 28.2 both contain "28.".
    EXPECT_EQ(masked.find("28."), std::string::npos);
    EXPECT_EQ(masked.find("112."), std::string::npos);
}

TEST(LocationTest, OnceLocateOptionsPerPhone) {
    eng::test::HeadlessDirector headless;
    ScriptedNativeSide::install("android");
    EXPECT_EQ(AMapUtils::onceLocateOptions(), (Json{{"locationMode", 2}}));
    // Installing again swaps the platform under the same director, so the options must be worked
    // out per call and not kept from the first one.
    ScriptedNativeSide::install("ios");
    EXPECT_EQ(
        AMapUtils::onceLocateOptions(),
        (Json{{"isReGeocode", true}, {"locationTimeout", 30}, {"reGeocodeTimeout", 30}, {"desiredAccuracy", 100}}));
}

TEST(LocationTest, StoppingOneOfTwoLocatorsSilencesOnlyThatOne) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("android");
    // The two start calls get no automatic answer, since the test sends their answers itself, at
    // chosen moments and more than once. stopLocate is answered automatically.
    phone->provide(kMap, "startSequentialLocate");
    phone->provide(kMap, "startBackgroundLocate");
    phone->answerWith(kMap, "stopLocate", {{"stopped", true}});
    std::vector<std::string> got;
    auto recorder = [&](const char* who) {
        return NativeParams{{}, [&got, who](const Json& ret, const Json&) { got.push_back(who + ret.dump()); }};
    };
    AMapUtils::startSequentialLocate(recorder("a"));
    const int64_t a = phone->lastCall(kMap, "startSequentialLocate")->session();
    AMapUtils::startBackgroundLocate(recorder("b"));
    const int64_t b = phone->lastCall(kMap, "startBackgroundLocate")->session();
    // The last argument marks the answer as persistent, which keeps the callback filed for the
    // fixes that follow.
    phone->answer(a, {{"managerId", "m1"}}, true);
    phone->answer(b, {{"managerId", 7}}, true);
    headless.stepFrames(1);
    EXPECT_TRUE(AMapLocators::getInstance().has("m1"));
    // A whole-number id is filed under its text form, so 7 is found as "7".
    EXPECT_TRUE(AMapLocators::getInstance().has("7"));

    std::vector<Json> stopped;
    AMapUtils::stopLocate({{{"managerId", "m1"}}, [&](const Json& ret, const Json&) { stopped.push_back(ret); }});
    headless.stepFrames(1);
    EXPECT_EQ(stopped, (std::vector<Json>{{{"stopped", true}}}));
    EXPECT_FALSE(AMapLocators::getInstance().has("m1"));

    // Drops the first round's records, so that the comparison below sees just what arrives after
    // the stop.
    got.clear();
    phone->answer(a, {{"managerId", "m1"}, {"fix", 2}}, true);
    phone->answer(b, {{"managerId", 7}, {"fix", 2}}, true);
    headless.stepFrames(1);
    // Both sessions were answered again, but the one of m1 is silent now. The keys come out
    // sorted, so fix stands before managerId although it was written after it.
    EXPECT_EQ(got, (std::vector<std::string>{R"(b{"fix":2,"managerId":7})"}));
}

TEST(LocationTest, ALocatorAnswerWithAMalformedIdIsDeliveredButNotFiled) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("ios");
    phone->provide("AMapUtils", "startSequentialLocate");
    std::vector<Json> got;
    AMapUtils::startSequentialLocate({{}, [&](const Json& ret, const Json&) { got.push_back(ret); }});
    const int64_t s = phone->lastCall("AMapUtils", "startSequentialLocate")->session();
    // An object, a fraction, a bare text and null are no usable ids. They are sent as persistent
    // answers because an ordinary one would use up the callback and the later ones would not
    // arrive.
    for (const Json& ret : {Json{{"managerId", {{"id", 1}}}}, Json{{"managerId", 1.5}}, Json("m1"), Json(nullptr)})
        phone->answer(s, ret, true);
    headless.stepFrames(1);
    EXPECT_EQ(got.size(), 4u);
    // Neither the id nested in the object nor 1.5 cut down to a whole number may turn up as "1".
    EXPECT_FALSE(AMapLocators::getInstance().has("1"));
    AMapUtils::stopLocate({{{"managerId", {{"id", 1}}}}, nullptr});  // no id: nothing to stop
    // The stop request carries an object as its id and so matches no locator. The running one must
    // keep its callback.
    EXPECT_TRUE(NativeBridge::getInstance().hasCallback(s));
}

}  // namespace
