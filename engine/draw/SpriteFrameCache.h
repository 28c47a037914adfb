#pragma once

#include "engine/draw/PixelFormat.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Result.h"

namespace eng {

class SpriteFrame;
class Texture2D;
class TextureCache;

// Sprite frames by name, one name space over every loaded atlas (a later atlas's frame
// replaces an earlier one of the same name). Frames of an atlas are added from its
// plist and removed together by the plist's key. Main thread only. A plist that does
// not parse, a missing sheet and an unknown frame name are logged once per call.
class SpriteFrameCache {
public:
    // Reads a file by key; nothing when it cannot.
    using Reader = std::function<Result<std::string>(const std::string& key)>;

    // Without a reader keys are file paths.
    explicit SpriteFrameCache(TextureCache& textures, Reader reader = {});

    void setReader(Reader reader) { reader_ = std::move(reader); }

    // Loads the plist and its sheet: `textureKey`, else the sheet the plist names (beside
    // the plist), else the plist's key with ".png". True when the frames were added.
    bool addSpriteFramesWithFile(const std::string& plistKey, const std::string& textureKey = {});
    bool addSpriteFramesWithFile(const std::string& plistKey, const std::string& textureKey, PixelFormat format);
    bool addSpriteFramesWithFile(const std::string& plistKey, std::shared_ptr<Texture2D> texture);
    // Adds frames from plist text already read.
    bool addSpriteFramesWithContent(const std::string& plistKey, const std::string& content,
                                    std::shared_ptr<Texture2D> texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plistKey) const;

    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // nullptr and a log line when no atlas holds that name.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    // nullptr, silently.
    std::shared_ptr<SpriteFrame> findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames this plist added that no later atlas has replaced.
    void removeSpriteFramesFromFile(const std::string& plistKey);
    void removeSpriteFrames();
    std::size_t frameCount() const { return frames_.size(); }

private:
    struct Entry {
        std::shared_ptr<SpriteFrame> frame;
        std::string plist;
    };

    Result<std::string> read(const std::string& key) const;
    std::string sheetKeyFor(const std::string& plistKey, const std::string& named) const;

    TextureCache& textures_;
    Reader reader_;
    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedPlists_;
};

}  // namespace eng
