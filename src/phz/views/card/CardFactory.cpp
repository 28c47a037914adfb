/*
 * Builds each kind of card node with its constructor and hands sole ownership to the caller. The
 * header only forward-declares the card classes, so code that destroys or uses a returned card
 * must include that card's own header.
 */
#include "phz/views/card/CardFactory.h"

#include "phz/views/card/DeskCard.h"
#include "phz/views/card/EatCard.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/card/TingCard.h"

namespace phz {

std::unique_ptr<HandCard> CardFactory::createHandCard(std::optional<int> value, std::function<void()> callback) {
    return std::make_unique<HandCard>(value, std::move(callback));
}

std::unique_ptr<DeskCard> CardFactory::createDeskCard(int value, float scale) {
    return std::make_unique<DeskCard>(value, scale);
}

std::unique_ptr<DeskCard> CardFactory::createDiscardCard(int value) {
    // A discard is an ordinary DeskCard whose scale the caller cannot choose.
    return std::make_unique<DeskCard>(value, 1.f);
}

std::unique_ptr<ShowCard> CardFactory::createShowCard(int value, float scale) {
    return std::make_unique<ShowCard>(value, scale);
}

std::unique_ptr<TingCard> CardFactory::createTingCard(int value, int count) {
    return std::make_unique<TingCard>(value, count);
}

std::unique_ptr<EatCard> CardFactory::createEatCard(int value, float scale) {
    return std::make_unique<EatCard>(value, scale);
}

}  // namespace phz
