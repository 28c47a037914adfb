#pragma once

#include <string>

#include "club/views/ClubViewKit.h"
#include "core/Json.h"
#include "core/view/BasePanel.h"

// Creating a club: its name, checked against the sensitive words on every change and again on
// confirm; an empty name is refused here, every other rule is the server's, whose message the
// controller shows through the "showOther" command. The name goes out exactly as typed.
// One at a time; main thread only.
class ClubCreateClubPanel : public BasePanel, public ClubPanelCommands {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubCreateClubPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_create_club";
    static constexpr const char* GREEN_BUTTON = "club/common/A/55.png";
    static constexpr const char* GREY_BUTTON = "club/common/A/63.png";
    static constexpr int NAME_LENGTH = 20;

    explicit ClubCreateClubPanel(const Json& params);
    static void registerClass();

    void clubCommand(const std::string& method, const Json& args) override;
    // The general warning with the text; the sensitive-word warning hides.
    void showOther(const std::string& text);
    void onNameChanged(const std::string& text);
    void confirm();
    bool isGreen() const { return green_; }

protected:
    void onLoad() override;

private:
    // The sensitive word of the text, shown; false for a clean text.
    bool checkWord(const std::string& text);
    void setGreen(bool green);
    eng::Node* part(const char* route) const;

    Json operationMode_;
    Json monthCards_;
    bool green_ = true;
};
