#pragma once

#include "Engine/Text/TextWidgets.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Event.h"

#include <string>

namespace Platform {
class BoxCollider2D;
}

namespace Quadrel::Core {

/// The clickable links of a label open as web or mail addresses; the widget kit's opener is that component.
using HyperlinkText = Engine::RichTextLinkOpener;

/// A layer that catches the next press anywhere on its collider: the press switches the collider off and is
/// reported once. `Enable` makes it catch again.
class TopHitLayer final : public Platform::Component
{
public:
    explicit TopHitLayer(Platform::BoxCollider2D& boxCollider) : _boxCollider(&boxCollider) {}

    void Enable();
    void Disable();

    Runtime::Event<> OnClick;

protected:
    void Update() override;

private:
    Handle<Platform::BoxCollider2D> _boxCollider;
};

/// Puts its node into a sorting layer given by name, at an order, whenever it is enabled. An unknown name is the
/// default layer.
class SortingLayerExposer final : public Platform::Component
{
public:
    SortingLayerExposer(std::string sortingLayerName = "Default", int sortingOrder = 0) :
        SortingLayerName(std::move(sortingLayerName)), SortingOrder(sortingOrder)
    {}

    void Apply();

    std::string SortingLayerName;
    int SortingOrder;

protected:
    void OnEnable() override { Apply(); }
};

} // namespace Quadrel::Core
