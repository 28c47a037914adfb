#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace phz {

class HandCard;
class DeskCard;
class ShowCard;
class TingCard;
class EatCard;

// Makes every picture of a single card at the table. No instance and no state.
class CardFactory {
public:
    CardFactory() = delete;

    static std::unique_ptr<HandCard> createHandCard(std::optional<int> value, std::function<void()> callback = {});
    static std::unique_ptr<DeskCard> createDeskCard(int value, float scale = 1.f);
    static std::unique_ptr<DeskCard> createDiscardCard(int value);
    static std::unique_ptr<ShowCard> createShowCard(int value, float scale = 1.f);
    static std::unique_ptr<TingCard> createTingCard(int value, int count);
    static std::unique_ptr<EatCard> createEatCard(int value, float scale = 1.f);
};

}  // namespace phz
