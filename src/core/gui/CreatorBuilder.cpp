/*
 * Turns an array of JSON records into a tree of nodes under a given root. Each record is checked
 * for the fields its kind needs, built by the maker listed for its type, given the common
 * properties and attached to its parent, or to the root when no parent is found. Built nodes are
 * remembered by key as the array is walked, so a parent has to come before its children. Records
 * that ask for screen alignment are collected on the way and moved in a second pass, once the
 * whole tree stands. Records that build nothing are counted as skipped.
 */
#include "core/gui/CreatorBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/Global.h"
#include "core/component/CreatorAnimation.h"
#include "core/ext/NodeEx.h"
#include "core/gui/CreatorLoader.h"
#include "core/gui/NodeExtras.h"
#include "core/manager/AudioManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewSounds.h"
#include "engine/core/Director.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WebView.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"

namespace {

constexpr float kClickVolume = 0.7f;

// A null value counts as a missing key, so callers have one pointer to test. The pointer leads
// into the record and is good only while the record exists unchanged.
const Json* field(const Json& r, const char* key) {
    auto it = r.find(key);
    return it == r.end() || it->is_null() ? nullptr : &*it;
}

std::string text(const Json& r, const char* key, const std::string& fallback = {}) {
    const Json* v = field(r, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// A value of another type gives the fallback too: the string "12" does not read as 12, nor does
// true read as 1.
float number(const Json& r, const char* key, float fallback = 0.f) {
    const Json* v = field(r, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

// Takes true and any non-zero number; a string such as "true" gives false.
bool flag(const Json& r, const char* key) {
    const Json* v = field(r, key);
    return v && ((v->is_boolean() && v->get<bool>()) || (v->is_number() && v->get<double>() != 0));
}

// {x, y} / {w, h} records.
std::optional<eng::Vec2> pair(const Json& r, const char* key, const char* a = "x", const char* b = "y") {
    const Json* v = field(r, key);
    if (!v || !v->is_object()) return std::nullopt;
    // The object has to exist, its parts do not: {"x": 5} gives (5, 0).
    return eng::Vec2{number(*v, a), number(*v, b)};
}

// An absent channel counts as 255, so an empty object is white. The alpha is the caller's; an "a"
// inside the record is not read here.
eng::Color4B color(const Json& c, uint8_t alpha = 255) {
    auto channel = [&](const char* k, float fallback) {
        // Clamped before the cast, because converting a float outside the range of uint8_t is
        // undefined: 300 becomes 255, -5 becomes 0 and 127.9 becomes 127.
        return static_cast<uint8_t>(std::clamp(number(c, k, fallback), 0.f, 255.f));
    };
    return {channel("r", 255), channel("g", 255), channel("b", 255), alpha};
}

eng::TextureResType resType(const std::string& path) {
    return ResManager::getInstance().getResType(path) == ResManager::TYPE_PLISTTEXTURE ? eng::TextureResType::PLIST
                                                                                       : eng::TextureResType::LOCAL;
}
std::string resName(const std::string& path) {
    return ResManager::getInstance().getResName(path);
}

// Reached in two ways: from the touch listener of makeButton, and as the click-sound hook that
// buildRecord gives each node it builds.
void playClick() {
    AudioManager::playEffect(ViewSounds::get().buttonClick, false, kClickVolume);
}

// The fields each kind cannot be built without.
const std::map<std::string, std::vector<const char*>>& requiredFields() {
    // Built on the first call and shared from then on. A field counts as present when it is not
    // null, whatever its type, so the makers still have to cope with a value of the wrong type.
    static const std::map<std::string, std::vector<const char*>> rules = {
        {"Sprite", {"url"}},
        {"Button", {"normal"}},
        {"Toggle", {"normal", "cross"}},
        {"EditBox", {"size"}},
        {"ProgressBar", {"url", "width"}},
        {"Slider", {"bar", "normal"}},
        {"Skeleton", {"url"}},
        {"ParticleSystem", {"url"}},
    };
    return rules;
}

// A label's colour: the text colour with alpha for TrueType, the node colour otherwise.
void colourLabel(eng::Label& label, const Json& r) {
    const Json* c = field(r, "color");
    const auto alpha = static_cast<uint8_t>(std::clamp(number(r, "alpha", 255), 0.f, 255.f));
    const eng::Color4B col = c ? color(*c, alpha) : eng::Color4B{255, 255, 255, alpha};
    if (label.getKind() == eng::Label::Kind::TTF) {
        label.setTextColor(col);
    } else {
        label.setColor({col.r, col.g, col.b});
    }
}

// The record's content size: `size`, except that a loading bar's `width` replaces its width
// (a bar without `size` keeps the height of its image).
std::optional<eng::Size> contentSize(const eng::Node& node, const Json& r) {
    const auto s = pair(r, "size", "w", "h");
    const Json* width = text(r, "type") == "ProgressBar" ? field(r, "width") : nullptr;
    // A bar with width 200 and size {w: 50, h: 20} becomes 200 x 20. Without `size` the height is
    // read from the node, so the bar's image has to be loaded before this runs.
    if (width && width->is_number()) return eng::Size{width->get<float>(), s ? s->y : node.getContentSize().height};
    if (!s) return std::nullopt;
    return eng::Size{s->x, s->y};
}

void applyRotationSkew(eng::Node& node, const Json& r) {
    if (const Json* x = field(r, "rotationX"); x && x->is_number()) node.setRotation(x->get<float>());
    if (const Json* y = field(r, "rotationY"); y && y->is_number()) node.setRotation(y->get<float>());
    if (const Json* x = field(r, "skewX"); x && x->is_number()) node.setSkewX(x->get<float>());
    if (const Json* y = field(r, "skewY"); y && y->is_number()) node.setSkewY(y->get<float>());
}

// The record's editor-widget fields as {"widget": {...}}, or null when none of the six
// placing fields is present; and whether it asks for the screen-edge alignment. One pass
// over the record, since most records have neither.
struct Placement {
    Json widget;
    bool screenAligned = false;
};

Placement placementOf(const Json& r) {
    // Each entry gives the name used in the output and whether the field is a placing one. The two
    // marked false are carried along but do not produce a widget by themselves.
    static const std::map<std::string, std::pair<const char*, bool>, std::less<>> widgetKeys = {
        {"widgetTop", {"top", true}},
        {"widgetBottom", {"bottom", true}},
        {"widgetLeft", {"left", true}},
        {"widgetRight", {"right", true}},
        {"widgetHCenterAlign", {"hCenterAlign", true}},
        {"widgetVCenterAlign", {"vCenterAlign", true}},
        {"widgetHorizontalCenter", {"horizontalCenter", false}},
        {"widgetVerticalCenter", {"verticalCenter", false}},
    };
    static const std::set<std::string, std::less<>> alignKeys = {"leftAlign",   "rightAlign",   "topAlign",
                                                                 "bottomAlign", "hCenterAlign", "vCenterAlign"};
    Placement p;
    Json widget;
    bool placing = false;
    for (auto it = r.begin(); it != r.end(); ++it) {
        if (it->is_null()) continue;
        const std::string& key = it.key();
        // Keys longer than the prefix that start with it go to one table and the rest to the
        // other, so no key is looked up twice.
        if (key.size() > 6 && key.compare(0, 6, "widget") == 0) {
            if (auto w = widgetKeys.find(key); w != widgetKeys.end()) {
                widget[w->second.first] = *it;
                placing = placing || w->second.second;
            }
        } else if (alignKeys.count(key)) {
            p.screenAligned = true;
        }
    }
    // widgetTop 10 with widgetHorizontalCenter 3 gives {"widget": {"top": 10, "horizontalCenter":
    // 3}}; widgetHorizontalCenter alone leaves the result null.
    if (placing) p.widget = Json{{"widget", std::move(widget)}};
    return p;
}

}  // namespace

CreatorBuilder::CreatorBuilder(eng::Director& director, std::string source)
    : director_(director), source_(std::move(source)) {}

void CreatorBuilder::build(const Json& nodes, eng::Node& root) {
    // Anything but an array builds no nodes and adds nothing to the skipped count.
    if (nodes.is_array()) {
        for (size_t i = 0; i < nodes.size(); ++i) buildRecord(nodes[i], i, root);
    }
    // Has to wait for the loop to end: alignment measures a node together with its descendants,
    // and those come later in the array. The items point at records inside `nodes`, which
    // therefore must not change before this is done.
    for (const Aligned& item : aligned_) alignToScreen(item, root);
}

std::string CreatorBuilder::describe(const Json& r, size_t index) const {
    if (const Json* id = field(r, "id"); id && id->is_number_integer()) {
        return source_ + ": record id " + std::to_string(id->get<long long>());
    }
    // Counted from 1, so the record at index 0 is reported as "record #1".
    return source_ + ": record #" + std::to_string(index + 1);
}

bool CreatorBuilder::hasRequiredFields(const Json& r, const std::string& type, size_t index) const {
    auto rule = requiredFields().find(type);
    // A type without a rule passes, even an unknown one; makeNode turns that down by finding no
    // maker.
    if (rule == requiredFields().end()) return true;
    for (const char* key : rule->second) {
        if (!field(r, key)) {
            printLog("CreatorLoader", "%s (%s) lacks the field \"%s\"; not built", describe(r, index).c_str(),
                     type.c_str(), key);
            return false;
        }
    }
    return true;
}

// The number is turned into the same decimal text that buildRecord uses for its keys, so parent 7
// finds the node stored under "7". A parent that was skipped or has not been built yet is not
// found, and the null result sends the child to the root.
eng::Node* CreatorBuilder::parentOf(const Json& r) const {
    const Json* p = field(r, "parent");
    if (!p || !p->is_number_integer()) return nullptr;
    auto it = byId_.find(std::to_string(p->get<long long>()));
    return it == byId_.end() ? nullptr : it->second;
}

void CreatorBuilder::buildRecord(const Json& r, size_t index, eng::Node& root) {
    if (!r.is_object()) {
        ++skipped_;
        return;
    }
    const std::string type = text(r, "type");
    // Looked up before the node is made, because makeToggle chooses its widget by the kind of
    // parent.
    eng::Node* parent = parentOf(r);
    std::unique_ptr<eng::Node> made = hasRequiredFields(r, type, index) ? makeNode(r, type, parent) : nullptr;
    // Missing fields, an unknown type and a maker that declines all end here as null and count
    // once.
    if (!made) {
        ++skipped_;
        return;
    }
    std::string key;
    if (const Json* id = field(r, "id"); id && id->is_number_integer()) {
        key = std::to_string(id->get<long long>());
    } else {
        // Without an id the name is the key, and without a name the position counted from 1. Ids,
        // names and positions share one map, and a repeated key leads to the node built last.
        key = !text(r, "name").empty() ? text(r, "name") : std::to_string(index + 1);
    }
    applyCommon(*made, r);
    if (auto* label = dynamic_cast<eng::Label*>(made.get())) label->setString(text(r, "str"));
    // Ownership moves into the tree here and `made` is empty afterwards. byId_ and aligned_ hold
    // plain pointers, so a built node has to stay in the tree until build has finished.
    eng::Node& node = attach(std::move(made), r, root, parent);
    byId_[key] = &node;
    // Stores the sound only. The node takes no touches through NodeEx until a click is bound to
    // it, and the sound then plays on a click unless that binding asks for none.
    NodeEx::addNodeClickListener(node, playClick);
    Placement placement = placementOf(r);
    if (placement.screenAligned) aligned_.push_back({&r, &node});
    if (!placement.widget.is_null()) NodeExtras::of(node).ccc = std::move(placement.widget);
    if (flag(r, "overlap")) NodeExtras::of(node).overlapMeant = true;
}

eng::Node& CreatorBuilder::attach(std::unique_ptr<eng::Node> node, const Json& r, eng::Node& root, eng::Node* parent) {
    if (!parent) return root.addChild(std::move(node));
    // Tested before ScrollView because a ListView is a ScrollView too; the other way round this
    // branch would not be reached.
    if (auto* list = dynamic_cast<eng::ListView*>(parent)) {
        // Only records of type "Node" become items of the list. Other kinds go into its inner
        // container as ordinary children.
        if (text(r, "type") == "Node") return list->pushBackCustomItem(std::move(node));
        return list->getInnerContainer().addChild(std::move(node));
    }
    // Takes the scroll views that are not lists, such as the PageView from makeScrollView.
    if (auto* pages = dynamic_cast<eng::ScrollView*>(parent)) {
        return pages->getInnerContainer().addChild(std::move(node));
    }
    eng::Node& added = parent->addChild(std::move(node));
    // A radio button needs both steps: being a child of the group and being registered with it.
    // The reference returned by addChild is used because `node` has been moved from.
    if (auto* group = dynamic_cast<eng::RadioButtonGroup*>(parent)) {
        if (auto* radio = dynamic_cast<eng::RadioButton*>(&added)) group->addRadioButton(*radio);
    }
    return added;
}

void CreatorBuilder::applyCommon(eng::Node& node, const Json& r) const {
    // Only an explicit false hides the node; a missing `show`, or one that is not a boolean such
    // as 0, changes nothing.
    if (const Json* show = field(r, "show"); show && show->is_boolean() && !show->get<bool>()) node.setVisible(false);
    if (std::string name = text(r, "name"); !name.empty()) node.setName(std::move(name));
    if (auto s = pair(r, "scale")) node.setScale(s->x, s->y);
    // Runs after the maker, so an anchor in the record replaces one the maker set, such as the
    // lower-left corner given to scroll views.
    if (auto a = pair(r, "anchor")) node.setAnchorPoint(*a);
    auto* label = dynamic_cast<eng::Label*>(&node);
    if (label) {
        // A label's alpha is handled along with its colour and does not touch the node's opacity,
        // unlike that of the other kinds below.
        colourLabel(*label, r);
    } else if (const Json* alpha = field(r, "alpha"); alpha && alpha->is_number()) {
        node.setOpacity(static_cast<uint8_t>(std::clamp(alpha->get<float>(), 0.f, 255.f)));
    }
    // A label measures itself (its box comes from `overflow` with `size`); a mask's size went
    // to its stencil.
    if (!label && text(r, "type") != "Mask") {
        // For the same reason of order, a size in the record wins over the one the node took from
        // its image.
        if (auto s = contentSize(node, r)) node.setContentSize(*s);
    }
    if (auto p = pair(r, "pos")) node.setPosition(*p);
    applyRotationSkew(node, r);
    if (const Json* c = field(r, "color"); c && c->is_object()) {
        if (label) {
            colourLabel(*label, r);
        } else {
            const eng::Color4B col = color(*c);
            node.setColor({col.r, col.g, col.b});
        }
    }
}

std::unique_ptr<eng::Node> CreatorBuilder::makeNode(const Json& r, const std::string& type, eng::Node* parent) {
    using Maker = std::function<std::unique_ptr<eng::Node>(CreatorBuilder&, const Json&, eng::Node*)>;
    // The table is static and serves every builder, so each maker receives the builder as an
    // argument and must not capture `this`. A new type needs an entry here and, if it cannot do
    // without some field, one in requiredFields.
    static const std::map<std::string, Maker> makers = {
        {"Node", [](auto&, auto&, auto*) { return std::make_unique<eng::Widget>(); }},
        {"Sprite", [](auto& b, auto& r, auto*) { return b.makeSprite(r); }},
        {"Label", [](auto& b, auto& r, auto*) { return b.makeLabel(r); }},
        {"Button", [](auto& b, auto& r, auto*) { return b.makeButton(r); }},
        {"Toggle", [](auto& b, auto& r, auto* p) { return b.makeToggle(r, p); }},
        {"ToggleGroup", [](auto&, auto&, auto*) { return std::make_unique<eng::RadioButtonGroup>(); }},
        {"EditBox", [](auto& b, auto& r, auto*) { return b.makeEditBox(r); }},
        {"ScrollView", [](auto& b, auto& r, auto*) { return b.makeScrollView(r, false); }},
        {"PageView", [](auto& b, auto& r, auto*) { return b.makeScrollView(r, true); }},
        {"ProgressBar", [](auto& b, auto& r, auto*) { return b.makeProgressBar(r); }},
        {"Slider", [](auto& b, auto& r, auto*) { return b.makeSlider(r); }},
        {"Mask", [](auto& b, auto& r, auto*) { return b.makeMask(r); }},
        {"Skeleton", [](auto& b, auto& r, auto*) { return b.makeSkeleton(r); }},
        {"ParticleSystem", [](auto& b, auto& r, auto*) { return b.makeParticle(r); }},
        {"Animation", [](auto&, auto& r, auto*) { return makeClipPlayer(r); }},
        {"WebView", [](auto&, auto&, auto*) { return std::make_unique<eng::WebView>(); }},
        {"VideoPlayer", [](auto& b, auto& r, auto*) { return b.makeVideoPlayer(r); }},
    };
    auto it = makers.find(type);
    return it == makers.end() ? nullptr : it->second(*this, r, parent);
}

std::unique_ptr<eng::Node> CreatorBuilder::makeClipPlayer(const Json& r) {
    auto player = std::make_unique<CreatorAnimation>();
    std::vector<std::string> clips;
    // Entries that are not strings are dropped: ["a", 3, "b"] gives the clips a and b. Without a
    // list the player starts with no clips.
    if (const Json* list = field(r, "clips"); list && list->is_array()) {
        for (const Json& c : *list)
            if (c.is_string()) clips.push_back(c.get<std::string>());
    }
    player->init(text(r, "defaultClip"), clips);
    player->setPlayOnLoad(flag(r, "playOnLoad"));
    return player;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeSprite(const Json& r) {
    ResManager::SpriteOptions options;
    // Only the number 1 asks for nine-slice drawing; true is not a number, so it reads as 0 here.
    options.scale9 = number(r, "scale9") == 1;
    auto sprite = ResManager::getInstance().loadSprite(CreatorLoader::modifyThemeRes(text(r, "url")), options);
    if (const Json* blend = field(r, "blend"); blend && blend->is_object()) {
        eng::BlendFunc f;
        // Each factor falls back separately, so a record with only `src` keeps the default `dst`.
        // The detour through float loses nothing for whole numbers up to 16777216.
        f.src = static_cast<int>(number(*blend, "src", static_cast<float>(f.src)));
        f.dst = static_cast<int>(number(*blend, "dst", static_cast<float>(f.dst)));
        sprite->setBlendFunc(f);
    }
    return sprite;
}

// Every style change lays the text out again, so a label is styled empty and gets its text
// last (buildRecord).
std::unique_ptr<eng::Node> CreatorBuilder::makeLabel(const Json& r) {
    const std::string str;
    const std::string font = text(r, "font");
    const int size = static_cast<int>(number(r, "fontSize", 20));
    // The clamp keeps the cast within 0 to 2: a missing value gives 0 and 7 gives 2.
    const auto h = static_cast<eng::TextHAlignment>(std::clamp(static_cast<int>(number(r, "h")), 0, 2));
    const auto v = static_cast<eng::TextVAlignment>(std::clamp(static_cast<int>(number(r, "v")), 0, 2));
    std::unique_ptr<eng::Label> label;
    // A record without labelType reads as 3 and takes the default branch, a system font.
    switch (static_cast<int>(number(r, "labelType", 3))) {
        case 0:
            label = eng::Label::createWithTTF(director_, str, font, size, {}, h, v);
            break;
        case 1:
            label = eng::Label::createWithBMFont(director_, font, str);
            label->setHorizontalAlignment(h);
            break;
        case 2:
            label = eng::Label::createWithCharMap(director_, font, static_cast<int>(number(r, "w")),
                                                  static_cast<int>(number(r, "h")));
            break;
        default:
            label = eng::Label::createWithSystemFont(director_, str, font, size);
            label->setHorizontalAlignment(h);
            label->setVerticalAlignment(v);
            break;
    }
    if (const Json* overflow = field(r, "overflow"); overflow && overflow->is_number()) {
        // Overflow needs a box to work against, so without a `size` it is ignored. This is also
        // the only use of a label's `size`, since applyCommon leaves labels out.
        if (auto s = pair(r, "size", "w", "h")) {
            label->setDimensions(s->x, s->y);
            label->setOverflow(static_cast<eng::LabelOverflow>(std::clamp(overflow->get<int>(), 0, 3)));
        }
    }
    if (const Json* outline = field(r, "outline"); outline && outline->is_object()) {
        const Json* c = field(*outline, "color");
        // The outline's alpha comes from the "a" inside its own colour, while the text takes its
        // alpha from the record's `alpha` field.
        const eng::Color4B col =
            c ? color(*c, static_cast<uint8_t>(std::clamp(number(*c, "a", 255), 0.f, 255.f))) : eng::Color4B{};
        label->enableOutline(col, static_cast<int>(number(*outline, "w", 1)));
    }
    if (flag(r, "enableWrap")) label->enableWrap(true);
    return label;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeButton(const Json& r) {
    const std::string normal = CreatorLoader::modifyThemeRes(text(r, "normal"));
    auto optional = [&](const char* key) {
        std::string path = text(r, key);
        // Empty when the state has no image or names the same one as `normal`, and the load for
        // that state is then left out. The paths are compared as written in the record, before the
        // theme is applied.
        return path.empty() || path == text(r, "normal") ? std::string() : CreatorLoader::modifyThemeRes(path);
    };
    const std::string press = optional("press");
    const std::string disable = optional("disable");
    auto button = std::make_unique<eng::Button>();
    button->loadTextureNormal(director_, resName(normal), resType(normal));
    if (!press.empty()) button->loadTexturePressed(director_, resName(press), resType(press));
    if (!disable.empty()) button->loadTextureDisabled(director_, resName(disable), resType(disable));
    // Cap insets known for the normal image are enough to turn nine-slice on; the record has no
    // say in it here, unlike for progress bars and sliders.
    if (auto insets = ResManager::getInstance().getResCapInsets(normal)) {
        button->setScale9Enabled(true);
        button->setCapInsets(*insets);
    }
    // In the record 1 means no zoom, while the button takes the difference from 1: 1.25 becomes
    // 0.25, and a missing field becomes 0.
    button->setZoomScale(number(r, "zoomScale", 1.f) - 1.f);
    button->setPressedActionEnabled(false);
    button->setCascadeColorEnabled(true);
    // The same grey as the press tint in NodeEx, so a press looks alike whether the button or a
    // bound node click handles it.
    button->setPressedTint({128, 128, 128});
    // Plays the sound for the button's own presses. Binding a click through NodeEx turns the
    // button's touch handling off, and the sound then comes from the hook set in buildRecord.
    button->addTouchEventListener([](eng::Widget&, eng::Widget::TouchEventType type) {
        if (type == eng::Widget::TouchEventType::ENDED) playClick();
    });
    return button;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeToggle(const Json& r, eng::Node* parent) {
    const std::string normal = text(r, "normal");
    const std::string cross = text(r, "cross");
    std::unique_ptr<eng::CheckButton> toggle;
    // Under a group the toggle has to be a RadioButton, as attach registers only those with the
    // group. Under any other parent it is a CheckBox that stands alone.
    if (dynamic_cast<eng::RadioButtonGroup*>(parent)) {
        // One resource type covers both images, so `cross` must be the same kind of resource as
        // `normal`, both atlas frames or both files.
        toggle = std::make_unique<eng::RadioButton>(director_, resName(normal), resName(cross), resType(normal));
    } else {
        toggle = std::make_unique<eng::CheckBox>(director_, resName(normal), resName(cross), resType(normal));
    }
    toggle->setSelected(flag(r, "check"));
    return toggle;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeEditBox(const Json& r) {
    // The required-field check proves only that `size` is there; if it is not an object, the box
    // starts at 0 x 0.
    const auto size = pair(r, "size", "w", "h").value_or(eng::Vec2{});
    const std::string url = text(r, "url");
    auto box = std::make_unique<eng::EditBox>(director_, eng::Size{size.x, size.y}, url.empty() ? url : resName(url),
                                              resType(url));
    box->setReturnType(static_cast<eng::EditReturnType>(std::clamp(static_cast<int>(number(r, "returnType")), 0, 5)));
    // A missing inputMode gives 6, while the other two settings start from 0. The clamps keep the
    // casts in range: a returnType of 9 becomes 5.
    box->setInputMode(static_cast<eng::EditInputMode>(std::clamp(static_cast<int>(number(r, "inputMode", 6)), 0, 6)));
    box->setInputFlag(static_cast<eng::EditInputFlag>(std::clamp(static_cast<int>(number(r, "inputFlag")), 0, 5)));
    // The settings from here on are touched only when the record has them, which leaves the edit
    // box's own defaults in place otherwise.
    if (field(r, "fontSize")) box->setFontSize(static_cast<int>(number(r, "fontSize")));
    if (field(r, "maxLength")) box->setMaxLength(static_cast<int>(number(r, "maxLength")));
    if (const Json* c = field(r, "fontColor")) box->setFontColor(color(*c));
    if (field(r, "pFontSize")) box->setPlaceholderFontSize(static_cast<int>(number(r, "pFontSize")));
    if (const Json* c = field(r, "pFontColor")) box->setPlaceholderFontColor(color(*c));
    if (field(r, "text")) box->setText(text(r, "text"));
    if (field(r, "pText")) box->setPlaceHolder(text(r, "pText"));
    if (const std::string normal = text(r, "normal"); !normal.empty()) {
        if (auto insets = ResManager::getInstance().getResCapInsets(normal)) box->setBackgroundCapInsets(*insets);
    }
    return box;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeScrollView(const Json& r, bool pages) {
    std::unique_ptr<eng::ScrollView> view;
    if (pages) {
        view = std::make_unique<eng::PageView>();
    } else {
        view = std::make_unique<eng::ListView>();
    }
    // Horizontal wins when both flags are set; with neither, the view keeps the direction it was
    // created with.
    if (flag(r, "horizontal")) {
        view->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    } else if (flag(r, "vertical")) {
        view->setDirection(eng::ScrollView::Direction::VERTICAL);
    }
    view->setClippingEnabled(true);
    view->setScrollBarEnabled(false);
    view->setAnchorPoint({0.f, 0.f});
    return view;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeProgressBar(const Json& r) {
    const std::string url = CreatorLoader::modifyThemeRes(text(r, "url"));
    auto bar = std::make_unique<eng::LoadingBar>(director_, resName(url), resType(url), number(r, "percent"));
    // Nine-slice has to be asked for with the number 1. The bar is stretched even when no insets
    // are known for its image; they only refine how.
    if (number(r, "scale9") == 1) {
        bar->setScale9Enabled(true);
        if (auto insets = ResManager::getInstance().getResCapInsets(url)) bar->setCapInsets(*insets);
    }
    return bar;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeSlider(const Json& r) {
    const std::string bar = text(r, "bar");
    auto slider = std::make_unique<eng::Slider>();
    slider->loadBarTexture(director_, resName(bar), resType(bar));
    const std::string normal = text(r, "normal");
    auto optional = [&](const char* key) {
        std::string path = text(r, key);
        // An empty path is handed on as it is, so the resource manager is not asked to resolve a
        // name that is not there.
        return path.empty() ? path : resName(path);
    };
    // All three ball images load with the type found for `normal`, so `press` and `disable` must
    // be the same kind of resource.
    slider->loadSlidBallTextures(director_, resName(normal), optional("press"), optional("disable"), resType(normal));
    if (number(r, "scale9") == 1) {
        slider->setScale9Enabled(true);
        if (auto insets = ResManager::getInstance().getResCapInsets(bar)) slider->setCapInsets(*insets);
    }
    return slider;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeMask(const Json& r) {
    const std::string url = text(r, "url");
    // Other mask types, or a mask without an image, build nothing; their children then find no
    // parent and end up under the root.
    if (number(r, "maskType") != 2 || url.empty()) return nullptr;
    ResManager& res = ResManager::getInstance();
    const auto insets = res.getResCapInsets(url);
    ResManager::SpriteOptions options;
    options.scale9 = insets.has_value();
    auto stencil = res.loadSprite(CreatorLoader::modifyThemeRes(url), options);
    if (auto s = pair(r, "size", "w", "h")) {
        // With insets the stencil is stretched to the full size. Without them it is scaled evenly
        // by width alone: an image 100 wide for a mask 200 wide gets scale 2, whatever the height.
        // The width test keeps an empty image from causing a division by zero.
        if (insets) {
            stencil->setContentSize({s->x, s->y});
        } else if (stencil->getContentSize().width > 0) {
            stencil->setScale(s->x / stencil->getContentSize().width);
        }
    }
    auto clip = std::make_unique<eng::ClippingNode>(std::move(stencil));
    clip->setAlphaThreshold(number(r, "alphaThreshold", 1.f));
    clip->setInverted(flag(r, "inverted"));
    return clip;
}

// Accepts a path with exactly one dot that is neither its first nor its last character:
// "hero/run.json" gives "hero/run", while "hero", ".json", "hero." and "a.b.json" give nothing.
std::optional<std::string> CreatorBuilder::skeletonBase(const std::string& url) {
    const auto dot = url.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == url.size() || url.find('.', dot + 1) != std::string::npos)
        return std::nullopt;
    return url.substr(0, dot);
}

std::unique_ptr<eng::Node> CreatorBuilder::makeSkeleton(const Json& r) {
    const std::optional<std::string> base = skeletonBase(text(r, "url"));
    if (!base) return nullptr;
    // Both file names come from the base, so the extension written in the url does not matter.
    auto skeleton = eng::SkeletonAnimation::create(director_, *base + ".json", *base + ".atlas");
    skeleton->setTimeScale(number(r, "timeScale", 1.f));
    if (std::string animation = text(r, "defaultAnimation"); !animation.empty()) {
        // Read now and copied into the callback, which runs later, when the record may be gone.
        const bool loop = flag(r, "loop");
        // Started on its first frame on screen, as a one-shot action of the node.
        NodeEx::performWithDelay(
            *skeleton,
            [ref = skeleton->getRef(), animation, loop] {
                // The node is reached through its checked reference and not a raw pointer, so the
                // callback does nothing if the skeleton no longer exists.
                if (auto* s = dynamic_cast<eng::SkeletonAnimation*>(ref.get())) s->setAnimation(0, animation, loop);
            },
            0.f);
    }
    return skeleton;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeParticle(const Json& r) {
    // The url goes to the engine as written, without the theme change that makeSprite applies.
    auto particles = eng::ParticleSystem::create(director_, text(r, "url"));
    particles->resetSystem();
    return particles;
}

std::unique_ptr<eng::Node> CreatorBuilder::makeVideoPlayer(const Json& r) {
    // The desktop build has no video playback; the record builds nothing there.
    (void)r;
    return nullptr;
}

void CreatorBuilder::alignToScreen(const Aligned& item, const eng::Node& root) const {
    const Json& r = *item.record;
    // Only records with an id are moved; an alignment field on any other record has no effect.
    if (!field(r, "id")) return;
    eng::Node& node = *item.node;
    const eng::Rect world = node.getCascadeBoundingBox();
    const eng::Vec2 lowerLeft = root.convertToNodeSpace(world.origin);
    // The corner is converted to root space but the size stays in world units, so the sums below
    // expect a root without scale or rotation. The resulting shift is added to a position in the
    // parent's space, which expects the same of the parents in between.
    const eng::Rect box{lowerLeft.x, lowerLeft.y, world.size.width, world.size.height};
    eng::Vec2 pos = node.getPosition();
    const bool left = field(r, "leftAlign") != nullptr;
    const bool right = field(r, "rightAlign") != nullptr;
    if (left && right) {
        // Held at both sides, the node is scaled and its x stays. The larger ratio decides: a
        // display 1624 wide and 900 high gives max(900 / 750, 1624 / 1624) = 1.2.
        node.setScale(std::max(display().height / 750.f, display().width / 1624.f));
    } else if (left) {
        // The wide variant counts only when CC_WIDTH_RATIO is set and the record has that field;
        // otherwise the plain margin applies.
        const char* key = display().CC_WIDTH_RATIO && field(r, "leftWideAlign") ? "leftWideAlign" : "leftAlign";
        // Shifts by the distance between the wanted edge and the present one, so the anchor does
        // not matter. With c_safe_left 40, a margin of 10 and the box starting at 65, x changes by
        // -15 and the box starts at 50.
        pos.x += (display().c_safe_left + number(r, key)) - box.origin.x;
    } else if (right) {
        const char* key = display().CC_WIDTH_RATIO && field(r, "rightWideAlign") ? "rightWideAlign" : "rightAlign";
        // The margin is measured inwards from the right: with c_safe_right 1580, a margin of 20
        // and a box ending at 1500, x grows by 60 and the box ends at 1560.
        pos.x += (display().c_safe_right - number(r, key)) - (box.origin.x + box.size.width);
    }
    // Top wins when a record has both; unlike left with right, the pair does not scale the node.
    if (field(r, "topAlign")) {
        pos.y += (display().c_safe_top - number(r, "topAlign")) - (box.origin.y + box.size.height);
    } else if (field(r, "bottomAlign")) {
        pos.y += (display().c_safe_bottom + number(r, "bottomAlign")) - box.origin.y;
    }
    node.setPosition(pos);
}
