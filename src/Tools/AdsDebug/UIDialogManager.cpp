/*
 * Shows queued messages in one dialog, oldest first. ShowDialog adds to the queue and may open the
 * dialog, each press of OK moves on to the next message, and an empty queue closes it. _isShowing
 * and the panel's visibility change together, so code that hides the panel must also reset the
 * flag.
 */
#include "Tools/AdsDebug/UIDialogManager.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Tools/AdsDebug/KnownComponent.h"
#include "Tools/AdsDebug/PanelLooks.h"

namespace Corvane::Ads::DebugMenu {

namespace {

Runtime::Handle<UIDialogManager>& KnownDialog()
{
    // Being local to the function, the handle is built on first use and does not depend on the
    // order in which other files' statics are set up.
    static Runtime::Handle<UIDialogManager> known;
    return known;
}

} // namespace

UIDialogManager::UIDialogManager(QQuickItem* panel, QQuickItem* messageLabel, QQuickItem* okButton) :
    _panel(panel), _messageLabel(messageLabel), _okButton(okButton)
{}

UIDialogManager* UIDialogManager::Instance()
{
    return Known(KnownDialog());
}

bool UIDialogManager::ShowDialog(const std::string& message, bool isDismissible)
{
    AdLogger::Info("Adding message");
    _messages.push_back(message);
    if (_okButton)
        _okButton->setVisible(isDismissible);
    // A dismissible message waits while another is up, since the OK press will reach it. One that
    // cannot be dismissed advances the queue at once. A disabled dialog only collects messages.
    if (!(_isShowing && isDismissible) && IsActiveAndEnabled())
        ShowNextMessage();
    return false;
}

bool UIDialogManager::ShowDialogIfEditor(const std::string& /*message*/, float /*seconds*/)
{
    return false;
}

void UIDialogManager::DismissDialog()
{
    // Waiting messages are dropped here, whereas OnDisable keeps them for a later ShowNextMessage.
    _messages.clear();
    SetShown(false);
    _isShowing = false;
}

void UIDialogManager::Awake()
{
    KnownDialog() = this;
    SetShown(false);
    PanelLooks::Connect(_okButton, SIGNAL(activated()), Runtime::Weak(this, [this] { OkButtonClicked(); }));
}

void UIDialogManager::OnDisable()
{
    SetShown(false);
    _isShowing = false;
}

void UIDialogManager::OnDestroy()
{
    // Another dialog may have registered itself since this one woke, and its entry must survive
    // this one's end.
    if (KnownDialog().Get() == this)
        KnownDialog().Reset();
}

void UIDialogManager::ShowNextMessage()
{
    AdLogger::Info("ShowNextMessage");
    // The OK press on the last message ends here. With A up and B waiting, the first press shows B
    // and the second closes the dialog.
    if (_messages.empty()) {
        SetShown(false);
        _isShowing = false;
        return;
    }
    _isShowing = true;
    SetShown(true);
    if (_messageLabel)
        _messageLabel->setProperty("text", PanelLooks::ToQt(_messages.front()));
    // A message leaves the queue as soon as it is on screen, so Queued counts only those still
    // waiting.
    _messages.pop_front();
    AdLogger::Info("ShowNextMessage setting message.");
}

void UIDialogManager::SetShown(bool shown) const
{
    if (_panel)
        _panel->setVisible(shown);
}

} // namespace Corvane::Ads::DebugMenu
