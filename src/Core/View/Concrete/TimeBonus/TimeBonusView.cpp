/*
 * Shows the staged bonus as a chest with a countdown, a list of stage rows and chips that fly to a
 * target. Awake binds the QML fields, then Initialize supplies the model and the listener, and
 * PrepareRows derives the display from the model. The timer's ticks and completion go to the
 * listener; the subscriptions do not call Tick or OpenChest themselves. PassNextPhase starts the
 * chips and prepares the rows again. `_canClaim`, set by OpenChest and cleared by PrepareRows,
 * steers taps, and `_currentTotalTime` is the whole against which Tick measures the time left.
 */
#include "Core/View/Concrete/TimeBonus/TimeBonusView.h"

#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/MoveChipAnimation.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/TimerComponent.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <algorithm>

namespace Quadrel::Core {

// The chest

void TimeBonusView::Awake()
{
    MonoView::Awake();
    // The QML may set its own flight time in seconds; without the property the default stays.
    if (QQuickItem* root = Root(); root && root->property("moveDuration").isValid())
        _moveDuration = TimeSpan::FromSeconds(root->property("moveDuration").toDouble());
    auto& chest = Engine::UiButton::Attach(GetNode(), Field("chestButton"));
    chest.AddOnClickListener(Weak(this, [this] { Tap(); }));
    for (int index = 0; index < MaxRows; ++index) {
        const std::string field = "row" + std::to_string(index);
        QQuickItem& row = Field(field.c_str());
        _rows[static_cast<std::size_t>(index)] = TimeBonusItemView(row);
        // Rows stay hidden until PrepareRows knows how many stages the model has.
        row.setVisible(false);
        // A row's tap area is optional, and a tap on it does the same as one on the chest.
        if (QQuickItem* tap = qvariant_cast<QQuickItem*>(row.property("tapArea"))) {
            auto& button = Engine::UiButton::Attach(GetNode(), *tap);
            button.AddOnClickListener(Weak(this, [this] { Tap(); }));
        }
    }
    Field("chestListArea").setVisible(false);
    Field("chips").setVisible(false);
    _timer = &GetNode().Add<Engine::TimerComponent>();
    // The move-chip animation needs both its text and its start item, so it is made only when the
    // QML has the two.
    if (QQuickItem* text = OptionalField("moveChipText"); text && OptionalField("moveChipStart"))
        _moveChip = &GetNode().Add<MoveChipAnimation>(*text, Field("moveChipStart"));
    if (const auto localization = Platform::Find<Platform::Localization>())
        _languageChanged.Add(localization->OnLanguageChanged, this, [this] { Relabel(); });
}

void TimeBonusView::Relabel()
{
    // Rows without an item are passed over. The chest's own label needs rewriting only when it is
    // a word; a running countdown has no text to translate.
    for (TimeBonusItemView& row : _rows)
        if (row.Item())
            row.Prepare();
    if (_canClaim)
        SetLabel(Util::Localized("collect"));
}

IMoveChipAnimation* TimeBonusView::MoveChip() const
{
    return _moveChip;
}

void TimeBonusView::Start()
{
    // Under the table's other views of its layer: the pre-game, result and level-up popups cover it.
    GetNode().SetAsFirstSibling();
}

void TimeBonusView::OnEnable()
{
    MonoView::OnEnable();
    // The timer comes from Awake. Its subscriptions last only while the view is enabled, so a
    // disabled view reports neither ticks nor completion, and enabling it again does not double
    // them.
    if (_timer) {
        _whileEnabled.Add(_timer->OnTick, Weak(this, [this](int remaining, int interval) {
                              if (const auto listener = _listener.Lock())
                                  listener->OnTick(remaining, interval);
                          }));
        _whileEnabled.Add(_timer->OnComplete, Weak(this, [this] {
                              if (const auto listener = _listener.Lock())
                                  listener->OnTimerCompleted();
                          }));
    }
}

void TimeBonusView::OnDisable()
{
    _whileEnabled.Clear();
    MonoView::OnDisable();
}

void TimeBonusView::Initialize(std::shared_ptr<TimeBonusModel> model, Platform::Vector3 endPosition,
                               Handle<ITimeBonusListener> listener, ActiveGameModel::GameMode /*gameMode*/)
{
    _model = std::move(model);
    // Used as the chips' target only when the listener is gone by the time they fly.
    _endPosition = endPosition;
    _listener = std::move(listener);
    PrepareRows(_model ? _model->CurrentStage : 0);
}

// Rebuilds the rows and the chest for `stage`. Any pending claim is dropped first, and is set
// again only if the stage turns out to have no time left.
void TimeBonusView::PrepareRows(int stage)
{
    _canClaim = false;
    if (!_model)
        return;
    const TimeBonusModel& model = *_model;
    // Stages beyond MaxRows have no row and are not listed.
    const int stages = std::min<int>(static_cast<int>(model.TimeList.size()), MaxRows);
    for (int index = 0; index < MaxRows; ++index) {
        TimeBonusItemView& row = _rows[static_cast<std::size_t>(index)];
        if (row.Item())
            row.Item()->setVisible(index < stages);
        if (index >= stages)
            continue;
        const bool ticking = !model.IsCoolDown && index == stage;
        const auto at = static_cast<std::size_t>(index);
        // A prize list shorter than the time list gives the extra stages a prize of 0.
        const std::int64_t prize = at < model.PrizeList.size() ? model.PrizeList[at] : 0;
        // At stage 1 of 3, row 0 is claimed, row 1 ticks and row 2 is disabled. During a cool-down
        // all three are claimed and none ticks.
        row.Initialize(prize, model.IsCoolDown || index < stage, ticking, model.TimeList[at],
                       ticking ? model.PassedTime : 0);
        row.SetBackground(index % 2 == 0);
    }

    if (model.IsCoolDown) {
        // The cool-down has no entry in TimeList, so its length is the sum of both parts: 300
        // remaining and 100 passed give 400, a label for 300 seconds and a fill of 0.75.
        _currentTotalTime = model.RemainingTime + model.PassedTime;
    } else if (model.RemainingTime < 1) {
        // OpenChest sets the label, line and picture itself; going on would overwrite them with a
        // countdown.
        OpenChest();
        return;
    } else {
        const bool valid = stage >= 0 && stage < static_cast<int>(model.TimeList.size());
        // A stage outside the list falls back on the remaining time as its whole.
        _currentTotalTime = valid ? model.TimeList[static_cast<std::size_t>(stage)] : model.RemainingTime;
    }
    SetLabel(TimeBonusItemView::ClockText(_currentTotalTime - model.PassedTime));
    SetLineFill(1 - TimeBonusItemView::Fraction(model.PassedTime, _currentTotalTime));
    ShowChest(model.IsCoolDown ? "disabledChest" : model.RemainingTime > 0 ? "closedChest" : "openChest");
}

void TimeBonusView::OpenChest()
{
    if (!_model)
        return;
    if (_model->IsCoolDown) {
        // The cool-down is over: the first stage starts again, without a request.
        _model->Claim(0, false, 0);
        return;
    }
    // From here a tap goes to the listener as a claim, until PrepareRows runs again.
    _canClaim = true;
    const int stage = _model->CurrentStage;
    if (stage >= 0 && stage < MaxRows)
        _rows[static_cast<std::size_t>(stage)].Open();
    ShowChest("openChest");
    SetLabel(Util::Localized("collect"));
    SetLineFill(0);
}

void TimeBonusView::Tick(int time)
{
    if (!_model)
        return;
    _model->RemainingTime = time;
    SetLabel(TimeBonusItemView::ClockText(time));
    // With a total of 400 and 100 left, 300 have passed and the line is filled to 0.25. The total
    // is the one PrepareRows last set.
    SetLineFill(1 - TimeBonusItemView::Fraction(_currentTotalTime - time, _currentTotalTime));
    const int stage = _model->CurrentStage;
    // In a cool-down no row is counting, so only the chest shows the time.
    if (!_model->IsCoolDown && stage >= 0 && stage < MaxRows)
        _rows[static_cast<std::size_t>(stage)].Tick(time);
}

// The passed time is cleared before PrepareRows, which reads it for the new stage's row and label.
// RemainingTime is used as the model holds it: below 1, outside a cool-down, the chest opens at
// once.
void TimeBonusView::PassNextPhase(std::int64_t prize, int nextStage)
{
    if (prize > 0)
        FlyChips();
    if (_model)
        _model->PassedTime = 0;
    PrepareRows(nextStage);
}

void TimeBonusView::FlyChips()
{
    QQuickItem& chips = Field("chips");
    QQuickItem& chest = Field("chestButton");
    // The chest's centre is mapped into the coordinates of the chips' parent, because setPosition
    // works in those.
    const QPointF start = chest.mapToItem(chips.parentItem(), QPointF(chest.width() / 2, chest.height() / 2));
    QPointF target = CanvasPoint(_endPosition);
    // The listener is asked at take-off, so a target that has moved since Initialize is still met.
    if (const auto listener = _listener.Lock())
        target = CanvasPoint(listener->GetTargetPosition());
    chips.setVisible(true);
    // An item is placed by its top left corner; taking off half its size puts its centre on the
    // path.
    const QPointF offset(chips.width() / 2, chips.height() / 2);
    QPointer<QQuickItem> flying(&chips);
    // Two flights at once would both move the same item.
    if (_flight)
        _flight->Kill();
    _flight =
        Platform::Tweens::Value(this, 0, 1, _moveDuration.TotalSeconds(), [flying, start, target, offset](float t) {
            if (!flying)
                return;
            // Across eased in cubically, down at an even pace.
            const double across = static_cast<double>(t) * t * t;
            // From (100, 200) to (300, 400), t = 0.5 gives 0.125 across and half the way down, so
            // the centre is at (125, 300).
            flying->setPosition(QPointF(start.x() + (target.x() - start.x()) * across,
                                        start.y() + (target.y() - start.y()) * static_cast<double>(t)) -
                                offset);
        });
    // The curve is already in the formula above; another easing would bend both axes a second
    // time.
    _flight->SetEase(Platform::Ease::Linear);
    _flight->OnComplete(Weak(this, [this, flying] {
        if (flying)
            flying->setVisible(false);
        if (const auto listener = _listener.Lock())
            listener->OnFinishAnimation();
    }));
}

QPointF TimeBonusView::CanvasPoint(Platform::Vector3 world)
{
    const Platform::Vector2 place = Platform::Scene::Current().MainCamera().WorldToCanvas(world);
    return {place.X, place.Y};
}

// The ticks come back through the subscriptions made in OnEnable.
void TimeBonusView::StartTimer(int remainingTime)
{
    if (_timer)
        _timer->StartTimer(remainingTime);
}

void TimeBonusView::PauseTimer()
{
    if (_timer)
        _timer->Pause();
}

void TimeBonusView::CloseChestList()
{
    Field("chestListArea").setVisible(false);
}

void TimeBonusView::Tap()
{
    // A prize to collect or a cool-down sends the tap to the listener and leaves the list alone.
    if (_canClaim || (_model && _model->IsCoolDown)) {
        if (const auto listener = _listener.Lock())
            listener->OnClick();
        return;
    }
    _isOpenChestListArea = !_isOpenChestListArea;
    Field("chestListArea").setVisible(_isOpenChestListArea);
}

void TimeBonusView::ShowChest(const char* shown)
{
    // The string_view compares characters, since equal literals need not share an address.
    for (const char* picture : {"openChest", "closedChest", "disabledChest"})
        Field(picture).setVisible(std::string_view(picture) == shown);
}

void TimeBonusView::SetLabel(const std::string& text)
{
    Platform::SetPlainText(Field("chestRemainingTime"), text);
}

void TimeBonusView::SetLineFill(float fill)
{
    Field("chestRemainingLine").setProperty("fill", fill);
}

} // namespace Quadrel::Core
