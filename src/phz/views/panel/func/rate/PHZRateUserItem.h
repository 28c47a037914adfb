#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/view/BaseNode.h"

namespace phz {

class PHZRateResultData;

// One player's row in the gold-table result's list: head and frame, nickname, location, the
// seat tag and the outcome picture, with the selection background of the shown row.
class PHZRateUserItem : public BaseNode {
public:
    static constexpr float kWidth = 360.f;
    static constexpr float kHeight = 96.f;
    static constexpr float kAvatarSize = 78.f;
    static constexpr float kFrameSize = 107.64f;
    static constexpr int kNickChars = 5;
    static constexpr int kLocationChars = 7;

    // `position`: the row's place in the result's list order.
    PHZRateUserItem(std::shared_ptr<const PHZRateResultData> record, std::size_t position);

    void setSelected(bool selected, std::size_t position);
    void setShowLine(bool visible);
    bool isSelected() const { return selected_; }
    const std::string& getGUid() const { return guid_; }

protected:
    void onLoad() override;

private:
    eng::Node* part(const char* path) const;

    std::shared_ptr<const PHZRateResultData> record_;
    std::size_t position_;
    std::string guid_;
    bool selected_ = false;
};

}  // namespace phz
