/*
 * Shows several ad placements at once, each as a QML item with a scene node that carries its
 * manager component. DisplayMultipleDap creates these pairs and ClearPanels takes them down again.
 * Between the two calls, the node list and the list of panel pointers must describe the same
 * placements.
 */
#include "Tools/AdsDebug/DAPDAPPanel.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"

#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace Corvane::Ads::DebugMenu {

DAPDAPPanel::DAPDAPPanel(QQuickItem* menu, Platform::Node* parent, std::function<void()> onImpressionData) :
    _menu(menu), _parent(parent), _onImpressionData(std::move(onImpressionData))
{}

void DAPDAPPanel::SetShown(bool shown) const
{
    PanelLooks(_menu).SetShown("dapDapPanel", shown);
}

void DAPDAPPanel::DisplayMultipleDap(const std::vector<OptionalText>& names)
{
    ZuvaUIImpressionDataManager::isBanner = true;
    SetShown(true);
    if (!_menu || !_parent)
        return;
    // New panels are added to those already there; only ClearPanels empties the lists.
    for (const OptionalText& name : names) {
        QVariant created;
        QMetaObject::invokeMethod(_menu, "addPlacementPanel", Q_RETURN_ARG(QVariant, created));
        auto* item = created.value<QQuickItem*>();
        // If the QML call fails, the variant stays empty and the cast gives null, so that
        // placement is skipped.
        if (!item)
            continue;
        const auto node = Platform::Node::Create("Placement " + name.value_or(""), _parent);
        auto& panel = node->Add<ZuvaUIDAPManager>(item, false);
        if (_onImpressionData)
            panel.Looks().OnPressed("impressionDataButton", _onImpressionData);
        panel.SetSlotName(name);
        _loadedPanels.push_back(&panel);
        _nodes.push_back(node);
    }
}

void DAPDAPPanel::ClearPanels()
{
    for (const auto& node : _nodes) {
        if (const auto* panel = node->Get<ZuvaUIDAPManager>())
            if (QQuickItem* item = panel->Looks().Root())
                item->deleteLater();
        node->SetActive(false);
        node->Destroy();
    }
    // The panel pointers don't own anything, so they go together with their nodes.
    _nodes.clear();
    _loadedPanels.clear();
}

} // namespace Corvane::Ads::DebugMenu
