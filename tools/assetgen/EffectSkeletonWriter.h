#pragma once

#include "assetgen/SkeletonWriter.h"
#include "assetgen/TextRenderer.h"

#include <map>
#include <string>

namespace assetgen {

// A skeleton whose every animation announces one word: a burst ring flares behind a plate with
// the animation's caption, which slams in from large, settles, and fades out, so a glance tells
// which action it stands for. Animations play once (1.5 s); the page holds the ring and one
// plate per caption.
class EffectSkeletonWriter {
public:
    static constexpr float kLength = 1.5f;

    // `captions`: animation name -> the text its plate shows.
    static SkeletonWriter::Output build(TextRenderer& text, const std::string& pageFile,
                                        const std::map<std::string, std::string>& captions);
};

}  // namespace assetgen
