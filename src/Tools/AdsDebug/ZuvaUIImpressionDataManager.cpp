/*
 * Fills a read-only style view with the last impression's details and its revenue, which come from
 * two sources. On enabling, the details are taken from the manager and the revenue is looked up by
 * impression id in the stored preferences. The static isBanner selects the banner or full-screen
 * side of both, so it must be set before the panel is enabled. Whatever cannot be found leaves its
 * fields empty.
 */
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"

#include <QtGlobal>

#include <cstdio>

namespace Corvane::Ads::DebugMenu {

namespace {

// Holds the fields that SetData and SetRevenueData write, eleven and three of them. A field added
// there belongs here too, or ClearInputFields would leave its old text standing.
constexpr const char* DetailFields[] = {"impressionIdField", "adUnitIdField",    "slotNameField",   "slotTypeField",
                                        "creativeTypeField", "lineItemField",    "creativeIdField", "providerIdField",
                                        "networkField",      "attemptDateField", "adGroupIdField",  "revenueField",
                                        "currencyTypeField", "countryCodeField"};

} // namespace

ZuvaUIImpressionDataManager::ZuvaUIImpressionDataManager(QQuickItem* looks, QQuickItem* versionPanel) :
    InfoPanel(looks), _versionPanel(versionPanel)
{}

void ZuvaUIImpressionDataManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
}

// The details are fetched anew on each enabling. Having no manager and having no impression yet
// end the same way, with all fields emptied.
void ZuvaUIImpressionDataManager::OnEnable()
{
    InfoPanel::OnEnable();
    const auto manager = ZuvaManager::Instance();
    std::optional<AdImpressionDetails> details;
    if (manager)
        details = isBanner ? manager->GetLastBannerImpressionDetails() : manager->GetLastFullScreenImpressionDetails();
    if (details)
        SetData(*details);
    else
        ClearInputFields();
}

void ZuvaUIImpressionDataManager::OnClose()
{
    // The version panel belongs to others and may be destroyed first; the QPointer then reads as
    // null and this step is skipped.
    if (_versionPanel)
        _versionPanel->setVisible(true);
    InfoPanel::OnClose();
}

void ZuvaUIImpressionDataManager::SetData(const AdImpressionDetails& details)
{
    _looks.SetText("impressionIdField", TextOr(details.impressionId));
    _looks.SetText("adUnitIdField", TextOr(details.adUnitId));
    _looks.SetText("slotNameField", TextOr(details.slotName));
    _looks.SetText("slotTypeField", TextOr(details.slotType));
    _looks.SetText("creativeTypeField", TextOr(details.creativeType));
    _looks.SetText("lineItemField", TextOr(details.lineItemId));
    _looks.SetText("creativeIdField", TextOr(details.creativeId));
    _looks.SetText("providerIdField", TextOr(details.providerId));
    _looks.SetText("networkField", TextOr(details.network));
    _looks.SetText("attemptDateField", TextOr(details.attemptDate));
    _looks.SetText("adGroupIdField", TextOr(details.adGroupId));
    // Comes with every change of details, so that both halves of the panel speak of the same
    // impression.
    SetRevenueData(details.impressionId);
}

void ZuvaUIImpressionDataManager::SetRevenueData(const OptionalText& impressionId)
{
    // Without revenue for this impression the fields are emptied, so that an earlier impression's revenue never
    // stands beside these details.
    const auto revenue = RetrieveRevenueData(impressionId);
    _looks.SetText("revenueField", revenue ? RevenueText(revenue->revenue) : "");
    _looks.SetText("currencyTypeField", revenue ? TextOr(revenue->currencyType) : "");
    _looks.SetText("countryCodeField", revenue ? TextOr(revenue->countryCode) : "");
}

// The preference holds a JSON object that maps impression ids to strings, each of which is itself
// JSON. The text is therefore parsed twice: once to find the entry, once to read the revenue. No
// preferences, no id, no stored key or an entry that is not a string all give nullopt.
std::optional<AdRevenueDetails> ZuvaUIImpressionDataManager::RetrieveRevenueData(const OptionalText& impressionId)
{
    const Platform::PlayerPreferences* prefs = Preferences();
    const std::string key(isBanner ? Commons::BannerRevenueDataKey : Commons::FullScreenRevenueDataKey);
    if (!prefs || !impressionId || !prefs->HasKey(key))
        return std::nullopt;
    try {
        const Core::VariantMap stored = JsonFields::ParseObject(prefs->GetString(key));
        const Core::Variant* entry = stored.Find(*impressionId);
        if (!entry || !entry->AsString())
            return std::nullopt;
        return AdRevenueDetails::CreateFromJson(*entry->AsString());
    } catch (const std::exception& exception) {
        AdLogger::Warning(std::string("The stored revenue details could not be read: ") + exception.what());
        return std::nullopt;
    }
}

void ZuvaUIImpressionDataManager::ClearInputFields()
{
    for (const char* field : DetailFields)
        _looks.SetText(field, "");
}

std::string ZuvaUIImpressionDataManager::RevenueText(double revenue)
{
    char buffer[64];
    // The longest result for a finite double, such as -1.797693E+308, has 14 characters, well
    // within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.6E", revenue);
    std::string text = buffer;
    // The exponent has at least three digits: 1.500000E-03 becomes 1.500000E-003.
    const std::size_t sign = text.find_last_of("+-");
    if (sign != std::string::npos && text.find('E') != std::string::npos)
        while (text.size() - sign - 1 < 3)
            text.insert(sign + 1, "0");
    return text;
}

} // namespace Corvane::Ads::DebugMenu
