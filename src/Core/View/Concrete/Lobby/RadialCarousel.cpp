/*
 * Keeps the QML cards of a lobby screen in step with nodes that the engine's radial scroll moves.
 * Each card is a pair: an item that is drawn, and a child node that carries a scrollable view and
 * the card's buttons. Control runs one way: the scroll moves and scales the nodes, and LateUpdate
 * copies the result to the items through Follow. Adding and removing cards must keep the card list
 * and the scroll's views alike, as both are ordered by insertion.
 */
#include "Core/View/Concrete/Lobby/RadialCarousel.h"

#include "Engine/Scrolls/RadialScrollView.h"
#include "Engine/Scrolls/ScrollableView.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

RadialCarousel& RadialCarousel::Attach(Platform::Node& view, QQuickItem& area)
{
    Platform::Node& node = Platform::AddTouchTarget(view, area);
    node.MakeRect();
    auto& scroll = node.Add<Engine::RadialScrollView>();
    scroll.ScrollRadius = Radius;
    scroll.RotateMultiplier = RotateMultiplier;
    scroll.VelocityMultiplier = VelocityMultiplier;
    scroll.MinScale = BackScale;
    scroll.MaxScale = 1;
    return node.Add<RadialCarousel>(area, scroll);
}

Engine::RadialScrollView& RadialCarousel::Scroll() const
{
    return *_scroll.Get();
}

int RadialCarousel::CurrentIndex() const
{
    return _scroll ? _scroll->CurrentIndex() : 0;
}

Platform::Node& RadialCarousel::AddCard(QQuickItem& card)
{
    // The node is named after the item, or "card" when the item has no object name.
    auto node =
        Platform::Node::Create(card.objectName().isEmpty() ? "card" : card.objectName().toStdString(), &GetNode());
    auto& view = node->Add<Engine::ScrollableView>();
    _cards.push_back({.Item = &card, .Node = node.get(), .Shaded = card.property("shade").isValid()});
    if (_scroll)
        _scroll->AddView(view);
    // Places the cards at once, so that a new one need not wait for the next LateUpdate.
    for (Card& each : _cards)
        Follow(each);
    return *node;
}

void RadialCarousel::RemoveLastCard()
{
    if (_cards.empty())
        return;
    // A copy, because pop_back ends the life of the entry that a reference would name.
    const Card card = _cards.back();
    _cards.pop_back();
    if (Platform::Node* node = card.Node.Get()) {
        // The view leaves the scroll while its node still exists; only then is the node destroyed.
        if (auto* view = node->Get<Engine::ScrollableView>(); view && _scroll)
            _scroll->RemoveView(*view);
        node->Destroy();
    }
    // The item is hidden, not deleted, and AddCard does not change its visibility.
    if (card.Item)
        card.Item->setVisible(false);
}

void RadialCarousel::TurnBy(int steps)
{
    if (_interactable && _scroll && !_cards.empty())
        _scroll->MoveToIndex(_scroll->CurrentIndex() + steps);
}

void RadialCarousel::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (_scroll) {
        // A snap under way is stopped first, so the carousel stays where it is when disabled.
        if (!interactable)
            _scroll->StopSnapRoutineIfExist();
        _scroll->SetEnabled(interactable);
    }
}

void RadialCarousel::LateUpdate()
{
    for (Card& card : _cards)
        Follow(card);
}

void RadialCarousel::Follow(Card& card) const
{
    const Platform::Node* node = card.Node.Get();
    if (!node || !card.Item || !_area)
        return;
    const float offset = node->Layout().AnchoredPosition.X;
    const float scale = node->LocalScale().X;
    const float span = 1 - BackScale;
    const double shade = span > 0 ? std::clamp((1 - scale) / span, 0.f, 1.f) : 0.0;
    // The offset counts from the area's centre, while an item's x is its left edge. In an area
    // 1000 wide, a card 300 wide at offset 100 gets x = 500 + 100 - 150 = 450. At scale 0.86 its
    // shade is 0.14 / 0.28 = 0.5.
    const Placing placing{.X = _area->width() / 2 + offset - card.Item->width() / 2,
                          .Scale = scale,
                          .Z = static_cast<qreal>(node->SiblingIndex()),
                          .Shade = std::round(shade * 100) / 100};
    // A carousel at rest writes nothing to its cards, frame after frame.
    if (card.Placed == placing)
        return;
    card.Placed = placing;
    card.Item->setX(placing.X);
    card.Item->setScale(placing.Scale);
    card.Item->setZ(placing.Z);
    if (card.Shaded)
        card.Item->setProperty("shade", placing.Shade);
}

} // namespace Quadrel::Core
