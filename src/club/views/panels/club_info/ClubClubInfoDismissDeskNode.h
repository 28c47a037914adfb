#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// The managers' page that closes one desk of the club by its six-digit number: a keypad types
// the number, the sixth digit looks the desk up, and a confirmation with the desk's state
// closes it. The number survives a cancelled confirmation and a failed lookup. Holds the
// club's record; main thread only.
class ClubClubInfoDismissDeskInfo : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_info_dismiss_desk";
    static constexpr std::size_t MAX_LENGTH = 6;
    // Places of the keys that do not type a digit (from 1).
    static constexpr int CLEAR_KEY = 10;
    static constexpr int ZERO_KEY = 11;
    static constexpr int DELETE_KEY = 12;

    explicit ClubClubInfoDismissDeskInfo(const Json& club);

    // What the key at that place (1 to 12) does.
    void pressKey(int place);
    const std::string& inputNumber() const { return inputNumber_; }
    // "  1  2  3": every digit preceded by two spaces.
    static std::string spaced(const std::string& digits);

protected:
    void onLoad() override;

private:
    Json clubId() const;
    void redraw();
    void lookUp();
    void confirm(const Json& deskInfo);

    Json club_;
    std::string inputNumber_;
};
