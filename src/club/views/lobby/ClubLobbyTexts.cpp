#include "club/views/lobby/ClubLobbyTexts.h"

#include "club/ClubLocalize.h"
#include "club/views/ClubViewKit.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

namespace {

constexpr const char* kHeadName = "ownerHead";
// Shown while a club has no owner's head, or gives one that is no text.
constexpr const char* kDefaultHead = "club/lobby/top/head.png";

std::string textOf(const Json& club, const char* key) {
    return Record::toText(Record::field(club, key)).value_or("");
}

}  // namespace

namespace ClubLobbyTexts {

int64_t clubIdOf(const Json& club) {
    return Record::toInt64(Record::field(club, "clubId")).value_or(-1);
}

std::string clubName(const Json& club, int length) {
    return StringUtil::clipString(textOf(club, "clubName"), length);
}

std::string clubNumber(const Json& club) {
    return ClubLocalize::format("${clubAlias}ID:") + std::to_string(clubIdOf(club));
}

std::string owner(const Json& club, int length) {
    const std::string name = textOf(club, "presidentNickName");
    return ClubLocalize::format("${clubOwnerAlias}:") + (length > 0 ? StringUtil::clipString(name, length) : name);
}

void setText(eng::Node* root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root ? root->getChildByName(name) : nullptr)) label->setString(text);
}

void setColour(eng::Node* node, unsigned char r, unsigned char g, unsigned char b) {
    auto* label = dynamic_cast<eng::Label*>(node);
    if (!label) return;
    // A TrueType label carries its colour in the text; the others take the node's colour.
    if (label->getKind() == eng::Label::Kind::TTF) {
        label->setTextColor({r, g, b, 255});
    } else {
        label->setColor({r, g, b});
    }
}

void putHead(eng::Node* holder, const Json& club, int size) {
    if (!holder) return;
    if (eng::Node* old = holder->getChildByName(kHeadName)) {
        // Removal waits for the frame's end: unnamed, a second redraw of this frame keeps it.
        old->setName("");
        old->removeFromParent();
    }
    const std::string avatar = textOf(club, "presidentAvatar");
    auto head = clubCreateRectRoundHead(avatar.empty() ? kDefaultHead : avatar, static_cast<float>(size));
    const eng::Size box = holder->getContentSize();
    head->setPosition(box.width / 2, box.height / 2);
    holder->addChild(std::move(head), 0, kHeadName);
}

}  // namespace ClubLobbyTexts
