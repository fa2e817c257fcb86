#pragma once

#include "Engine/Scrolls/RadialScrollView.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// Puts the cards of a lobby screen, items of its QML, on the engine's radial carousel. Each card gets a node of
/// its own on the carousel, so that the buttons attached to that node turn the carousel when dragged and the front
/// card's buttons lie above the others'. The carousel places the nodes; the cards' items follow them every frame, with
/// a `shade` property (0 in front, 1 farthest back) for cards that dim with depth.
class RadialCarousel final : public Platform::Component
{
public:
    /// How far the side cards stand from the centre, in canvas units.
    static constexpr float Radius = 470;
    /// How far a drag turns the carousel, and how far a flick carries on after it.
    static constexpr float RotateMultiplier = 3650.0f;
    static constexpr float VelocityMultiplier = 3.5f;
    static constexpr float BackScale = 0.72f;

    /// Makes the carousel catch the pointer over `area`, the item that holds the cards.
    static RadialCarousel& Attach(Platform::Node& view, QQuickItem& area);

    RadialCarousel(QQuickItem& area, Engine::RadialScrollView& scroll) : _area(&area), _scroll(&scroll) {}

    /// Adds `card` at the end of the circle; the node to attach the card's buttons to.
    Platform::Node& AddCard(QQuickItem& card);
    void RemoveLastCard();
    std::size_t CardCount() const { return _cards.size(); }

    /// The engine's carousel: its index runs without bound, and card `index` modulo the count is in front.
    Engine::RadialScrollView& Scroll() const;
    int CurrentIndex() const;
    /// Turns one card towards the right or the left with the usual snap.
    void TurnBy(int steps);
    /// Stops reacting to drags (and to `TurnBy`) while false.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }

    void LateUpdate() override;

private:
    /// Where a card's item was last put, and how deep in shade.
    struct Placing
    {
        qreal X = 0;
        qreal Scale = 0;
        qreal Z = 0;
        double Shade = 0;
        bool operator==(const Placing&) const = default;
    };
    struct Card
    {
        QPointer<QQuickItem> Item;
        Handle<Platform::Node> Node;
        /// Whether the card's looks take a `shade`, looked up once: a lookup by name is dear at every frame.
        bool Shaded = false;
        std::optional<Placing> Placed;
    };

    void Follow(Card& card) const;

    QPointer<QQuickItem> _area;
    Handle<Engine::RadialScrollView> _scroll;
    std::vector<Card> _cards;
    bool _interactable = true;
};

} // namespace Quadrel::Core
