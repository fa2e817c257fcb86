#pragma once

#include "Core/View/Concrete/ObjectView.h"
#include "Core/View/Interface/Game/IGiftFlightView.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The table's flying gift pictures, in the world above the seats: a pool of pictures (`GiftFlightItem.qml`, the
/// sprite fitted into one world unit) that are taken for a flight and put back after it.
class GiftFlightView final : public ObjectView, public IGiftFlightView
{
public:
    static constexpr Platform::Sorting FlightSorting{Platform::SortingLayer::GameProfile, 50};

    Task<> Show() override;
    Task<> Hide() override;
    void Dispose() override;

    Platform::Vector2 SpriteSize(const Sprite& sprite) const override;
    Task<> Fly(GiftFlight flight) override;

    std::size_t PooledItems() const { return _idle.size(); }
    std::size_t FlyingItems() const { return _flying; }

private:
    Platform::Node& Take();

    std::vector<Platform::Node*> _idle;
    std::vector<Handle<Platform::Node>> _made;
    std::size_t _flying = 0;
};

} // namespace Quadrel::Core
