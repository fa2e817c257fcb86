/*
 * Connects the HUD's QML fields to their click handlers, slides the menu by animating the root's
 * menuX, and passes the menu's entries on to the game listener. The menu button takes a screenshot
 * and then opens the menu; an entry closes the menu before it tells the listener. SetMenuOpen is
 * the one place that changes the open state, both in _isMenuOpen and in the root's menuOpen.
 */
#include "Core/View/Concrete/Game/Table/BaseGameUIView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Quadrel::Core {

// Every table's HUD

Engine::UiButton& BaseGameUIView::AttachButton(const char* field, void (BaseGameUIView::*click)())
{
    auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
    button.AddOnClickListener(Weak(this, click));
    return button;
}

void BaseGameUIView::Awake()
{
    MonoView::Awake();
    // The press beside the menu lies under everything else that can be pressed.
    AttachButton("outsideArea", &BaseGameUIView::OnOutsideMenuPressed);
    _menu = &AttachButton("menuButton", &BaseGameUIView::OnMenuPressed);
    _leave = &AttachButton("leaveButton", &BaseGameUIView::OnLeaveTablePressed);
    _feedback = &AttachButton("feedbackButton", &BaseGameUIView::OnFeedbackPressed);
    AttachButton("settingsButton", &BaseGameUIView::OnSettingsPressed);
    AttachButton("buyButton", &BaseGameUIView::OnBuyPressed);
    const auto label = [this](const char* field, const char* term) {
        Field(field).setProperty("text", QString::fromStdString(Util::Localized(term)));
    };
    label("leaveButton", "ingame_menu_leave");
    label("feedbackButton", "ingame_menu_feedback");
    label("settingsButton", "ingame_menu_settings");
    label("buyButton", "ingame_menu_buy");
}

void BaseGameUIView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    // Inside the menu's panel, the clock shows only while the menu is out.
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

void BaseGameUIView::SetMenuOpen(bool open)
{
    // Set before the root is checked, so IsMenuOpen follows even when there is nothing to animate.
    _isMenuOpen = open;
    QQuickItem* root = Root();
    if (!root)
        return;
    root->setProperty("menuOpen", open);
    // Otherwise the old slide and the new one would both write menuX.
    if (_menuTween)
        _menuTween->Kill();
    // Starting from the current place avoids a jump when the direction changes midway: a menu
    // closed at -100 glides from there to -360, still over the full 0.25 seconds.
    const float from = root->property("menuX").toFloat();
    QPointer<QQuickItem> hud = root;
    _menuTween =
        Platform::Tweens::Value(this, from, open ? MenuOpenX : MenuClosedX, MenuSlide.TotalSeconds(), [hud](float x) {
            if (hud)
                hud->setProperty("menuX", static_cast<double>(x));
        });
}

void BaseGameUIView::OnMenuPressed()
{
    // Closing takes no picture, so the one from the opening stays for a feedback report.
    if (!_isMenuOpen)
        CaptureScreen();
    SetMenuOpen(!_isMenuOpen);
}

void BaseGameUIView::CaptureScreen()
{
    // Taken before the menu slides in, so the report shows the table as the player saw it.
    QQuickItem* root = Root();
    QQuickWindow* window = root ? root->window() : nullptr;
    if (!window)
        return;
    // JPEG has no alpha channel, so the image is reduced to plain RGB first.
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The quality of 10, on Qt's scale of 0 to 100, favours a small report over detail. A failure
    // here or above leaves _screenshot as it was.
    if (!image.save(&buffer, "JPG", ScreenShotQuality))
        return;
    _screenshot.assign(jpeg.begin(), jpeg.end());
}

void BaseGameUIView::OnOutsideMenuPressed()
{
    // The area may be pressed while the menu is closed; without this check that would start a
    // needless slide.
    if (_isMenuOpen)
        SetMenuOpen(false);
}

void BaseGameUIView::OnLeaveTablePressed()
{
    Logger::Info("OnLeaveTablePressed");
    SetMenuOpen(false);
    if (const auto listener = GameListener())
        listener->OnLeaveTablePressed();
}

void BaseGameUIView::OnFeedbackPressed()
{
    Logger::Info("OnFeedbackPressed");
    SetMenuOpen(false);
    // Sends the picture taken when the menu was opened; it is empty if no capture has succeeded
    // yet.
    if (const auto listener = GameListener())
        listener->OnFeedbackPressed(_screenshot);
}

void BaseGameUIView::OnSettingsPressed()
{
    Logger::Info("OnSettingsPressed");
    SetMenuOpen(false);
    if (const auto listener = GameListener())
        listener->OnSettingsPressed();
}

void BaseGameUIView::OnBuyPressed()
{
    SetMenuOpen(false);
    if (const auto listener = GameListener())
        listener->OnBuyPressed();
}

} // namespace Quadrel::Core
