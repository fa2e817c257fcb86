/*
 * Feeds the classic table's HUD from game data and passes presses on to the game's listener. Awake
 * builds the safe's view on the QML root, so SetGameData can fill the safe only after it has run.
 * From then on Update moves the safe's reward count along by the frame time. The safe's won
 * animation runs apart from this, as a routine whose end completes the task handed to the caller.
 */
#include "Core/View/Concrete/Game/Table/BasicGameUIView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

void SetText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

} // namespace

// The classic table's HUD

void BasicGameUIView::Awake()
{
    BaseGameUIView::Awake();
    _pot = std::make_unique<GamePotView>(Root());
    auto& chat = Engine::UiButton::Attach(GetNode(), Field("chatButton"));
    chat.AddOnClickListener(Weak(this, &BasicGameUIView::OnChatPressed));
    if (QQuickItem* fill = OptionalField("fillTableButton"))
        fill->setVisible(false);
}

// Reports 0 while the reward count runs and no value when it is idle or the safe's view does not
// exist yet.
std::optional<double> BasicGameUIView::UpdateDueIn() const
{
    return _pot && _pot->IsCounting() ? std::optional(0.0) : std::nullopt;
}

void BasicGameUIView::Update()
{
    if (_pot)
        _pot->Step(Runtime::MainLoop::DeltaTime());
}

void BasicGameUIView::SetGameData(std::int64_t bet, const GamePotData& pot, bool showFullGameCount,
                                  ActiveGameModel::GameMode gameType)
{
    SetText(OptionalField("stakeCaption"), Util::Localized("table_stake"));
    SetText(OptionalField("stakeLabel"), Util::NumberToString(bet));
    if (_pot)
        _pot->Fill(pot, showFullGameCount);
    // Both of these modes hide the leave button and the chat.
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
    // With the node switched off there is nothing to animate, so the caller gets a finished task
    // instead of a wait.
    if (!GetNode().ActiveInHierarchy())
        return Task<bool>::FromResult(true);
    const TaskCompletionSource<bool> done;
    StartRoutine([](BasicGameUIView* self, CompletesOnExit completion) -> Platform::Routine {
        // Over 1.6 s the sine makes one full turn and its absolute value two humps: 1.18 at 0.4 s,
        // 1 at 0.8 s, 1.18 again at 1.2 s.
        for (double elapsed = 0; elapsed < SafeAnimation.TotalSeconds(); elapsed += Runtime::MainLoop::DeltaTime()) {
            // Two swells that settle back.
            const double pulse = 1 + 0.18 * std::abs(std::sin(elapsed / SafeAnimation.TotalSeconds() * 2 * 3.14159265));
            if (QQuickItem* root = self->Root())
                root->setProperty("safePulse", pulse);
            co_await Platform::Wait::Frame{};
        }
        if (QQuickItem* root = self->Root())
            root->setProperty("safePulse", 1.0);
        // The completion lives in the coroutine's frame as a parameter, and its destructor
        // completes the task when the frame goes.
        static_cast<void>(completion);
    }(this, CompletesOnExit(done)));
    return done.GetTask();
}

} // namespace Quadrel::Core
