#pragma once

#include <functional>

#include "common/config/AttiredEnums.h"
#include "core/view/BaseNode.h"

// One table-type button of the cloth tab: the selected look, or the unselected one that
// can be tapped.
class AttiredDeskBtn : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.attried.AttiredDeskBtn";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_attried_user_deskBtnItem";
    static constexpr float WIDTH = 180;
    static constexpr float HEIGHT = 70;
    using TapCallback = std::function<void(int position)>;

    AttiredDeskBtn(CMNEnums::AttiredTableTab entry, int position, TapCallback onTap);

    void setSelect(bool selected);
    const CMNEnums::AttiredTableTab& getData() const { return entry_; }
    bool isSelected() const;

protected:
    void onLoad() override;

private:
    CMNEnums::AttiredTableTab entry_;
    int position_;
    TapCallback onTap_;
};
