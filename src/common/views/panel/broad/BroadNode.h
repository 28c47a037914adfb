#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/view/BaseNode.h"
#include "engine/core/ActionHandle.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vec2.h"

class BroadData;
namespace eng {
class Label;
}

// The marquee strip near the top of the screen: a type title and a text, entering with a short
// animation and rolling upwards from one text to the next every few seconds; it hides when
// its list runs out and asks the controller for more. Texts are shown as plain text. Lives on
// the scene manager's marquee layer for the rest of the run. Main thread only.
class BroadNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_broad_node";
    static constexpr float kShowTime = 3.f;
    static constexpr float kStartExtra = 1.2f;
    static constexpr float kRollTime = 0.5f;
    static constexpr float kRollDistance = 36.f;

    using Entry = std::shared_ptr<BroadData>;

    BroadNode();

    void pushShowList(const std::vector<Entry>& entries);
    void showNext();
    void runStartAction();
    void runNextAction(bool typeChanged);
    void flushClubBroad(const Entry& club);
    void checkClearClub();
    void clearShowList();

    const Entry& getCurBroadData() const { return _curBroadData; }
    const std::vector<Entry>& getBroadList() const { return _broadList; }

protected:
    void onLoad() override;

private:
    void bindNodes();
    void showAtOnce(const BroadData& entry);
    void afterDelay(float seconds);
    void roll(eng::Label* label, eng::Label* twin, eng::Vec2 home);
    static void setText(eng::Label* label, const std::string& text);

    eng::NodeRef _icon, _back, _content;
    eng::Label* _title = nullptr;
    eng::Label* _txt = nullptr;
    eng::Label* _titleAct = nullptr;
    eng::Label* _txtAct = nullptr;
    eng::Vec2 _iconPos, _backPos, _titlePos, _txtPos;
    Entry _curBroadData;
    std::vector<Entry> _broadList;
    std::optional<eng::ActionHandle> nextStep_;
};
