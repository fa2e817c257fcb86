/*
 * Runs the table screen's felt, safe, shared menu and classic HUD by writing properties on their
 * QML roots. Presses on the menu's entries close the menu first and then go to the listener that
 * the derived HUD supplies through GameListener. Opening the menu takes a screenshot, which a
 * later feedback press hands over. The classic HUD forwards game data to the safe's view and steps
 * its reward count from Update.
 */
#include "Core/View/Concrete/Game/Table/TableScreenViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

void SetText(QQuickItem* label, std::string_view text)
{
    // Lets callers pass optional labels straight in; an absent one is left out.
    if (label)
        Platform::SetPlainText(*label, text);
}

QQuickItem* FieldOfRoot(QQuickItem* root, const char* field)
{
    // Looked up at each use, so no pointer to a child item is kept that could outlive it.
    return root ? qvariant_cast<QQuickItem*>(root->property(field)) : nullptr;
}

} // namespace

// The felt

void BasicGameBaseUIView::ShowPremiumView()
{
    if (QQuickItem* root = Root())
        root->setProperty("premium", true);
}

bool BasicGameBaseUIView::IsPremium() const
{
    // The QML property is the only record of the premium state, so without a root the answer is
    // false.
    QQuickItem* root = Root();
    return root && root->property("premium").toBool();
}

Task<> BasicGameBaseUIView::Hide()
{
    // Cleared before hiding, so the felt comes back plain unless ShowPremiumView is called again.
    if (QQuickItem* root = Root())
        root->setProperty("premium", false);
    return MonoView::Hide();
}

// The safe

int GamePotView::ShownHands(const GamePotData& pot, bool showFullGameCount)
{
    const int played = pot.PlayerHandCount - 1 + (showFullGameCount ? 1 : 0);
    // The upper bound keeps the progress at or below 1: with 5 hands required, 8 played still show
    // as 5/5.
    return std::max(0, std::min(played, pot.RequiredPlayerHandCount));
}

void GamePotView::Fill(const GamePotData& pot, bool showFullGameCount)
{
    const bool hasSafe = pot.Reward() != -1;
    Logger::Info("[GamePotView]::Fill, safe crack enabled : {0}", hasSafe);
    Logger::Info("[GamePotView]::Fill, enough player for safe crack : {0}",
                 pot.PlayerCount >= pot.MinPlayerCountForSafe);
    // The root is watched by a QPointer, which turns null once the item is destroyed.
    if (!_hud)
        return;
    _hud->setProperty("safeShown", hasSafe);
    if (!hasSafe)
        return;
    const bool handsRequired = pot.RequiredPlayerHandCount > 0;
    _hud->setProperty("progressShown", handsRequired);
    // Kept for Step, which reads the target reward from this copy in later frames.
    _pot = pot;
    SetText(FieldOfRoot(_hud, "safeCaption"), Util::Localized("table_safe"));
    // The last settled reward starts at 0, so the first animated fill counts up from 0.
    if (pot.AnimateSafeChips && pot.Reward() != _lastSafeChips) {
        _countFrom = _lastSafeChips;
        _countElapsed = 0;
    } else if (!pot.AnimateSafeChips) {
        _countElapsed = -1;
        ShowReward(pot.Reward());
        _lastSafeChips = pot.Reward();
    }
    QQuickItem* description = FieldOfRoot(_hud, "descriptionLabel");
    if (!handsRequired) {
        _hud->setProperty("fullShown", pot.IsFull());
        SetText(description, pot.PlayerCount < pot.MinPlayerCountForSafe
                                 ? Util::LocalizedFormat("game_pot_requires_x_players", pot.MinPlayerCountForSafe)
                                 : Util::Localized("game_pot_available"));
        return;
    }
    _hud->setProperty("fullShown", pot.IsFull());
    const int shown = ShownHands(pot, showFullGameCount);
    SetText(FieldOfRoot(_hud, "progressLabel"), Format("{0}/{1}", shown, pot.RequiredPlayerHandCount));
    // The cast comes before the division, since two integers would drop the fraction: 2 of 5 gives
    // 0.4.
    _hud->setProperty("progress", static_cast<double>(shown) / pot.RequiredPlayerHandCount);
    std::string text;
    // The number in the hands text is the total required, not what is left of it.
    if (pot.PlayerCount < pot.MinPlayerCountForSafe)
        text = Util::LocalizedFormat("game_pot_requires_x_players", pot.MinPlayerCountForSafe);
    else if (shown < pot.RequiredPlayerHandCount)
        text = Util::LocalizedFormat("game_pot_requires_n_games", pot.RequiredPlayerHandCount);
    else
        text = Util::Localized("game_pot_available");
    SetText(description, text);
}

void GamePotView::ShowReward(std::int64_t reward)
{
    SetText(FieldOfRoot(_hud, "rewardLabel"), Util::ChipFormat(reward, false, false));
}

bool GamePotView::Step(double deltaSeconds)
{
    // Idle is told by the negative clock, so a call between counts changes nothing.
    if (_countElapsed < 0)
        return false;
    _countElapsed += deltaSeconds;
    if (_countElapsed >= RewardCount.TotalSeconds()) {
        _countElapsed = -1;
        ShowReward(_pot.Reward());
        _lastSafeChips = _pot.Reward();
        return false;
    }
    const double t = _countElapsed / RewardCount.TotalSeconds();
    // The end was handled above, so t stays below 1 here, and the difference is rounded to whole
    // chips.
    const auto value =
        _countFrom + static_cast<std::int64_t>(std::llround(static_cast<double>(_pot.Reward() - _countFrom) * t));
    ShowReward(value);
    return true;
}

// Every table's HUD

Engine::UiButton& BaseGameUIView::AttachButton(const char* field, void (BaseGameUIView::*click)())
{
    // Ties the click of a QML field to a method of this view; the returned button lets Awake keep
    // the ones it exposes.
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
    // Here the same field names serve as labels, with the localized term written to the item's
    // `text`.
    const auto label = [this](const char* field, const char* term) {
        Field(field).setProperty("text", QString::fromStdString(Util::Localized(term)));
    };
    label("leaveButton", "ingame_menu_leave");
    label("feedbackButton", "ingame_menu_feedback");
    label("settingsButton", "ingame_menu_settings");
    label("buyButton", "ingame_menu_buy");
}

void BaseGameUIView::SetMenuOpen(bool open)
{
    // The state changes even without a root, so later presses still toggle correctly; only the
    // slide is left out.
    _isMenuOpen = open;
    QQuickItem* root = Root();
    if (!root)
        return;
    root->setProperty("menuOpen", open);
    // Two tweens would both write `menuX`, so the running one must end before the next starts.
    if (_menuTween)
        _menuTween->Kill();
    // Starting from the present position lets a press in mid-slide turn the menu round without a
    // jump. The slide takes 0.25 s whatever distance is left.
    const float from = root->property("menuX").toFloat();
    QPointer<QQuickItem> hud = root;
    // The callback can outlast the root, so it tests a QPointer instead of using the raw pointer.
    _menuTween =
        Platform::Tweens::Value(this, from, open ? MenuOpenX : MenuClosedX, MenuSlide.TotalSeconds(), [hud](float x) {
            if (hud)
                hud->setProperty("menuX", static_cast<double>(x));
        });
}

void BaseGameUIView::OnMenuPressed()
{
    // Captured only on opening; the press that closes the menu keeps the earlier picture, which
    // would otherwise show the menu itself.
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
    // JPEG has no alpha channel, so the image is reduced to plain RGB first. A failed grab stays
    // null through the conversion and is caught by the test below.
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Each early return leaves the previous screenshot in place. The quality of 10, on Qt's scale
    // of 0 to 100, keeps the picture small.
    if (!image.save(&buffer, "JPG", ScreenShotQuality))
        return;
    _screenshot.assign(jpeg.begin(), jpeg.end());
}

void BaseGameUIView::OnOutsideMenuPressed()
{
    // The area may be pressed while the menu is closed, and then no slide is started.
    if (_isMenuOpen)
        SetMenuOpen(false);
}

void BaseGameUIView::OnLeaveTablePressed()
{
    Logger::Info("OnLeaveTablePressed");
    SetMenuOpen(false);
    // The locked pointer keeps the listener alive during the call. Without a listener the press
    // just closes the menu.
    if (const auto listener = GameListener())
        listener->OnLeaveTablePressed();
}

void BaseGameUIView::OnFeedbackPressed()
{
    Logger::Info("OnFeedbackPressed");
    SetMenuOpen(false);
    // Holds the picture from the last successful capture, and is empty if there was none.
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

// The classic table's HUD

void BasicGameUIView::Awake()
{
    // The base class must go first, since it runs MonoView's Awake and sets up the menu before the
    // chat button is added.
    BaseGameUIView::Awake();
    _pot = std::make_unique<GamePotView>(Root());
    auto& chat = Engine::UiButton::Attach(GetNode(), Field("chatButton"));
    chat.AddOnClickListener(Weak(this, &BasicGameUIView::OnChatPressed));
    if (QQuickItem* fill = OptionalField("fillTableButton"))
        fill->setVisible(false);
}

std::optional<double> BasicGameUIView::UpdateDueIn() const
{
    // A running count asks for an update at once; otherwise the base class's own due time stands.
    return _pot && _pot->IsCounting() ? std::optional(0.0) : BaseGameUIView::UpdateDueIn();
}

void BasicGameUIView::Update()
{
    BaseGameUIView::Update();
    if (_pot)
        _pot->Step(Runtime::MainLoop::DeltaTime());
}

void BasicGameUIView::SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                                  ActiveGameModel::GameMode gameType)
{
    SetText(OptionalField("stakeCaption"), Util::Localized("table_stake"));
    SetText(OptionalField("stakeLabel"), Util::NumberToString(bet));
    // Before Awake there is no safe view, and the pot passed in is not kept for later.
    if (_pot)
        _pot->Fill(pot, showFullGameCount);
    const bool continuous =
        gameType == ActiveGameModel::GameMode::ContinuousPlay || gameType == ActiveGameModel::GameMode::WatchPlay;
    if (QQuickItem* leave = OptionalField("leaveButton"))
        leave->setVisible(!continuous);
    if (QQuickItem* root = Root())
        root->setProperty("chatShown", !continuous);
}

void BasicGameUIView::SetFillButtonActive(bool /*isActive*/)
{
    // The table is filled with bots by the server; the button is never offered.
    if (QQuickItem* fill = OptionalField("fillTableButton"))
        fill->setVisible(false);
}

void BasicGameUIView::OnGoToDoublePressed()
{
    // Spectators have no hand to double, so their press ends here.
    if (_isSpectator)
        return;
    if (const auto listener = _listener.Lock())
        listener->OnGoToDoublePressed();
}

void BasicGameUIView::OnChatPressed()
{
    if (const auto listener = _listener.Lock())
        listener->OnChatPressed();
}

Task<bool> BasicGameUIView::PlaySafeAnimation()
{
    if (!GetNode().ActiveInHierarchy())
        return Task<bool>::FromResult(true);
    // The routine gets a copy of this source while the caller gets its task, so both must refer to
    // the same completion.
    const TaskCompletionSource<bool> done;
    // The lambda captures nothing and takes its state as parameters, which are stored in the
    // coroutine's frame. Captures would die with the temporary lambda while the routine still
    // runs.
    StartRoutine([](BasicGameUIView* self, CompletesOnExit completion) -> Platform::Routine {
        for (double elapsed = 0; elapsed < SafeAnimation.TotalSeconds(); elapsed += Runtime::MainLoop::DeltaTime()) {
            // Two swells that settle back.
            const double pulse = 1 + 0.18 * std::abs(std::sin(elapsed / SafeAnimation.TotalSeconds() * 2 * 3.14159265));
            if (QQuickItem* root = self->Root())
                root->setProperty("safePulse", pulse);
            // The loop adds the frame time after this wait, so the pulse follows elapsed time, not
            // the number of frames.
            co_await Platform::Wait::Frame{};
        }
        // The last frame seldom falls exactly on the end of the curve, so the size is set back to
        // 1 here.
        if (QQuickItem* root = self->Root())
            root->setProperty("safePulse", 1.0);
        static_cast<void>(completion);
    }(this, CompletesOnExit(done)));
    return done.GetTask();
}

} // namespace Quadrel::Core
