#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Task.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {
class Node;
}

namespace Corvane::Ads::DebugMenu {

class ZuvaUIDAPManager;

/// Several placement panels side by side, one for each slot of a list.
class DAPDAPPanel
{
public:
    DAPDAPPanel() = default;
    /// `onImpressionData` answers the impression data button of each panel.
    DAPDAPPanel(QQuickItem* menu, Platform::Node* parent, std::function<void()> onImpressionData);

    /// Shows the view with one new placement panel per name.
    void DisplayMultipleDap(const std::vector<OptionalText>& names);
    void ClearPanels();
    void SetShown(bool shown) const;

    const std::vector<ZuvaUIDAPManager*>& LoadedPanels() const { return _loadedPanels; }

private:
    QPointer<QQuickItem> _menu;
    Platform::Node* _parent = nullptr;
    std::function<void()> _onImpressionData;
    std::vector<ZuvaUIDAPManager*> _loadedPanels;
    std::vector<std::shared_ptr<Platform::Node>> _nodes;
};

} // namespace Corvane::Ads::DebugMenu
