/*
 * Drives one seat at the table: its player or empty look, the turn ring, the chat bubble and the
 * purchase animations. Most looks are set as properties on the root item, while presses and the
 * five-second warning go to _listener. For the ring, StartTimer stamps the real time, UpdateDueIn
 * says when the next frame is needed, and Update calls StepTimer to move it. Show puts the seat
 * back to its sit look, so FillUserData belongs after it. Purchases return tasks that end with the
 * burst or, without one, with the count-up.
 */
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"

#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimationView.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

using namespace Platform;

namespace {

constexpr Color Green{17 / 255.0f, 193 / 255.0f, 27 / 255.0f, 1};
constexpr Color Yellow{1, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};

// The clamp keeps a t outside 0 to 1 at one of the two end colours.
Color Lerp(Color from, Color to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

// No type gives the plain index 4, while an unknown type keeps the frame that is shown: with
// current at 2, an unlisted name returns 2.
int FrameIndex(const std::optional<std::string>& type, int current)
{
    if (!type)
        return 4;
    if (*type == "diamond")
        return 0;
    if (*type == "gold")
        return 1;
    if (*type == "silver")
        return 2;
    if (*type == "bronze")
        return 3;
    return current;
}

/// The first character of a name, upper-cased, for a seat without a picture.
QString Initial(std::string_view name)
{
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    if (text.isEmpty())
        return {};
    // A character outside the basic plane, such as an emoji, takes two UTF-16 units; taking one
    // would leave half a character.
    const int length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(length).toUpper();
}

} // namespace

BasicGameProfileView::BasicGameProfileView() = default;
BasicGameProfileView::~BasicGameProfileView() = default;

void BasicGameProfileView::Awake()
{
    ObjectView::Awake();
    // Without this holder _gainLoseAnimationView stays null, and PlayPurchase falls back to the
    // count-up alone.
    if (QQuickItem* holder = OptionalField("gainLoseHolder"))
        _gainLoseAnimationView = New<GameProfileGainLoseAnimationView>(*holder);
    _giftButton = New<GiftButtonView>(Root(), &GetNode());
    Node& node = GetNode();
    auto& sit = Engine::UiButton::Attach(node, Field("sitButton"));
    sit.Item()->setProperty("text", QString::fromStdString(Util::Localized("seat_sit")));
    sit.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnSitButtonPressed();
    }));
    _sitButton = &sit;
    _avatar = &Field("avatarButton");
    _picture = &node.Add<Engine::RemoteUiImage>(Field("avatarImage"));
    auto& avatar = Engine::UiButton::Attach(node, *_avatar);
    avatar.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnPlayerDetailButtonPressed();
    }));
    if (QQuickItem* invite = OptionalField("inviteButton"))
        Engine::UiButton::Attach(node, *invite).AddOnClickListener(Weak(this, [this] {
            if (const auto listener = _listener.Lock())
                listener->OnInviteButtonPressed();
        }));
    _ringMotion.Attach(OptionalField("timerRing"));
    auto& gift = Engine::UiButton::Attach(node, Field("giftButton"));
    gift.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnGiftButtonPressed();
    }));
}

// Place, SpectatorPlace and BubblePlace have to be filled in before this runs. SetSpectator may
// come before or after, since both methods pick the place from the same flag.
void BasicGameProfileView::Initialize()
{
    if (IsInitialized())
        return;
    ObjectView::Initialize();
    (_isSpectator ? SpectatorPlace : Place).Follow(GetNode());
    GetNode().SetSorting(SeatSorting);
    if (QQuickItem* root = Root())
        root->setProperty("bubblePlace", BubblePlace);
    SetState(State::Sit);
}

Task<> BasicGameProfileView::Show()
{
    GetNode().SetActive(true);
    RefreshTimerVisibility();
    SetState(State::Sit);
    return Task<>::Completed();
}

Task<> BasicGameProfileView::Hide()
{
    // A hidden seat shows no burst; whoever waits for it hears that it ended.
    if (_gainLoseAnimationView)
        _gainLoseAnimationView->Clear();
    // Destroys the pending CompletesOnExit, which completes the purchase's task.
    _pendingBurst.reset();
    GetNode().SetActive(false);
    return Task<>::Completed();
}

void BasicGameProfileView::SetState(State state)
{
    _state = state;
    if (QQuickItem* root = Root()) {
        // The QML gets the state as a number, so reordering the State values changes which look it
        // shows.
        root->setProperty("look", static_cast<int>(state));
        const char* empty = state == State::Continuous ? "seat_waiting_player" : "seat_empty";
        root->setProperty("emptyText", QString::fromStdString(Util::Localized(empty)));
    }
}

void BasicGameProfileView::SetLabel(QQuickItem* label, std::string_view text)
{
    if (label)
        SetPlainText(*label, text);
}

void BasicGameProfileView::SetGiftState(bool isGiftActive)
{
    if (QQuickItem* root = Root())
        root->setProperty("giftShown", isGiftActive);
}

void BasicGameProfileView::StartTimer()
{
    // Arms the warning for this turn. The field starts out true, so no warning is due before a
    // first turn.
    _lastFiveSecondsTriggered = false;
    _canAnimateTimer = true;
    // On a hidden seat this is false, and StepTimer takes its own start time at the first update.
    _timerStarted = GetNode().ActiveInHierarchy();
    // Elapsed time is measured from this stamp, not summed over frames, so skipped frames do not
    // slow the ring.
    _timerStart = Runtime::MainLoop::RealTime();
    _remainingTime = 0;
    _shade = 0;
    _ringStep = 0;
    if (QQuickItem* root = Root()) {
        const QColor start = QColor::fromRgbF(Green.R, Green.G, Green.B);
        root->setProperty("timerColor", start);
    }
    _ringMotion.Place(0, 0);
    RefreshTimerVisibility();
}

void BasicGameProfileView::StopTimer()
{
    _timerStarted = false;
    _canAnimateTimer = false;
    _remainingTime = 0;
    RefreshTimerVisibility();
}

void BasicGameProfileView::SetTimerDuration(TimeSpan duration)
{
    // The ring runs on the frames' deltas, in seconds.
    const auto seconds = static_cast<float>(duration.TotalSeconds());
    // A duration below one second, zero included, becomes 10 seconds. This also keeps _totalTime
    // at 1 or more, which the divisions in StepTimer need.
    _totalTime = seconds < 1 ? DefaultTimerSeconds : seconds;
    _remainingTime = 0;
}

void BasicGameProfileView::RefreshTimerVisibility()
{
    if (QQuickItem* root = Root())
        root->setProperty("timerShown", _canAnimateTimer);
}

// With a total of 10, 2.5 seconds gives a colour midway between green and yellow, 5 gives yellow
// and 7.5 lies midway between yellow and red.
Color BasicGameProfileView::TimerColor(float elapsed, float total)
{
    const float half = total / 2;
    if (half <= 0)
        return Red;
    return elapsed < half ? Lerp(Green, Yellow, elapsed / half) : Lerp(Yellow, Red, (elapsed - half) / half);
}

std::int64_t BasicGameProfileView::RingStep(double elapsed)
{
    // A frame is asked for to the nearest millisecond, so the frame asked for at a step may come up to half a
    // millisecond before it; that frame shows the step.
    constexpr double slack = 1e-3;
    // At 0.1246 seconds the slack gives 0.1256 * 8 = 1.0048, so step 1; without it 0.9968 would
    // still be step 0, and the frame would draw nothing new.
    return static_cast<std::int64_t>(std::floor((std::max(0.0, elapsed) + slack) * RingFramesPerSecond));
}

void BasicGameProfileView::Update()
{
    if (_canAnimateTimer)
        StepTimer();
}

// Returns the seconds until the next useful frame, or nothing when none is needed. With 10 seconds
// in total and 0.3 elapsed, the step is 2, the next falls at 0.375, and the result is 0.075.
std::optional<double> BasicGameProfileView::UpdateDueIn() const
{
    if (!_canAnimateTimer)
        return std::nullopt;
    // The clock has yet to start, so a frame is wanted at once.
    if (!_timerStarted)
        return 0.0;
    const double elapsed = Runtime::MainLoop::RealTime() - _timerStart;
    std::optional<double> due;
    if (elapsed < _totalTime)
        due = (RingStep(elapsed) + 1) / RingFramesPerSecond - elapsed;
    // The warning may fall between two ring steps, so the earlier of the two moments wins. With a
    // total under five seconds it is due at once. After the full time and the warning, due stays
    // empty and the ring rests.
    if (!_lastFiveSecondsTriggered) {
        const double untilLastFive = std::max(0.0, _totalTime - LastFiveSeconds - elapsed);
        due = std::min(due.value_or(untilLastFive), untilLastFive);
    }
    return due;
}

void BasicGameProfileView::StepTimer()
{
    const double now = Runtime::MainLoop::RealTime();
    if (!_timerStarted) {
        // Started while the seat was hidden: the ring begins when the seat is seen.
        _timerStarted = true;
        _timerStart = now;
    }
    const float elapsed = static_cast<float>(now - _timerStart);
    // Counts up from 0: it holds the seconds elapsed in this turn.
    _remainingTime = elapsed;
    // The ring shows the moment of its last step, so that the frames that others ask for in between leave it as it is.
    const std::int64_t step = RingStep(now - _timerStart);
    // Once the full time is reached the ring keeps its last position until StartTimer places it
    // anew.
    if (elapsed < _totalTime && step != _ringStep) {
        _ringStep = step;
        // Step 20 stands for 2.5 seconds; of 10 that is 90 degrees used and shade 12 of 48, and
        // the spark clock is 0.4 / 0.7, about 0.57.
        const double shown = static_cast<double>(step) / RingFramesPerSecond;
        const double used = shown / _totalTime * 360;
        const double clock = std::fmod(shown, SparkCycle.TotalSeconds()) / SparkCycle.TotalSeconds();
        // The colour goes through the seat's looks, and only when its shade changes; the band and the sparks are
        // moved directly, so that a step runs no binding.
        if (const int shade = static_cast<int>(shown / _totalTime * RingShades); shade != _shade)
            if (QQuickItem* root = Root()) {
                // Recorded only together with the write to the root, so a shade that found no root
                // is tried again at a later step.
                _shade = shade;
                const Color color = TimerColor(_totalTime * static_cast<float>(shade) / RingShades, _totalTime);
                root->setProperty("timerColor", QColor::fromRgbF(color.R, color.G, color.B, color.A));
            }
        _ringMotion.Place(used, clock);
    }
    if (elapsed > _totalTime - LastFiveSeconds && !_lastFiveSecondsTriggered) {
        // Set before the call, because a listener that starts a new turn from there clears the
        // flag, and setting it afterwards would silence that turn's warning.
        _lastFiveSecondsTriggered = true;
        if (const auto listener = _listener.Lock())
            listener->OnLastFiveSeconds();
    }
}

void BasicGameProfileView::FillUserData(const SeatPlayerData& player)
{
    // GetGiftButtonView compares against this id, so the gift button is handed out for the seated
    // player's id.
    _userUid = player.UserId;
    SetLabel(OptionalField("nameLabel"), player.UserName);
    SetChips(player.Chips);
    SetLabel(OptionalField("levelLabel"), player.Level);
    SetState(State::Default);
    if (QQuickItem* root = Root()) {
        root->setProperty("initial", Initial(player.UserName));
        // The current frame is read back from the root so that FrameIndex can return it for an
        // unknown type.
        root->setProperty("frame", FrameIndex(player.LeaderboardType, root->property("frame").toInt()));
        root->setProperty("crownShown", player.HasVedozoCrown);
    }
    // An empty address puts the initial back; a picture that fails to arrive leaves it there.
    if (const auto picture = _picture.Lock())
        picture->SetImageUrl(player.AvatarUrl);
    _giftButton->Id = std::to_string(player.UserId);
    if (player.IsGiftAvailable)
        _giftButton->SetGiftIcon(player.GiftIcon, true);
    else
        _giftButton->SetGiftIcon(std::nullopt, false);
}

// Empties the seat to its invite look. The turn ring is not part of this; StopTimer ends it.
void BasicGameProfileView::Reset()
{
    SetLabel(OptionalField("nameLabel"), "");
    SetLabel(OptionalField("chipsLabel"), "");
    SetLabel(OptionalField("levelLabel"), "");
    _userUid = 0;
    _giftButton->SetGiftIcon(std::nullopt, true);
    SetState(State::Invite);
    _giftButton->Id.clear();
    if (QQuickItem* root = Root()) {
        root->setProperty("initial", QString());
        root->setProperty("bubbleShown", false);
    }
    if (const auto picture = _picture.Lock())
        picture->SetImageUrl({});
}

void BasicGameProfileView::ShowChatBubble(const std::string& message, std::function<void()> onRemoved,
                                          bool /*isGameNotPlaying*/)
{
    // A hidden seat drops the line, and onRemoved is not called.
    if (!GetNode().ActiveInHierarchy())
        return;
    SetLabel(OptionalField("bubbleLabel"), BubbleText::FormatMessageForBubble(message));
    if (QQuickItem* root = Root())
        root->setProperty("bubbleShown", true);
    // The number tells a routine whether its line is still the latest. With lines at 0 and 2
    // seconds, the first routine wakes at 3.5, finds a newer number and leaves without calling its
    // onRemoved; the second hides the bubble at 5.5.
    const std::uint64_t bubble = ++_bubble;
    // The lambda takes parameters instead of captures, because parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    StartRoutine([](BasicGameProfileView* self, std::uint64_t shown, std::function<void()> removed) -> Routine {
        co_await Wait::Seconds{ChatBubbleDisplayDuration.TotalSeconds()};
        if (shown != self->_bubble)
            co_return;
        if (QQuickItem* root = self->Root())
            root->setProperty("bubbleShown", false);
        if (removed)
            removed();
    }(this, bubble, std::move(onRemoved)));
}

void BasicGameProfileView::GoToDouble(bool isActive)
{
    if (QQuickItem* root = Root())
        root->setProperty("doubleShown", isActive);
}

void BasicGameProfileView::SetSpectator(bool isSpectator)
{
    _isSpectator = isSpectator;
    (isSpectator ? SpectatorPlace : Place).Follow(GetNode());
}

std::shared_ptr<IGiftButtonView> BasicGameProfileView::GetGiftButtonView(std::int64_t userId)
{
    return userId == _userUid ? _giftButton : nullptr;
}

void BasicGameProfileView::OnLevelUp(int newLevel)
{
    SetLabel(OptionalField("levelLabel"), std::to_string(newLevel));
}

Vector3 BasicGameProfileView::GetPosition() const
{
    return GetNode().Position();
}

void BasicGameProfileView::SetChips(std::int64_t amount)
{
    SetLabel(OptionalField("chipsLabel"), Util::ChipFormat(amount, false, false));
}

Task<bool> BasicGameProfileView::StartCoinPurchaseAnimation(std::int64_t currentChips, std::int64_t added)
{
    return PlayPurchase(currentChips, added, false);
}

Task<bool> BasicGameProfileView::StartTicketPurchaseAnimation(std::int64_t currentTickets, std::int64_t added)
{
    if (QQuickItem* tickets = OptionalField("ticketLabel"))
        SetPlainText(*tickets, Util::NumberToString(currentTickets));
    // Both purchase methods expect the figure from before the addition: the count runs from it to
    // it plus added.
    return PlayPurchase(currentTickets, added, true);
}

Task<bool> BasicGameProfileView::PlayPurchase(std::int64_t current, std::int64_t added, bool tickets)
{
    QQuickItem* label = OptionalField(tickets ? "ticketLabel" : "chipsLabel");
    // A seat without a burst view, or one that is hidden, goes to CountUp, which completes at once
    // when nothing can be seen.
    if (!_gainLoseAnimationView || !GetNode().ActiveInHierarchy())
        return CountUp(label, current, added, tickets);
    const TaskCompletionSource<bool> done;
    // A burst that still plays ends now; its caller hears that it has.
    _pendingBurst = std::make_shared<CompletesOnExit>(done);
    if (tickets)
        if (QQuickItem* root = Root())
            root->setProperty("ticketShown", true);
    double length = 0;
    // The count started within the burst is told false even for tickets, so that its end does not
    // hide the ticket figure; the burst's end callback does that.
    _gainLoseAnimationView->Animate(
        {.Amount = added,
         .GainLoseType = tickets ? GameProfileGainLoseType::GainTicket : GameProfileGainLoseType::GainCoin},
        Weak(this,
             [this, tickets] {
                 if (tickets)
                     if (QQuickItem* root = Root())
                         root->setProperty("ticketShown", false);
                 _pendingBurst.reset();
             }),
        length,
        // Halfway through the burst the figure counts up; the burst's end, not the count's, ends the purchase.
        Weak(this,
             [this, label = QPointer<QQuickItem>(label), current, added] { CountUp(label, current, added, false); }));
    // A length still at 0 means that no burst plays, so the task is completed here instead of
    // leaving the caller to wait.
    if (length <= 0)
        _pendingBurst.reset();
    return done.GetTask();
}

Task<bool> BasicGameProfileView::CountUp(QQuickItem* label, std::int64_t from, std::int64_t added, bool tickets)
{
    if (!label || !GetNode().ActiveInHierarchy())
        return Task<bool>::FromResult(true);
    const TaskCompletionSource<bool> done;
    if (tickets)
        if (QQuickItem* root = Root())
            root->setProperty("ticketShown", true);
    // The completion is a parameter, so it lives in the routine's frame and completes the task
    // when that frame goes, whether the count finished or was cut short. The QPointer turns null
    // if the label is destroyed meanwhile, and the count then runs on without writing.
    StartRoutine([](BasicGameProfileView* self, QPointer<QQuickItem> text, std::int64_t start, std::int64_t amount,
                    bool isTickets, CompletesOnExit completion) -> Routine {
        // From 100 with 50 added, half a second in shows 100 + 25 = 125.
        for (double progress = 0; progress < CountUpDuration.TotalSeconds();
             progress += Runtime::MainLoop::DeltaTime()) {
            if (text)
                SetPlainText(*text, Util::NumberToString(start + static_cast<std::int64_t>(std::floor(
                                                                     progress / CountUpDuration.TotalSeconds() *
                                                                     static_cast<double>(amount)))));
            co_await Wait::Frame{};
        }
        // The loop ends before a frame shows the full amount, so the exact total is written here.
        if (text)
            SetPlainText(*text, Util::NumberToString(start + amount));
        if (isTickets)
            if (QQuickItem* root = self->Root())
                root->setProperty("ticketShown", false);
        // Names the parameter so that it counts as used; its work is done by its destructor.
        static_cast<void>(completion);
    }(this, label, from, added, tickets, CompletesOnExit(done)));
    return done.GetTask();
}

} // namespace Quadrel::Core
