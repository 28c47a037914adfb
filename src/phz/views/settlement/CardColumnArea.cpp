/*
 * Turns lists of card values into card nodes, stacked in columns and set side by side in a given
 * area. Each column is built and measured first, since its width decides where the next one
 * starts. The area owns the cards; the caller's list only borrows them, and a redraw removes the
 * area's earlier children, so the caller must drop old pointers itself.
 */
#include "phz/views/settlement/CardColumnArea.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/draw/Label.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr eng::Color4B kHuXiColour{110, 60, 24, 255};

// One column container, one card wide, its first card on top.
std::unique_ptr<eng::Node> makeColumn(const Json& values, std::vector<DeskCard*>& cards) {
    auto column = std::make_unique<eng::Node>();
    column->setAnchorPoint({0, 0});
    // A value that is no list makes an empty column of zero width, which takes no room but keeps
    // its index for the counts.
    const std::size_t n = values.is_array() ? values.size() : 0;
    float w = 0, h = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto card = CardFactory::createDeskCard(Record::asInt(values[i]));
        const eng::Size s = card->getContentSize();
        w = std::max(w, s.width);
        h = s.height;
        // Child positions count up from the bottom, so the index is reversed: with three cards 40
        // high, card 0 is centred at y = 100 and card 2 at y = 20. This takes the cards of a
        // column to be equally high.
        card->setPosition(s.width * 0.5f, static_cast<float>(n - 1 - i) * s.height + s.height * 0.5f);
        cards.push_back(&column->addChild(std::move(card), static_cast<int>(i)));
    }
    column->setContentSize({w, h * static_cast<float>(n)});
    return column;
}

}  // namespace

int CardColumnArea::huXiAt(const Json& counts, std::size_t index) {
    if (!counts.is_array() || index >= counts.size()) return 0;
    const Json& c = counts[index];
    if (c.is_number()) return c.get<int>();
    if (c.is_object() && c.contains("huXi") && c["huXi"].is_number()) return c["huXi"].get<int>();
    return 0;
}

bool CardColumnArea::draw(eng::Node& area, const Json& columns, const Json& counts, bool withLabels, float labelGap,
                          std::vector<DeskCard*>& cards) {
    // Tested before the children are removed, so a bad value leaves the earlier drawing standing.
    if (!columns.is_array()) return false;
    area.removeAllChildren();
    area.setAnchorPoint({0, 0});
    eng::Director* director = eng::Director::getInstance();
    float x = 0, height = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto column = makeColumn(columns[i], cards);
        const eng::Size s = column->getContentSize();
        column->setPosition(x, 0);
        area.addChild(std::move(column));
        if (withLabels && director) {
            auto label = eng::Label::createWithTTF(*director, std::to_string(huXiAt(counts, i)), resIndex::TTF_GENERAL1,
                                                   kHuXiFontSize);
            label->setTextColor(kHuXiColour);
            label->setPosition(x + s.width * 0.5f, -labelGap);
            area.addChild(std::move(label), 0, "huXi");
        }
        x += s.width;
        height = std::max(height, s.height);
    }
    area.setContentSize({x + kMargin, height});
    return true;
}

}  // namespace phz
