/*
 * Fills a SkeletonData from JSON text in one pass over the parsed document. Names are resolved to
 * indices while reading, so the sections must be read in dependency order: bones, slots, skins,
 * events, animations. A Reader holds the target data and the problem list, and each of its section
 * methods looks up what the earlier ones stored. Values of an unexpected type fall back to
 * defaults or are skipped, while references that cannot be resolved add a line to the problem
 * list.
 */
#include "engine/ui/skeleton/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace eng {

namespace {

using Json = nlohmann::json;

// Checks the type before get, which would throw on a mismatch; an absent key and a value of
// another type both give the fallback.
float num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string text(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Reads two hex digits per channel, and a channel that is absent or not fully hex stays at 1.
// "FF8000" gives r 1, g 128/255 (about 0.5), b 0, and a 1 because there is no fourth pair.
SkeletonColor parseColor(const std::string& hex) {
    SkeletonColor c;
    const auto channel = [&hex](std::size_t i, float fallback) {
        if (hex.size() < i * 2 + 2) return fallback;
        char* end = nullptr;
        const std::string part = hex.substr(i * 2, 2);
        const long v = std::strtol(part.c_str(), &end, 16);
        // strtol must have used both characters; "8G" would otherwise pass as 8.
        return end == part.c_str() + 2 ? static_cast<float>(v) / 255.0f : fallback;
    };
    c.r = channel(0, 1), c.g = channel(1, 1), c.b = channel(2, 1), c.a = channel(3, 1);
    return c;
}

// Keeps references only, so the data and the problem list must outlive it.
class Reader {
public:
    Reader(SkeletonData& d, std::vector<std::string>& p) : d_(d), problems_(p) {}

    void bones(const Json& list) {
        if (!list.is_array()) return;
        for (const Json& b : list) {
            if (!b.is_object()) continue;
            BoneData bone;
            bone.name = text(b, "name");
            const std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // Searches only the bones read so far, which keeps each parent's index below its
                // child's. A parent that is absent or listed later gives -1: the bone is reported
                // but kept, without a parent, so its own children still resolve.
                bone.parent = d_.findBone(parent);
                if (bone.parent < 0) problem("bone " + bone.name + " has missing parent " + parent);
            }
            bone.length = num(b, "length", 0);
            bone.x = num(b, "x", 0), bone.y = num(b, "y", 0);
            bone.rotation = num(b, "rotation", 0);
            bone.scaleX = num(b, "scaleX", 1), bone.scaleY = num(b, "scaleY", 1);
            d_.bones.push_back(std::move(bone));
        }
    }

    void slots(const Json& list) {
        if (!list.is_array()) return;
        for (const Json& s : list) {
            if (!s.is_object()) continue;
            SlotData slot;
            slot.name = text(s, "name");
            slot.bone = d_.findBone(text(s, "bone"));
            if (slot.bone < 0) {
                problem("slot " + slot.name + " is on missing bone " + text(s, "bone"));
                // A dropped slot takes no index: if the second of three is dropped, the third gets
                // index 1. Later sections go through findSlot and so see the final numbering.
                continue;
            }
            slot.color = parseColor(text(s, "color", "FFFFFFFF"));
            slot.attachment = text(s, "attachment");
            d_.slots.push_back(std::move(slot));
        }
        // One attachment map per kept slot. This has to follow the loop, as attachment() indexes
        // skin by slot without a check of its own.
        d_.skin.assign(d_.slots.size(), {});
    }

    // Accepts both layouts of the section: an object keyed by skin name, or a list of skins that
    // carry a "name". Either way `chosen` ends up pointing, inside the parsed document, at an
    // object that maps slot names to attachments.
    void skins(const Json& skins) {
        const Json* chosen = nullptr;
        if (skins.is_object()) {
            auto it = skins.find("default");
            if (it != skins.end()) chosen = &*it;
        } else if (skins.is_array()) {
            for (const Json& s : skins) {
                // The contains test comes first because operator[] on a const object requires the
                // key to exist.
                if (s.is_object() && text(s, "name") == "default" && s.contains("attachments"))
                    chosen = &s["attachments"];
            }
        }
        if (!chosen || !chosen->is_object()) return;
        for (const auto& [slotName, attachments] : chosen->items()) {
            const int slot = d_.findSlot(slotName);
            // A slot that slots() dropped is unknown here as well, so its skin entries are
            // reported in turn.
            if (slot < 0 || !attachments.is_object()) {
                problem("skin names missing slot " + slotName);
                continue;
            }
            for (const auto& [name, a] : attachments.items()) attachment(slot, name, a);
        }
    }

    void events(const Json& events) {
        if (!events.is_object()) return;
        for (const auto& [name, e] : events.items()) {
            if (!e.is_object()) continue;
            // Stored as the defaults that eventKeys copies into each key before applying the key's
            // own values.
            d_.events[name] =
                EventData{name, static_cast<int>(num(e, "int", 0)), num(e, "float", 0), text(e, "string")};
        }
    }

    void animations(const Json& anims) {
        if (!anims.is_object()) return;
        for (const auto& [name, a] : anims.items()) {
            if (!a.is_object()) continue;
            // Built up locally and moved into the map at the end. An animation with no usable
            // timelines is still stored, with duration 0, so it can be found by name.
            SkeletonAnimationData anim;
            anim.name = name;
            if (a.contains("bones")) boneTimelines(a["bones"], anim);
            if (a.contains("slots")) slotTimelines(a["slots"], anim);
            if (a.contains("events")) eventKeys(a["events"], anim);
            d_.animations[name] = std::move(anim);
        }
    }

private:
    void problem(std::string p) { problems_.push_back(std::move(p)); }

    void attachment(int slot, const std::string& name, const Json& a) {
        if (!a.is_object()) return;
        const std::string type = text(a, "type", "region");
        if (type != "region") {
            problem("attachment " + name + " of kind " + type + " is not drawn");
            return;
        }
        RegionAttachment r;
        // The name falls back to the JSON key, and the path to the name. Key "arm" with name
        // "arm-l" and no path gives path "arm-l", yet the entry is filed under "arm", which is
        // what findAttachment matches.
        r.name = text(a, "name", name);
        r.path = text(a, "path", r.name);
        r.x = num(a, "x", 0), r.y = num(a, "y", 0), r.rotation = num(a, "rotation", 0);
        r.scaleX = num(a, "scaleX", 1), r.scaleY = num(a, "scaleY", 1);
        r.width = num(a, "width", 0), r.height = num(a, "height", 0);
        r.color = parseColor(text(a, "color", "FFFFFFFF"));
        d_.skin[static_cast<std::size_t>(slot)][name] = std::move(r);
    }

    // Reads what all key kinds share and, as a side effect, stretches the animation to the key's
    // time: keys at 0.5 and 1.2 leave a duration of 1.2. Every kept key has to pass through here,
    // or the animation could end before it.
    TimelineKey key(const Json& k, SkeletonAnimationData& anim) {
        TimelineKey key;
        key.time = num(k, "time", 0);
        auto curve = k.find("curve");
        key.stepped = curve != k.end() && curve->is_string() && curve->get<std::string>() == "stepped";
        anim.duration = std::max(anim.duration, key.time);
        return key;
    }

    void boneTimelines(const Json& bones, SkeletonAnimationData& anim) {
        if (!bones.is_object()) return;
        for (const auto& [boneName, timelines] : bones.items()) {
            const int bone = d_.findBone(boneName);
            if (bone < 0 || !timelines.is_object()) {
                problem("animation " + anim.name + " moves missing bone " + boneName);
                continue;
            }
            for (const auto& [kindName, keys] : timelines.items()) {
                BoneTimeline t;
                t.bone = bone;
                if (kindName == "rotate") {
                    t.kind = BoneTimeline::Kind::ROTATE;
                } else if (kindName == "translate") {
                    t.kind = BoneTimeline::Kind::TRANSLATE;
                } else if (kindName == "scale") {
                    t.kind = BoneTimeline::Kind::SCALE;
                } else {
                    // Skipped before any key is read, so an unsupported timeline does not lengthen
                    // the animation.
                    continue;
                }
                if (!keys.is_array()) continue;
                // An axis left out must change nothing, which is 1 for a scale and 0 for a
                // translation: a scale key with only "x": 2 becomes 2, 1.
                const float fallback = t.kind == BoneTimeline::Kind::SCALE ? 1.0f : 0.0f;
                for (const Json& k : keys) {
                    if (!k.is_object()) continue;
                    TimelineKey tk = key(k, anim);
                    if (t.kind == BoneTimeline::Kind::ROTATE) {
                        // The angle may be stored under either name; "angle" wins when both are
                        // present.
                        tk.v[0] = num(k, "angle", num(k, "value", 0));
                    } else {
                        tk.v[0] = num(k, "x", fallback), tk.v[1] = num(k, "y", fallback);
                    }
                    t.keys.push_back(tk);
                }
                // Timelines without keys are dropped, so whoever plays the animation can rely on a
                // first key. The slot timelines keep the same rule.
                if (!t.keys.empty()) anim.bones.push_back(std::move(t));
            }
        }
    }

    void slotTimelines(const Json& slots, SkeletonAnimationData& anim) {
        if (!slots.is_object()) return;
        for (const auto& [slotName, timelines] : slots.items()) {
            const int slot = d_.findSlot(slotName);
            if (slot < 0 || !timelines.is_object()) {
                problem("animation " + anim.name + " changes missing slot " + slotName);
                continue;
            }
            for (const auto& [kindName, keys] : timelines.items()) {
                if (!keys.is_array()) continue;
                if (kindName == "color" || kindName == "rgba") {
                    SlotColorTimeline t{slot, {}};
                    for (const Json& k : keys) {
                        if (!k.is_object()) continue;
                        TimelineKey tk = key(k, anim);
                        const SkeletonColor c = parseColor(text(k, "color", text(k, "rgba", "FFFFFFFF")));
                        tk.v[0] = c.r, tk.v[1] = c.g, tk.v[2] = c.b, tk.v[3] = c.a;
                        t.keys.push_back(tk);
                    }
                    if (!t.keys.empty()) anim.colors.push_back(std::move(t));
                } else if (kindName == "attachment") {
                    SlotAttachmentTimeline t{slot, {}};
                    for (const Json& k : keys) {
                        if (!k.is_object()) continue;
                        // The name starts out empty and is set only from a string, so a key with
                        // "name": null, or with no name, hides the slot from its time on.
                        AttachmentKey ak{key(k, anim).time, std::nullopt};
                        if (k.contains("name") && k["name"].is_string()) ak.name = k["name"].get<std::string>();
                        t.keys.push_back(std::move(ak));
                    }
                    if (!t.keys.empty()) anim.attachments.push_back(std::move(t));
                }
            }
        }
    }

    void eventKeys(const Json& events, SkeletonAnimationData& anim) {
        if (!events.is_array()) return;
        for (const Json& e : events) {
            if (!e.is_object()) continue;
            const std::string name = text(e, "name");
            auto def = d_.events.find(name);
            if (def == d_.events.end()) {
                problem("animation " + anim.name + " fires undeclared event " + name);
                // Leaves before key() is called, so an undeclared event does not affect the
                // duration either.
                continue;
            }
            EventKey ek{key(e, anim).time, def->second};
            // The key starts as a copy of the declared event and overrides only the fields it has.
            // With a declared int of 3 and float of 0.5, a key holding just "int": 7 fires with 7
            // and 0.5.
            ek.event.intValue = static_cast<int>(num(e, "int", static_cast<float>(ek.event.intValue)));
            ek.event.floatValue = num(e, "float", ek.event.floatValue);
            ek.event.stringValue = text(e, "string", ek.event.stringValue);
            anim.events.push_back(std::move(ek));
        }
        // Puts the events in time order; being stable, the sort keeps events at the same time in
        // file order.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    }

    SkeletonData& d_;
    std::vector<std::string>& problems_;
};

}  // namespace

Result<void> SkeletonJson::read(std::string_view text, SkeletonData& out, std::vector<std::string>& problems) {
    // Cleared before parsing, so a failed read leaves no data from an earlier one. The problem
    // list is not cleared, only added to.
    out = SkeletonData{};
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into a Failure.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Failure{"skeleton file is not a JSON object"};
    Reader r(out, problems);
    // A null value stands in for an absent section. It is neither array nor object, so the section
    // methods return at once, and being static it can be returned by reference.
    static const Json kAbsent;
    const auto field = [&root](const char* key) -> const Json& {
        auto it = root.find(key);
        return it == root.end() ? kAbsent : *it;
    };
    // The order matters: slots look up bones, skins look up slots, and animations look up bones,
    // slots and declared events. Reading a section earlier would make its references look missing
    // and drop them.
    r.bones(field("bones"));
    r.slots(field("slots"));
    r.skins(field("skins"));
    r.events(field("events"));
    r.animations(field("animations"));
    return {};
}

}  // namespace eng
