/*
 * Feeds damaged copies of three valid documents, and random bytes, to the skeleton, atlas and
 * particle parsers, then uses whatever came out. A parser may accept or refuse a text, but a
 * refusal has to leave the state that the test names. A crash ends the run, so getting through the
 * loops is part of the check. The seeds are fixed and the generator's sequence is set by the C++
 * standard, so a failing input comes back on the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/particle/ParticleConfig.h"
#include "engine/ui/particle/ParticleEmitter.h"
#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonJson.h"
#include "engine/ui/skeleton/SkeletonPose.h"
#include "engine/ui/skeleton/SkeletonTrack.h"

namespace eng {
namespace {

// Holds a child bone, a coloured slot, an attachment, an event and several kinds of timeline, so
// that damage can land in different parts of the reader.
const std::string kSkeleton = R"({"bones":[{"name":"r"},{"name":"b","parent":"r","x":3}],
"slots":[{"name":"s","bone":"b","attachment":"a","color":"ff00ff80"}],
"skins":{"default":{"s":{"a":{"width":4,"height":4}}}},"events":{"e":{"int":1}},
"animations":{"x":{"bones":{"b":{"rotate":[{"time":0,"angle":1},{"time":1,"angle":2}],
"scale":[{"time":0.5,"x":2,"y":2}]}},"slots":{"s":{"attachment":[{"time":0.2,"name":null}]}},
"events":[{"time":0.3,"name":"e"}]}}})";

const std::string kAtlas = "\npage.png\nsize: 64,64\nformat: RGBA8888\na\n  rotate: true\n  xy: 1, 2\n  size: 3, 4\n";

const std::string kPlist = R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>maxParticles</key><integer>20</integer><key>angle</key><real>30</real>
<key>emitterType</key><integer>1</integer><key>maxRadius</key><real>40</real>
<key>textureFileName</key><string>x.png</string></dict></plist>)";

// Truncations and byte flips of a valid document, and random bytes.
std::vector<std::string> mutations(const std::string& valid, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> out;
    // The first cut is at zero, so the empty text is among the inputs.
    for (std::size_t cut = 0; cut < valid.size(); cut += 7) out.push_back(valid.substr(0, cut));
    for (int i = 0; i < 200; ++i) {
        std::string s = valid;
        // The valid text must not be empty, as its size is the divisor. Positions may repeat, so
        // up to four bytes change.
        for (int k = 0; k < 4; ++k) s[rng() % s.size()] = static_cast<char>(rng() % 256);
        out.push_back(s);
    }
    for (int i = 0; i < 50; ++i) {
        // Lengths run from 0 to 299, and zero bytes can occur inside the text.
        std::string s(rng() % 300, '\0');
        for (char& c : s) c = static_cast<char>(rng() % 256);
        out.push_back(s);
    }
    return out;
}

TEST(ParsersFuzz, MalformedSkeletonFilesNeverCrashAndWhatParsesStillPlays) {
    for (const std::string& text : mutations(kSkeleton, 11)) {
        SkeletonData data;
        std::vector<std::string> problems;
        const Result<void> read = SkeletonJson::read(text, data, problems);
        EXPECT_TRUE(read || !read.error().empty());
        // The pose is built even after a refusal, so data has to be usable however far the reader
        // got.
        SkeletonPose pose(data);
        SkeletonTrack track;
        for (const auto& [name, anim] : data.animations) {
            // The track is given a pointer into data, which is declared first and so outlives it.
            track.setAnimation(&anim, true);
            // In the undamaged animation 0.7 seconds passes the attachment key at 0.2, the event
            // at 0.3 and the scale key at 0.5.
            track.update(
                0.7f, [](const EventData&) {}, [] {});
            pose.apply(anim, track.time());
        }
    }
    for (const std::string& text : mutations(kAtlas, 12)) {
        SkeletonAtlas atlas;
        const Result<void> read = atlas.parse(text);
        EXPECT_TRUE(read || atlas.pages().empty());
        // A region names its page by index, so one at or beyond the page count would point outside
        // the list.
        for (const auto& r : atlas.regions()) EXPECT_LT(r.page, static_cast<int>(atlas.pages().size()));
    }
}

TEST(ParsersFuzz, MalformedParticlePlistsGiveDefaultsOrValues) {
    for (const std::string& text : mutations(kPlist, 13)) {
        const Result<ParticleConfig> parsed = ParticleConfig::parse(text);
        EXPECT_TRUE(parsed || !parsed.error().empty());
        // After a refusal the emitter runs on the defaults, so each input reaches the loop below.
        const ParticleConfig config = parsed.value_or(ParticleConfig{});
        ParticleEmitter emitter(config);
        for (int i = 0; i < 10; ++i) emitter.update(0.1f);
        // Without max, a negative count would turn into a huge size_t and the comparison would
        // always hold.
        EXPECT_LE(emitter.particles().size(), static_cast<std::size_t>(std::max(0, config.maxParticles)));
    }
}

}  // namespace
}  // namespace eng
