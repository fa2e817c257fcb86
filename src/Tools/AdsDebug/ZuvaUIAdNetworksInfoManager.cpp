/*
 * Writes the outcome of the ads SDK's start into the panel's labels. OnEnable reads the result
 * from the manager each time the panel opens, so opening it again after the start replaces the
 * "Not initialized" text. Awake only binds the close button.
 */
#include "Tools/AdsDebug/ZuvaUIAdNetworksInfoManager.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"

#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>

namespace Corvane::Ads::DebugMenu {

void ZuvaUIAdNetworksInfoManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
}

void ZuvaUIAdNetworksInfoManager::OnEnable()
{
    InfoPanel::OnEnable();
    const auto manager = ZuvaManager::Instance();
    // A missing manager and a manager without a result both end up as an empty optional and share
    // the branch below.
    const auto result = manager ? manager->InitializedResult() : std::nullopt;
    if (!result) {
        // The SDK has not started: nothing to report yet.
        _looks.SetText("mediator", "Not initialized");
        // The other fields are emptied too, so that no text stays beside "Not initialized".
        for (const char* field : {"initializationDuration", "networks", "dravexAssignments", "aqEnabled"})
            _looks.SetText(field, "");
        return;
    }
    _looks.SetText("mediator", TextOr(result->Mediator));
    _looks.SetText("initializationDuration", TextOr(result->InitializationDuration));
    std::string networks;
    // One line per network, with the value only where there is one: "a" with "1" and "b" with no
    // value give "a:1" and then "b".
    for (const auto& [name, value] : result->NetworkDict) {
        networks += name;
        if (!value.empty())
            networks += ":" + value;
        networks += "\n";
    }
    // Removes the line break after the last network; pop_back on an empty string would be
    // undefined, hence the check.
    if (!networks.empty())
        networks.pop_back();
    _looks.SetText("networks", networks);
    // The assignments come as one text parted by semicolons and are shown one to a line.
    _looks.SetText("dravexAssignments", Runtime::Replace(TextOr(result->DravexAssignments), ";", "\n"));
    _looks.SetText("aqEnabled", TrueOrFalse(result->AqEnabled));
}

} // namespace Corvane::Ads::DebugMenu
