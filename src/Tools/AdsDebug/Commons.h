#pragma once

#include "Packages/CorvaneAds/Engine/Commons.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Corvane::Ads::DebugMenu {

/// The menu's constants and switches, with the two ways its panels report an ad event: a toast or a dialog.
struct Commons : Corvane::Ads::Commons
{
    /// A toast shows for 3 seconds; a dialog waits for its OK.
    static void ShowDebugUI(DebugUIType kind, const std::string& message);
    /// How events meant for test automation are shown: a dialog while `ShowAutomationDialog` is set.
    static DebugUIType GetAutomationUIType();
};

} // namespace Corvane::Ads::DebugMenu
