#include "phz/views/util/ViewPictures.h"

#include <functional>
#include <vector>

#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace phz {

void ViewPictures::prepareOnNextFrame(eng::Node& view) {
    NodeEx::performWithDelay(
        view, [&view] { prepare(view); }, 0.f);
}

void ViewPictures::prepare(eng::Node& view) {
    eng::Director* director = view.getDirector();
    if (director == nullptr) return;
    // Everything shows for the length of this call, which no frame sees.
    std::vector<eng::Node*> hidden;
    const std::function<void(eng::Node&)> show = [&](eng::Node& n) {
        if (!n.isVisible()) {
            hidden.push_back(&n);
            n.setVisible(true);
        }
        for (const auto& c : n.getChildren()) show(*c);
    };
    show(view);
    const eng::AffineTransform parentToWorld =
        view.getParent() != nullptr ? view.getParent()->getNodeToWorldTransform() : eng::AffineTransform::identity();
    eng::Renderer& renderer = director->getRenderer();
    // Not on screen yet: the budget of the pictures being shown is left to them.
    eng::Renderer::UnbudgetedScope unbudgeted(renderer);
    // A signature walks the drawing, pictures made on the way, and puts nothing on the frame.
    (void)renderer.signatureOf([&] { view.visit(renderer, parentToWorld); });
    for (eng::Node* n : hidden) n->setVisible(false);
}

}  // namespace phz
