/*
 * Builds one line from the ads SDK's version and the Qt version in use, then logs it and shows it
 * in the label.
 */
#include "Tools/AdsDebug/ZuvaUIVersionLabel.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Format.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/SlotPanel.h"

#include <QtGlobal>

#include <cstdio>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

std::string ZuvaUIVersionLabel::VersionText()
{
    // qVersion gives the Qt library loaded at run time, which can differ from the one compiled
    // against.
    return Format("ZUVA {0} Built with Novum {1}", TextOr(ClientParameters::Instance().SdkVersion), qVersion());
}

void ZuvaUIVersionLabel::Start()
{
    const std::string text = VersionText();
    AdLogger::Info(text);
    // The QPointer turns null once the item is destroyed, so the text is then just logged.
    if (_label)
        _label->setProperty("text", PanelLooks::ToQt(text));
}

} // namespace Corvane::Ads::DebugMenu
