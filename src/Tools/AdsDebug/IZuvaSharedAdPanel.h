#pragma once
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Tools/AdsDebug/PanelLooks.h"

namespace Corvane::Ads::DebugMenu {

/// The operations of a panel that is one of a shared set of slots; they leave the buttons alone.
class IZuvaSharedAdPanel
{
public:
    virtual ~IZuvaSharedAdPanel() = default;
    virtual void CreateForShared() = 0;
    virtual void PrecacheForShared() = 0;
    virtual void ShowForShared() = 0;
    virtual void HideForShared() = 0;
    virtual void DisposeForShared() = 0;
};

} // namespace Corvane::Ads::DebugMenu
