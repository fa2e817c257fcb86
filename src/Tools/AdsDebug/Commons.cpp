/*
 * Sends a debug message to the toast or the dialog manager, and lets the ShowAutomationDialog
 * switch choose between the two for automation.
 */
#include "Tools/AdsDebug/Commons.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Tools/AdsDebug/UIDialogManager.h"
#include "Tools/AdsDebug/UIToastManager.h"

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr float NoticeSeconds = 3;

} // namespace

void Commons::ShowDebugUI(DebugUIType kind, const std::string& message)
{
    if (kind == DebugUIType::Toast) {
        // With no toast manager the message is dropped silently, and likewise for the dialog
        // below.
        if (UIToastManager* toast = UIToastManager::Instance())
            toast->Toast(message, NoticeSeconds);
    } else if (UIDialogManager* dialog = UIDialogManager::Instance()) {
        dialog->ShowDialog(message, true);
    }
}

Commons::DebugUIType Commons::GetAutomationUIType()
{
    AdLogger::Info(std::string("In ShowAutomationDialog Value: ") + (ShowAutomationDialog ? " true " : " false "));
    return ShowAutomationDialog ? DebugUIType::Dialog : DebugUIType::Toast;
}

} // namespace Corvane::Ads::DebugMenu
