/*
 * Builds a row of page dots and switches which one looks selected. reset() makes both pictures for
 * each dot and ends with select(), which later only changes their visibility. The two find dots by
 * the same generated name, so the holder should contain nothing but these dots.
 */
#include "match/views/MatchPageDots.h"

#include <memory>
#include <vector>

#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "match/config/ResConfig.h"
#include "match/views/MatchViewKit.h"

namespace {

std::string dotPicture(const char* which) {
    return std::string(match::ResConfig::MATCH_TIMER_RES) + "hall/timer_dot_" + which + ".png";
}

std::string dotName(std::size_t i) {
    return "dot_" + std::to_string(i);
}

}  // namespace

void MatchPageDots::reset(eng::Node* holder, std::size_t pages) {
    if (!holder) return;
    holder->removeAllChildren();
    std::vector<eng::Node*> dots;
    for (std::size_t i = 0; i < pages; ++i) {
        std::unique_ptr<eng::Sprite> back = ResManager::getInstance().loadSprite(dotPicture("off"));
        std::unique_ptr<eng::Sprite> sel = ResManager::getInstance().loadSprite(dotPicture("on"));
        auto dot = std::make_unique<eng::Node>();
        // The dot takes the size of its unselected picture, because sideBySide spaces nodes by
        // their content size.
        dot->setContentSize(back->getContentSize());
        back->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
        sel->setPosition(back->getPosition());
        dot->addChild(std::move(back), 0, "back");
        dot->addChild(std::move(sel), 0, "sel");
        dots.push_back(&holder->addChild(std::move(dot), 0, dotName(i)));
    }
    // Three dots 10 wide take 3 * 10 + 2 * 20 = 70, so their left edges are at -35, -5 and 25.
    MatchViewKit::sideBySide(dots, GAP);
    select(holder, 0);
}

void MatchPageDots::select(eng::Node* holder, std::size_t current) {
    if (!holder) return;
    for (std::size_t i = 0; i < holder->getChildrenCount(); ++i) {
        eng::Node* dot = holder->getChildByName(dotName(i));
        // A `current` past the last dot leaves every dot unselected.
        MatchViewKit::show(dot, "sel", i == current);
        MatchViewKit::show(dot, "back", i != current);
    }
}
