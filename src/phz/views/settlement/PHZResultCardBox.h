#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace phz {

class DeskCard;

// A recorded hand drawn into another screen's node: the hand columns and the desk groups of a
// JSON text in the form of a round result's cards, the winning card marked on its first
// appearance. Drawn at 0.8 scale, centred on its position.
class PHZResultCardBox : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "phz.views.settlement.PHZResultCardBox";
    static constexpr float kMinWidth = 370.f;
    static constexpr float kSideRoom = 110.f;
    static constexpr float kScale = 0.8f;

    // Builds the popup of `text` into `parent`; nullptr (nothing added, logged) when the text
    // does not decode to a record.
    static PHZResultCardBox* show(const std::string& text, eng::Node& parent);

    explicit PHZResultCardBox(Json cards);

protected:
    void onLoad() override;

private:
    void markHuCard();

    Json cards_;
    std::vector<DeskCard*> drawn_;
};

}  // namespace phz
