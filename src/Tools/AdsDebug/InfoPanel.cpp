/*
 * Lets a menu panel be shown, hidden and asked for its state through its scene node. SetShown
 * changes the node's active state, IsShown reads it back, and OnEnable and OnDisable carry it over
 * to the root item on screen. A missing node, root item or toast banner turns the call into a
 * no-op instead of an error.
 */
#include "Tools/AdsDebug/InfoPanel.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"
#include "Tools/AdsDebug/UIToastManager.h"

#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

namespace {

constexpr float ToastSeconds = 3;

} // namespace

Platform::PlayerPreferences* Preferences()
{
    return Platform::Find<Platform::PlayerPreferences>().get();
}

bool InfoPanel::IsShown() const
{
    return NodeOrNull() && GetNode().ActiveSelf();
}

void InfoPanel::SetShown(bool shown)
{
    if (NodeOrNull())
        GetNode().SetActive(shown);
}

void InfoPanel::OnEnable()
{
    if (QQuickItem* root = _looks.Root())
        root->setVisible(true);
}

void InfoPanel::OnDisable()
{
    if (QQuickItem* root = _looks.Root())
        root->setVisible(false);
}

void InfoPanel::Toast(const std::string& message)
{
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(message, ToastSeconds);
}

void InfoPanel::Save(Platform::PlayerPreferences& prefs)
{
    // The exception ends here so that the later steps of a handler still run: OnMediatorSelected,
    // for one, still updates the manager after a failed save.
    try {
        prefs.Save();
    } catch (const std::exception& exception) {
        AdLogger::Warning(std::string("The debug settings could not be saved: ") + exception.what());
    }
}

std::string InfoPanel::TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace Corvane::Ads::DebugMenu
