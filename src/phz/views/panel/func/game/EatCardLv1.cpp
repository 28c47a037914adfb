#include "phz/views/panel/func/game/EatCardLv1.h"

namespace phz {

EatCardLv1::EatCardLv1() : BasePanel("EatCardLv1") {}

void EatCardLv1::init(std::vector<EatOption> options, int card, Listener listener) {
    options_ = std::move(options);
    path_.clear();
    card_ = card;
    listener_ = std::move(listener);
}

const std::vector<EatOption>& EatCardLv1::levelShown() const {
    return path_.empty() ? options_ : path_.back()->xiahuo;
}

void EatCardLv1::choose(std::size_t i) {
    const auto& level = levelShown();
    if (i >= level.size()) return;
    path_.push_back(&level[i]);
    if (!level[i].xiahuo.empty()) return;
    std::vector<int> cards;
    for (const EatOption* o : path_) cards.insert(cards.end(), o->eat.begin(), o->eat.end());
    finish(SELECT, cards);
}

void EatCardLv1::closeByButton() {
    finish(CLOSE, {});
}

// The listener is taken first: a second report from the same chooser is impossible.
void EatCardLv1::finish(int event, const std::vector<int>& cards) {
    Listener listener = std::move(listener_);
    listener_ = nullptr;
    destroy();
    if (listener) listener(event, cards);
}

}  // namespace phz
