/*
 * Shows queued toasts one after another from a single routine. Toast adds a message and starts
 * ShowQueue unless it is already running, and ShowQueue keeps the banner up until the queue is
 * empty. _isToasting guards against a second routine that would write to the same label.
 */
#include "Tools/AdsDebug/UIToastManager.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Tools/AdsDebug/KnownComponent.h"
#include "Tools/AdsDebug/PanelLooks.h"

namespace Corvane::Ads::DebugMenu {

namespace {

Runtime::Handle<UIToastManager>& KnownToast()
{
    static Runtime::Handle<UIToastManager> known;
    return known;
}

} // namespace

UIToastManager::UIToastManager(QQuickItem* panel, QQuickItem* messageLabel) : _panel(panel), _messageLabel(messageLabel)
{}

UIToastManager* UIToastManager::Instance()
{
    return Known(KnownToast());
}

bool UIToastManager::Toast(const std::string& message, float seconds)
{
    _messages.push_back({message, seconds});
    // A running ShowQueue checks the queue again after each wait and so picks up the new message
    // itself. While disabled, the message just stays queued.
    if (_isToasting || !IsActiveAndEnabled())
        return false;
    StartRoutine(ShowQueue());
    return true;
}

bool UIToastManager::ShowToastIfEditor(const std::string& /*message*/, float /*seconds*/)
{
    return false;
}

void UIToastManager::Awake()
{
    KnownToast() = this;
    if (_panel)
        _panel->setVisible(false);
}

void UIToastManager::OnDisable()
{
    if (_panel)
        _panel->setVisible(false);
    // A stopped routine never reaches its own last line, so the flag is reset here; otherwise no
    // later Toast could start the queue. Messages still waiting are kept and come first next time.
    _isToasting = false;
    StopAllRoutines();
}

void UIToastManager::OnDestroy()
{
    if (KnownToast().Get() == this)
        KnownToast().Reset();
}

Platform::Routine UIToastManager::ShowQueue()
{
    _isToasting = true;
    if (_panel)
        _panel->setVisible(true);
    while (!_messages.empty()) {
        // The message is moved out before the pop destroys its place in the queue, and the local
        // copy lives on through the wait.
        const ToastMessage next = std::move(_messages.front());
        _messages.pop_front();
        if (_messageLabel)
            _messageLabel->setProperty("text", PanelLooks::ToQt(next.Message));
        // Each message has its own time: toasts of 3 and 2 seconds keep the banner up for about 5.
        co_await Platform::Wait::Seconds{next.Seconds};
    }
    if (_panel)
        _panel->setVisible(false);
    _isToasting = false;
}

} // namespace Corvane::Ads::DebugMenu
