#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace phz {

class DeskCard;

// One seat's cards on the round result: its desk groups and hand columns side by side on a
// background that grows with them, hu-xi numbers under the winner's columns only, and a light
// around the winner's box.
class SettlementCardBox : public BaseNode {
public:
    static constexpr float kMinWidth = 470.f;
    static constexpr float kSideRoom = 110.f;
    static constexpr float kAreaGap = 30.f;
    static constexpr float kLabelGap = 13.f;
    static constexpr float kAreaBottom = 34.f;
    // How far the winner's light reaches out around the background.
    static constexpr float kLightRim = 8.f;

    SettlementCardBox();

    void setIsWin(bool on) { isWin_ = on; }
    bool getIsWin() const { return isWin_; }
    void isShowLight(bool on);
    void updateDeskCard(const Json& groups, const Json& counts);
    void updateHandCard(const Json& columns, const Json& counts);
    void layoutCardBox();
    const std::vector<DeskCard*>& getHandCards() const { return handCards_; }
    const std::vector<DeskCard*>& getDeskCards() const { return deskCards_; }

protected:
    void onLoad() override;

private:
    void fitBackground();

    eng::Node* light_ = nullptr;
    eng::Node* bg_ = nullptr;
    eng::Node* deskRoot_ = nullptr;
    eng::Node* handRoot_ = nullptr;
    std::vector<DeskCard*> handCards_;
    std::vector<DeskCard*> deskCards_;
    bool isWin_ = false;
};

}  // namespace phz
