#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Scene/Component.h"
#include "Tools/AdsDebug/InfoPanel.h"

#include <optional>
#include <string>

namespace Corvane::Ads::DebugMenu {

/// The details and the revenue of the last banner or full-screen impression.
class ZuvaUIImpressionDataManager final : public InfoPanel
{
public:
    /// Set by the menu as it opens a slot: banners and placements read the banner impression.
    static inline bool isBanner = false;

    ZuvaUIImpressionDataManager(QQuickItem* looks, QQuickItem* versionPanel);

    void OnClose() override;
    void SetData(const AdImpressionDetails& details);
    void SetRevenueData(const OptionalText& impressionId);
    static std::optional<AdRevenueDetails> RetrieveRevenueData(const OptionalText& impressionId);
    void ClearInputFields();
    /// In the "E" format: six decimals and a signed exponent of at least three digits (1.500000E-003).
    static std::string RevenueText(double revenue);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    QPointer<QQuickItem> _versionPanel;
};

} // namespace Corvane::Ads::DebugMenu
