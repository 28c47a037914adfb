/*
 * Replaces placeholders such as ${clubAlias} with the club's display words, in single strings, in
 * room error texts and across whole node trees. All of them go through format, which takes its
 * words from one fixed table.
 */
#include "club/ClubLocalize.h"

#include <array>
#include <cctype>
#include <utility>

#include "club/config/ClubConsts.h"
#include "engine/core/Node.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kAliases = {{
    {"clubAlias", "竞技馆"},
    {"clubOwnerAlias", "馆长"},
    {"monthCardAlias", "月卡"},
    {"playWayAlias", "楼层"},
    {"roomAlias", "房间"},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// word is unknown.
const std::string_view* aliasOf(std::string_view word) {
    for (const auto& [name, text] : kAliases) {
        if (name == word) return &text;
    }
    return nullptr;
}

bool isWordChar(char c) {
    // The cast is needed because UTF-8 bytes can be negative as char, which isalnum does not
    // accept.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// One pass, and inserted words are not scanned again. "${roomAlias}A" has its brace at index 11,
// so "房间" is written and reading goes on at 12 with "A". Unknown names and unclosed placeholders
// are copied unchanged.
std::string ClubLocalize::format(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "${") == 0) {
            std::size_t end = i + 2;
            while (end < text.size() && isWordChar(text[end])) ++end;
            if (end > i + 2 && end < text.size() && text[end] == '}') {
                const std::string_view* alias = aliasOf(text.substr(i + 2, end - i - 2));
                out.append(alias ? *alias : text.substr(i, end + 1 - i));
                i = end + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// The first entry with the code wins; an unlisted code such as 99 gives "未知错误: 99".
std::string ClubLocalize::errorRoomText(int statusCode) {
    for (const auto& [code, text] : clubConsts::ERROR_ROOM) {
        if (code == statusCode) return format(text);
    }
    return "未知错误: " + std::to_string(statusCode);
}

// Walks the tree depth first. Text widgets and edit boxes end their branch, while a plain label is
// formatted and its children are still visited.
void ClubLocalize::formatLabels(eng::Node& node) {
    // Text widgets and edit boxes draw through labels of their own: they are formatted through
    // their own setters, which keep what they hold and what they draw the same.
    if (auto* text = dynamic_cast<eng::Text*>(&node)) {
        text->setString(format(text->getString()));
        return;
    }
    if (auto* box = dynamic_cast<eng::EditBox*>(&node)) {
        if (!box->getText().empty()) box->setText(format(box->getText()));
        box->setPlaceHolder(format(box->getPlaceHolder()));
        return;
    }
    if (auto* label = dynamic_cast<eng::Label*>(&node)) label->setString(format(label->getString()));
    for (const auto& child : node.getChildren()) formatLabels(*child);
}
