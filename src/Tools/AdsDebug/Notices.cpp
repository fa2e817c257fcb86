/*
 * Shows the debug menu's messages as toasts or dialogs, beside small helpers for safe-area layout,
 * image resizing, a list cell and two id labels. ShowDebugUI reaches a manager through a handle
 * that Awake fills and OnDestroy clears, with a scene search as fallback. Both managers queue
 * their messages: a timed routine drains the toast's queue, presses of OK the dialog's. A flag in
 * either tells a new message whether to start the display or wait, so it must be reset wherever
 * the display is cut short.
 */
#include "Tools/AdsDebug/Notices.h"

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Context/Utils.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PanelLooks.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr Runtime::TimeSpan NoticeShown = Runtime::TimeSpan::FromSeconds(3);

/// The manager that last woke, while it lives; else the first of its kind in the scene.
template <class T> T* Known(Runtime::Handle<T>& known)
{
    // A handle can still yield a manager that has been destroyed, so both checks are needed before
    // it is reused.
    if (T* manager = known.Get(); manager && !manager->IsDestroyed())
        return manager;
    T* found = Platform::Scene::Current().FindFirst<T>();
    // When the search finds nothing, null is stored, and the next call searches the scene again.
    known = found;
    return found;
}

Runtime::Handle<UIToastManager>& KnownToast()
{
    // Built on the first call, so the handle exists whichever manager wakes first; Awake,
    // OnDestroy and Instance() all share this one.
    static Runtime::Handle<UIToastManager> known;
    return known;
}

Runtime::Handle<UIDialogManager>& KnownDialog()
{
    static Runtime::Handle<UIDialogManager> known;
    return known;
}

} // namespace

// Without a manager of the asked kind in the scene the message is dropped. Dialogs raised here can
// be dismissed, so they wait their turn behind one that is already up.
void Commons::ShowDebugUI(DebugUIType kind, const std::string& message)
{
    if (kind == DebugUIType::Toast) {
        if (UIToastManager* toast = UIToastManager::Instance())
            toast->Toast(message, NoticeShown);
    } else if (UIDialogManager* dialog = UIDialogManager::Instance()) {
        dialog->ShowDialog(message, true);
    }
}

Commons::DebugUIType Commons::GetAutomationUIType()
{
    AdLogger::Info(std::string("In ShowAutomationDialog Value: ") + (ShowAutomationDialog ? " true " : " false "));
    return ShowAutomationDialog ? DebugUIType::Dialog : DebugUIType::Toast;
}

UIToastManager::UIToastManager(QQuickItem* panel, QQuickItem* messageLabel) : _panel(panel), _messageLabel(messageLabel)
{}

UIToastManager* UIToastManager::Instance()
{
    return Known(KnownToast());
}

bool UIToastManager::Toast(const std::string& message, Runtime::TimeSpan shown)
{
    // Queued before the checks: a routine that is already running picks the message up, and on an
    // inactive component it waits until a later call starts the routine.
    _messages.push_back({message, shown});
    if (_isToasting || !IsActiveAndEnabled())
        return false;
    StartRoutine(ShowQueue());
    return true;
}

bool UIToastManager::ShowToastIfEditor(const std::string& /*message*/, Runtime::TimeSpan /*shown*/)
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
    // The stopped routine never reaches the line that clears this flag. Left set, it would make
    // later calls to Toast() queue their message and show nothing. Messages still queued are kept
    // and come first once the routine starts again.
    _isToasting = false;
    StopAllRoutines();
}

void UIToastManager::OnDestroy()
{
    // Another manager may have woken since and taken the handle; it must stay registered when this
    // one goes.
    if (KnownToast().Get() == this)
        KnownToast().Reset();
}

Platform::Routine UIToastManager::ShowQueue()
{
    _isToasting = true;
    if (_panel)
        _panel->setVisible(true);
    // The queue is checked again after each wait, so messages added meanwhile join the same run.
    // Two messages of 3 seconds keep the banner up for about 6.
    while (!_messages.empty()) {
        // Taken out of the queue before the wait, so Queued() counts only the messages still to
        // come.
        const ToastMessage next = std::move(_messages.front());
        _messages.pop_front();
        if (_messageLabel)
            _messageLabel->setProperty("text", PanelLooks::ToQt(next.Message));
        co_await Platform::Wait::Seconds{next.Shown.TotalSeconds()};
    }
    if (_panel)
        _panel->setVisible(false);
    _isToasting = false;
}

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
    if (!(_isShowing && isDismissible) && IsActiveAndEnabled())
        ShowNextMessage();
    return false;
}

bool UIDialogManager::ShowDialogIfEditor(const std::string& /*message*/, Runtime::TimeSpan /*shown*/)
{
    return false;
}

void UIDialogManager::DismissDialog()
{
    // Drops the waiting messages too, whereas OnDisable() keeps them for the next time the dialog
    // is shown.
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
    if (KnownDialog().Get() == this)
        KnownDialog().Reset();
}

// Serves both a new message and a press of OK. With A up and B queued, the first OK shows B and
// the second finds the queue empty and closes the dialog.
void UIDialogManager::ShowNextMessage()
{
    AdLogger::Info("ShowNextMessage");
    if (_messages.empty()) {
        SetShown(false);
        _isShowing = false;
        return;
    }
    _isShowing = true;
    SetShown(true);
    if (_messageLabel)
        _messageLabel->setProperty("text", PanelLooks::ToQt(_messages.front()));
    _messages.pop_front();
    AdLogger::Info("ShowNextMessage setting message.");
}

void UIDialogManager::SetShown(bool shown) const
{
    if (_panel)
        _panel->setVisible(shown);
}

void ZuvaCell::OnCellSelectionButtonPushed()
{
    if (OnCellSelected.HasListeners())
        OnCellSelected.Raise(*this);
}

void SafeAreaPanel::Awake()
{
    // Without an item there is nothing to lay out, so the whole node is removed, not just this
    // component.
    if (!Panel) {
        AdLogger::Error("Cannot apply safe area - no RectTransform found on " + GetNode().Name());
        GetNode().Destroy();
        return;
    }
    ApplySafeArea();
}

void SafeAreaPanel::ApplySafeArea()
{
    if (!Panel || !Panel->parentItem())
        return;
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    const Platform::Rect safeArea = camera.ScreenSafeArea();
    const Platform::Vector2 screen = camera.ScreenSize();
    // Anchors are recomputed only for a changed safe area. While the screen has no size the
    // division is skipped and LastSafeArea stays as it was, so a later update tries again; until
    // then the initial anchors fill the parent.
    if (!(safeArea == LastSafeArea) && screen.X > 0 && screen.Y > 0) {
        LastSafeArea = safeArea;
        AnchorMin = {safeArea.X / screen.X, safeArea.Y / screen.Y};
        AnchorMax = {(safeArea.X + safeArea.Width) / screen.X, (safeArea.Y + safeArea.Height) / screen.Y};
    }
    // The anchors are fractions of the parent, which the screen's shape resizes.
    const QSizeF parent = Panel->parentItem()->size();
    const double left = AnchorMin.X * parent.width();
    // Anchors count up from the bottom, Qt's y down from the top, hence the flip. On a screen 2000
    // high, a safe area at y 100 with height 1700 gives anchors 0.05 and 0.9; in a parent 800 high
    // the top is 80 and the height 680.
    const double top = (1 - AnchorMax.Y) * parent.height();
    Panel->setPosition({left, top});
    Panel->setSize({(AnchorMax.X - AnchorMin.X) * parent.width(), (AnchorMax.Y - AnchorMin.Y) * parent.height()});
}

QImage Utils::ResizeTexture2D(const QImage& source, int targetWidth, int targetHeight)
{
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    // A target size of zero or less becomes one pixel, which also keeps the divisions below valid.
    QImage result(std::max(targetWidth, 1), std::max(targetHeight, 1), QImage::Format_ARGB32);
    const int width = from.width();
    const int height = from.height();
    if (width == 0 || height == 0) {
        result.fill(Qt::transparent);
        return result;
    }
    // Texel centres lie at half-pixel steps; outside them the edge pixels are repeated. Rows count from the bottom.
    const auto texel = [&](int x, int y) {
        return QColor::fromRgba(from.pixel(std::clamp(x, 0, width - 1), height - 1 - std::clamp(y, 0, height - 1)));
    };
    const auto sample = [&](double u, double v) {
        // Widening 2 pixels to 4, columns 0 to 3 give x = -0.5, 0, 0.5 and 1: the first pixel
        // twice, an even mix, then the second pixel.
        const double x = u * width - 0.5;
        const double y = v * height - 0.5;
        // A cast alone would round -0.5 up to 0 and make fx negative; floor gives -1 with fx 0.5,
        // and the clamp in texel handles the -1.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0;
        const double fy = y - y0;
        const auto mix = [](const QColor& a, const QColor& b, double t) {
            return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                    static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                    static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                                    static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
        };
        return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
    };
    const int targetPixels = result.width() * result.height();
    for (int i = 0; i < targetPixels; ++i) {
        const int column = i % result.width();
        const int row = i / result.width();
        const QColor colour =
            sample(static_cast<double>(column) / result.width(), static_cast<double>(row) / result.height());
        // Row 0 is the bottom one, so it is written to the last line of the image, matching the
        // flip in texel.
        result.setPixel(column, result.height() - 1 - row, colour.rgba());
    }
    return result;
}

ZuvaPlayerIdManager::ZuvaPlayerIdManager(QQuickItem* playerIdText, QQuickItem* anonymousVyidText) :
    _playerIdText(playerIdText), _anonymousVyidText(anonymousVyidText)
{}

std::string ZuvaPlayerIdManager::PlayerIdSetByGame(const UserContext* userContext)
{
    const OptionalText id = userContext ? userContext->PlayerId() : std::nullopt;
    return !id || Runtime::IsBlank(*id) ? "N/A" : "18:" + *id;
}

void ZuvaPlayerIdManager::SetLabelText(QQuickItem* label, const std::string& text)
{
    if (label)
        label->setProperty("text", PanelLooks::ToQt(Runtime::IsBlank(text) ? "N/A" : text));
}

void ZuvaPlayerIdManager::Awake()
{
    const auto manager = ZuvaManager::Instance();
    // Any missing link in the chain gives a null user, which PlayerIdSetByGame() turns into "N/A".
    const UserContext* user = manager && manager->Context() ? manager->Context()->GetUserContext().get() : nullptr;
    SetLabelText(_playerIdText, PlayerIdSetByGame(user));
    const bool managed = manager && manager->IsUniZuva();
    SetLabelText(_anonymousVyidText, managed ? "N/A" : NativeInterface::GetAnonymousVyid().value_or(""));
}

} // namespace Corvane::Ads::DebugMenu
