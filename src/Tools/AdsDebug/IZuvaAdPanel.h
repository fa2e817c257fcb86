#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

namespace Corvane::Ads::DebugMenu {

/// What every slot panel of the menu offers: its slot, and the operations that its buttons run.
class IZuvaAdPanel
{
public:
    virtual ~IZuvaAdPanel() = default;
    virtual const OptionalText& SlotName() const = 0;
    virtual void SetSlotName(OptionalText slotName) = 0;
    virtual void Create() = 0;
    virtual void Precache() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Dispose() = 0;
};

} // namespace Corvane::Ads::DebugMenu
