#pragma once

#include "Platform/Scene/Component.h"
#include "Tools/AdsDebug/InfoPanel.h"

namespace Corvane::Ads::DebugMenu {

/// What the ads SDK's start reported: mediator, duration, networks, experiment assignments.
class ZuvaUIAdNetworksInfoManager final : public InfoPanel
{
public:
    explicit ZuvaUIAdNetworksInfoManager(QQuickItem* looks) : InfoPanel(looks) {}

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Corvane::Ads::DebugMenu
