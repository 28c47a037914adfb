#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// A row of the club's ranking lists, built on its item layout: a frame as wide as the list
// (its widgets aligned to it) holding a head image and labels. Main thread only.
class ClubRankRow : public BaseNode {
public:
    static constexpr float ROW_HEIGHT = 80;
    static constexpr float HEAD_SIZE = 60;

    ClubRankRow(std::string clsName, const std::string& layoutPath, float width);

    eng::Node* part(const std::string& name) const;
    std::string textOf(const std::string& name) const;

protected:
    void setText(const std::string& name, const std::string& text);
    // The avatar in the `head` holder through the rounded-box mask; a reused row drops the
    // picture of its previous record first.
    void setHead(const Json& avatar);

private:
    std::optional<std::string> shownAvatar_;  // the picture the head shows, once placed
};
