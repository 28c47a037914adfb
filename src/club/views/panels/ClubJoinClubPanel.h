#pragma once

#include <functional>
#include <string>

#include "core/view/BasePanel.h"

namespace eng {
class Director;
}

// The number keypad that joins a club (seven digits) or a room (six): twelve keys told apart by
// their position, a display of the typed digits and the close key. The callback gets the text
// as soon as it has all its digits; the keypad stays open for its controller to close, and
// after a refusal keeps its digits. Main thread only.
class ClubJoinClubPanel : public BasePanel {
public:
    // Makes the director's slot of the keypad being opened (the lobby start does, which
    // registers the keypad).
    static void createSlot(eng::Director& director);
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubJoinClubPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_join_club";
    static constexpr const char* PROMPT = "请输入%d位数%s号";

    using Callback = std::function<void(const std::string& digits)>;

    ClubJoinClubPanel(Callback callback, int digits = 7, std::string title = "加入${clubAlias}",
                      std::string name = "${clubAlias}");
    // Opens the keypad; the arguments wait for the factory, which takes them once.
    static void open(Callback callback, int digits, std::string title, std::string name);
    static void registerClass();

    // A key by its position 1 to 12: "1".."9", "清除", "0", "删除".
    void pressKey(int position);
    const std::string& getText() const { return text_; }
    // The text as shown: each digit after two blanks.
    static std::string displayText(const std::string& digits);

protected:
    void onLoad() override;

private:
    void redraw();

    Callback callback_;
    int digits_;
    std::string title_;
    std::string name_;
    std::string text_;
};
