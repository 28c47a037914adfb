#pragma once

// The club flows' bed with what every club screen test does on screen: waiting for the
// answers out, tapping nodes as a finger would, reading labels and boxes, and shooting the
// screen checked for overlaps.
#include <filesystem>
#include <string>

#include "club/controller/ClubFlowBed.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "support/engine/ScreenPictures.h"

class ClubScreenBed : public ClubFlowBed {
protected:
    // Until the answers of the requests out have come: the loading mask goes with the last.
    void settle() {
        EXPECT_TRUE(pumpUntil([] { return !LoadingFrame::getNode() || !LoadingFrame::getNode()->isVisible(); }));
        advance(0.1);
    }
    // A tap at the node's centre, then time for the tap to count.
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        hd_->tap(eng::test::HeadlessDirector::centreOf(*node));
        advance(0.15);
    }
    static void type(eng::Node* root, const std::string& route, const std::string& text) {
        auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(root, route));
        ASSERT_NE(box, nullptr) << route;
        box->setText(text);
    }
    static std::string labelText(eng::Node* root, const std::string& route) {
        auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(root, route));
        return label ? label->getString() : "<none>";
    }
    static bool shown(eng::Node* root, const std::string& route) {
        return clubIsVisible(clubGetChildByRoute(root, route));
    }
    void shoot(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }
};
