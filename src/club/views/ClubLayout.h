#pragma once

#include <optional>

#include "core/util/Service.h"
#include "engine/core/Size.h"

namespace eng {
class Node;
}

// Fits the club screens, drawn for 1334 by 750 points, to wider or taller displays and keeps
// the side insets (`CLUB_LAYOUT_OFFSET_X`) clear of notches: the backgrounds stretch by the
// increments, the title and the top-right buttons follow the screen's edges, and the layout
// loader's alignment data is applied against the parent's size. One per director; main
// thread only.
class ClubLayout : public Service<ClubLayout> {
public:
    static constexpr float DESIGN_WIDTH = 1334;
    static constexpr float DESIGN_HEIGHT = 750;
    static constexpr float RBG_OFFSET_X = 230;
    static constexpr float DESK_LIST_OFFSET_X = 235;
    static constexpr float SPECIAL_SCREEN_OFFSET_X = 44;

    // Settles the inset (the display's safe left edge unless given) and the increments.
    void init(std::optional<float> offsetX = std::nullopt);
    // The start-up of the inset: at once off iOS; on iOS once the native layer answers whether
    // the screen is notched (44 points then). Until that answer the inset is the safe left
    // edge and the increments stay 0.
    void initForPlatform();
    float offsetX() const { return offsetX_; }
    float increment() const { return increment_; }
    float incrementHeight() const { return incrementHeight_; }

    // A full-screen club panel's layout root: "bg", "lbg", "rbg", "title" and the top-right
    // buttons, each when present.
    void adapterWithLevel1(eng::Node& root) const;
    // A full-screen panel's layout root drawn from the screen's lower-left corner at the
    // screen's size: the background centred, then adapted as above, the top bar `topBarDrop`
    // below the top edge.
    void placeLevel1Root(eng::Node& root, float topBarDrop) const;
    void adapterTopLeft(eng::Node& node) const;
    void adapterTopRight(eng::Node& node) const;
    void adapterTopRightButtons(eng::Node* const* buttons, int count) const;
    void adapterLBG(eng::Node& node) const;
    void adapterRBG(eng::Node& node) const;
    void enlargeBackground(eng::Node& node) const;
    void enlargeBackgroundHeight(eng::Node& node) const;
    void enlargeBackgroundAll(eng::Node& node) const;
    // The alignment data of the node and all its descendants, against the parent's content
    // size (the display's without a parent).
    static void applyCCCWidget(eng::Node& node, const eng::Node* parent = nullptr);
    // Gives the node its size, then lays its children out against it again: a page or row made
    // at the layout's size and shown at the size its screen gives it.
    static void fitChildren(eng::Node& node, eng::Size size);
    // Scales the node uniformly until it covers the display.
    static void fillBackground(eng::Node& node);

private:
    // Moves the node so that its own box's lower-left corner sits at (x, y) in its parent.
    static void placeOwnBox(eng::Node& node, float x, float y);
    float rightEdgeX() const;

    float offsetX_ = 0;
    float increment_ = 0;
    float incrementHeight_ = 0;
};
