#pragma once

#include <array>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Button;
}

namespace phz {

class PHZGameData;
class PHZPlayerData;

// The box a tap on a seat's avatar opens beside that seat: the player's avatar and frame,
// nickname, location and room-owner tag, and four emoji buttons: props to throw at another
// player, or the own player's emotes. A tap on a button sends the emoji and closes the box;
// buttons whose emoji is cooling down are disabled, with the seconds left shown under them.
// Each opening makes a new box. It reads the player by guid from the round controller's
// record, so it never holds a record the round has replaced. Main thread only.
class UserInfoBox : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.game.UserInfoBox";
    static constexpr const char* LAYOUT = "phz.layout.layout_game_userinfo_box";
    static constexpr const char* COUNT_DOWN_FORMAT = "%s       %s      %s      %s";
    static constexpr const char* BLANK_SLOT = "    ";
    static constexpr float kCdTick = 0.5f;
    static constexpr float kAvatarSize = 85.f;
    static constexpr float kFrameSize = 117.3f;
    static constexpr float kSideInset = 450.f;
    static constexpr float kEdgeInset = 200.f;

    struct Slot {
        const char* group;
        const char* node;
        int expression;
    };
    // The eight buttons in their order: four props ("other"), then four emotes ("self").
    static const std::array<Slot, 8> kSlots;

    // `player`: the seat's player as the seats name it ({guid, ...}).
    explicit UserInfoBox(const Json& player);
    static void registerClass();

    eng::Button* button(const char* node) const;
    const std::string& getGUid() const { return guid_; }
    bool isCdRunning() const { return schUpdateCd_.isActive(); }

protected:
    void onLoad() override;

private:
    const PHZPlayerData* player() const;
    eng::Node* node(const char* path) const;
    void showAvatar(const PHZPlayerData* p);
    void placeBox(int viewId);
    // The shown group's buttons: indexes into kSlots.
    std::size_t firstSlot() const { return isSelfCd_ ? 4 : 0; }
    void startCd();
    // Refreshes the shown group's buttons and the count line; false once nothing cools down.
    bool refreshCd();
    void onTap(std::size_t slot);

    std::string guid_;
    bool isSelfCd_ = false;
    eng::TimerHandle schUpdateCd_;
};

}  // namespace phz
