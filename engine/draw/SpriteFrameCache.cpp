/*
 * Turns sprite-sheet plists into named frames and answers lookups by name. Loading reads the
 * plist, finds its texture and ends in addSpriteFramesWithContent, which every loading route
 * shares. Each entry in frames_ records the plist that added it, and loadedPlists_ the plists
 * already added, so a repeated file load returns at once and an atlas can be removed as a group.
 */
#include "engine/draw/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/draw/AtlasPlist.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

#include <fstream>
#include <sstream>

namespace eng {
namespace {

// Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and a key
// without a folder gives an empty string.
std::string folderOf(const std::string& key) {
    auto slash = key.find_last_of('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash + 1);
}

std::string withoutExtension(const std::string& key) {
    auto slash = key.find_last_of('/');
    auto dot = key.find_last_of('.');
    // A dot before the last slash belongs to a folder name, so "v1.2/menu" is returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return key;
    return key.substr(0, dot);
}

bool fitsInside(const AtlasPlist::Frame& f, const Texture2D& texture) {
    // A rotated frame covers its height across and its width down. A 30 x 50 frame at x = 80 in a
    // 128 wide sheet reaches 110 upright but 130 rotated, past the limit of 128.5.
    float w = f.rotated ? f.height : f.width, h = f.rotated ? f.width : f.height;
    return f.x + w <= texture.width() + 0.5f && f.y + h <= texture.height() + 0.5f;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(TextureCache& textures, Reader reader)
    : textures_(textures), reader_(std::move(reader)) {}

Result<std::string> SpriteFrameCache::read(const std::string& key) const {
    // A reader replaces file access entirely; when it fails, the key is not tried as a path.
    if (reader_) return reader_(key);
    std::ifstream in(key, std::ios::binary);
    if (!in) return Failure{"cannot open file: " + key};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string SpriteFrameCache::sheetKeyFor(const std::string& plistKey, const std::string& named) const {
    // A sheet name that contains ".." or starts with "/" is passed over for the plist's own name.
    // For "ui/menu.plist", "a.png" gives "ui/a.png", while "../a.png" gives "ui/menu.png".
    if (!named.empty() && named.find("..") == std::string::npos && named.front() != '/')
        return folderOf(plistKey) + named;
    return withoutExtension(plistKey) + ".png";
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistKey, const std::string& textureKey) {
    return addSpriteFramesWithFile(plistKey, textureKey, textures_.defaultPixelFormat());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistKey, const std::string& textureKey,
                                               PixelFormat format) {
    // This comes before the sheet and format are looked at, so asking again with different ones
    // changes nothing until the plist is removed.
    if (isSpriteFramesWithFileLoaded(plistKey)) return true;
    auto content = read(plistKey);
    if (!content) {
        logError("sprite frames: " + content.error());
        return false;
    }
    auto atlas = AtlasPlist::parse(*content);
    if (!atlas) {
        logError("sprite frames: " + plistKey + " is not a sprite-sheet plist: " + atlas.error());
        return false;
    }
    std::string sheet = textureKey.empty() ? sheetKeyFor(plistKey, atlas->textureFileName()) : textureKey;
    auto texture = textures_.addImage(sheet, format);
    // Only a sheet chosen through the plist gets this second try; a texture key given by the
    // caller is never replaced. Comparing the keys avoids asking for the same image twice.
    if (!texture && textureKey.empty() && sheet != withoutExtension(plistKey) + ".png")
        texture = textures_.addImage(withoutExtension(plistKey) + ".png", format);
    if (!texture) {
        logError("sprite frames: no sheet for " + plistKey);
        return false;
    }
    return addSpriteFramesWithContent(plistKey, *content, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistKey, std::shared_ptr<Texture2D> texture) {
    if (isSpriteFramesWithFileLoaded(plistKey)) return true;
    auto content = read(plistKey);
    if (!content) {
        logError("sprite frames: cannot read " + plistKey);
        return false;
    }
    return addSpriteFramesWithContent(plistKey, *content, std::move(texture));
}

// Does not consult loadedPlists_, so calling it again with the same key adds the frames anew over
// the old entries. Texture and text are checked before anything is stored, so a failure leaves the
// cache as it was.
bool SpriteFrameCache::addSpriteFramesWithContent(const std::string& plistKey, const std::string& content,
                                                  std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        logError("sprite frames: no sheet for " + plistKey);
        return false;
    }
    auto atlas = AtlasPlist::parse(content);
    if (!atlas) {
        logError("sprite frames: " + plistKey + " is not a sprite-sheet plist: " + atlas.error());
        return false;
    }
    for (const auto& f : atlas->frames()) {
        if (!fitsInside(f, *texture)) {
            logError("sprite frames: frame " + f.name + " of " + plistKey + " lies outside its sheet");
            // One bad frame does not stop the rest, and the plist still counts as loaded.
            continue;
        }
        auto frame = std::make_shared<SpriteFrame>(texture, Rect(f.x, f.y, f.width, f.height), f.rotated,
                                                   Vec2(f.offsetX, f.offsetY), Size(f.sourceWidth, f.sourceHeight));
        // Overwriting a name also hands it to this plist, so removing the earlier plist leaves the
        // new frame alone.
        frames_[f.name] = {std::move(frame), plistKey};
    }
    loadedPlists_.insert(plistKey);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistKey) const {
    return loadedPlists_.count(plistKey) > 0;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    // No plist is recorded, so unloading an atlas by its key leaves this frame in place. A null
    // frame is ignored and does not clear an existing name.
    if (frame) frames_[name] = {std::move(frame), {}};
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto frame = findSpriteFrame(name);
    if (!frame) logError("sprite frames: no frame named \"" + name + "\"");
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The plist stays marked as loaded, so loading it by file again returns early and does not
    // bring the frame back.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistKey) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        if (it->second.plist == plistKey)
            it = frames_.erase(it);
        else
            ++it;
    }
    // Without this the next load of the plist would return true without adding any frames.
    loadedPlists_.erase(plistKey);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Frames handed out earlier live on with their holders through shared ownership, and so do
    // their textures.
    frames_.clear();
    loadedPlists_.clear();
}

}  // namespace eng
