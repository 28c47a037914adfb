#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "engine/core/Size.h"

namespace eng {
class Director;
class ScrollView;
}  // namespace eng
class ClubRuleItemBase;

// The scrolling list of a client template's rule items: one widget per shown item, block by
// block; a saved client form restored into them; items shown and hidden as the items they
// depend on change; and the rule configuration assembled in its server and client forms.
// Listens to RULE_ITEM_CHANGED while it exists. Main thread only.
class ClubRuleItemList : public eng::Node {
public:
    // Makes the director's numbering of lists (the club start does).
    static void createSerials(eng::Director& director);
    static constexpr float SECTION_GAP = 6;
    static constexpr float EDGE_GAP = 4;
    // Each section's framed background is this much narrower than the view, and holds a
    // column of this width behind the items' titles.
    static constexpr float FRAME_INSET = 10;
    static constexpr float TITLE_COLUMN = 120;
    static constexpr const char* SECTION_FRAME = "club/set_rules/section_bg.png";
    static constexpr const char* SECTION_TITLES = "club/set_rules/section_title.png";

    ClubRuleItemList(const Json& clientTemplate, eng::Size viewSize, const Json& userRuleConfig = nullptr);
    ~ClubRuleItemList() override;

    Json getUserRuleConfig(bool toClient);
    Json getUserRuleConfigToServer() { return getUserRuleConfig(false); }
    Json getUserRuleConfigToClient() { return getUserRuleConfig(true); }

    // The shown widgets in the list's order: block by block, within a block last shown first.
    const std::vector<ClubRuleItemBase*>& ruleItems() const { return ruleItems_; }
    // The shown widget of a field, or null.
    ClubRuleItemBase* findByField(const std::string& field) const;
    // The titles shown, top to bottom.
    std::vector<std::string> shownTitles() const;
    // The order in which the widgets were initialised at build, by title.
    const std::vector<std::string>& initOrder() const { return initOrder_; }
    eng::ScrollView& scrollView() { return *scroll_; }
    // The sections' backgrounds, top to bottom.
    const std::vector<eng::Node*>& sectionFrames() const { return frames_; }
    float contentHeight() const { return contentHeight_; }
    const Json& userRuleConfig() const { return userRuleConfig_; }

private:
    struct Pos {
        int block = 0;
        int index = 0;
        bool operator<(const Pos& o) const { return block != o.block ? block < o.block : index < o.index; }
    };
    std::unique_ptr<ClubRuleItemBase> makeWidget(const Json& item) const;
    bool isVisible(const Json& item, const Json* changedField = nullptr, const Json* changedValue = nullptr) const;
    Json initialValueOf(const std::string& field) const;
    Pos posOf(const ClubRuleItemBase& w) const;
    void addWidget(const Json& item, Pos pos);
    void initWidget(ClubRuleItemBase& w);
    void onChanged(const Json& event);
    void layout();
    void placeFrame(float bottom, float height);

    Json rule_;
    Json consumption_;
    eng::Size viewSize_;
    Json userRuleConfig_;
    eng::ScrollView* scroll_ = nullptr;
    std::vector<ClubRuleItemBase*> ruleItems_;
    std::vector<std::pair<ClubRuleItemBase*, Pos>> positions_;
    std::vector<std::unique_ptr<eng::Node>> retired_;
    std::vector<eng::Node*> frames_;
    std::vector<std::string> initOrder_;
    float contentHeight_ = 0;
    // While building, a controlling item's value is the one it takes from the saved form.
    bool building_ = true;
    std::string tag_;
};
