/*
 * Draws the race lobby and plays its animations. A fill sets the buttons, reward and lives, then
 * BuildRows matches one QML row to each ladder model, so `_rows` and `_models` run index by index.
 * FillRow only prepares the badge and flag sequences, paused; the routines that place the frame,
 * move it or follow a popup's closing set them going. The longer scenes are routines that raise a
 * blocker, start tweens, wait for the same length of time and then report to the listener, which
 * decides what comes next.
 */
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/TouchArea.h"
#include "Platform/Tween/Tweens.h"

#include <QQmlComponent>
#include <QQmlContext>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

constexpr const char* RewardTextFormat = "<sprite=\"icons\" index=1></size>{0}";
/// The final chest grows to this many times its size.
constexpr double FinalChestScale = 3;
/// The share that the join texts may name, written as the language writes a percentage.
constexpr std::int64_t JoinShare = 85;
/// The pulse of the join buttons grows them to this size.
constexpr double PulseScale = 1.1;
/// The final chest's row is drawn at this size.
constexpr double FinalChestRowScale = 1.5;
/// A checkpoint's flag pops in to this size and settles; a frame's new badge does the same, more slowly.
constexpr float FlagPopScale = 1.25f;
// One flag pop lasts 0.2 + 0.15 + 0.1 = 0.45 seconds.
constexpr TimeSpan FlagGrow = TimeSpan::FromSeconds(0.2);
constexpr TimeSpan FlagHold = TimeSpan::FromSeconds(0.15);
constexpr TimeSpan FlagSettle = TimeSpan::FromSeconds(0.1);
constexpr float BadgePopScale = 1.25f;
// The fade runs alongside the growth and ends halfway through it; with the settling a new badge
// takes 1 + 0.25 = 1.25 seconds.
constexpr TimeSpan BadgeGrow = TimeSpan::FromSeconds(1);
constexpr TimeSpan BadgeFadeIn = TimeSpan::FromSeconds(0.5);
constexpr TimeSpan BadgeSettle = TimeSpan::FromSeconds(0.25);
/// A used badge flies this far up as it fades, and comes back with its used face.
constexpr float BadgeLift = 20;
constexpr TimeSpan BadgeFlyOff = TimeSpan::FromSeconds(1);
constexpr TimeSpan BadgeFadeBack = TimeSpan::FromSeconds(0.1);

QUrl Art(const char* file)
{
    return QUrl::fromLocalFile(
        QString::fromStdString((Platform::QmlEngine::Assets() / "Art" / "Vedozo" / file).string()));
}

/// Whether a chest row's prizes give the crown.
bool HoldsCrown(const VedozoStepModel& row)
{
    // A crown entry with an amount of zero does not count.
    return std::ranges::any_of(row.Prizes, [](const Prize& prize) {
        return std::ranges::any_of(prize.Prizes, [](const VedozoMoney& money) {
            return money.Type == VedozoCurrency::Crown && money.Amount > 0;
        });
    });
}

} // namespace

void VedozoLobbyView::Awake()
{
    MonoView::Awake();
    const auto attach = [this](const char* field, void (IVedozoLobbyListener::*report)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] { Report(report); }));
        return &button;
    };
    // The ladder first, so that the buttons attached after it lie above its drag area.
    Platform::AddTouchTarget(GetNode(), Field("ladder")).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    _close = attach("closeButton", &IVedozoLobbyListener::OnCloseButtonPressed);
    _rules = attach("rulesButton", &IVedozoLobbyListener::OnRulesButtonPressed);
    _ticketJoin = attach("joinWithTicketButton", &IVedozoLobbyListener::OnJoinTicketButtonPressed);
    _chipJoin = attach("joinWithChipButton", &IVedozoLobbyListener::OnJoinChipButtonPressed);
    _play = attach("playNowButton", &IVedozoLobbyListener::OnPlayNowButtonPressed);
    _play->Item()->setProperty("text", QString::fromStdString(Util::Localized("vedozo_play_button")));
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_title"));
    // The blocker takes every press above everything else of the lobby.
    const auto blocker = Platform::Node::Create("Blocker", &GetNode());
    blocker->MakeRect();
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->Add<Platform::TouchArea>();
    // The blocker starts inactive; the scenes that must not be interrupted raise it through
    // SetBlockerActive.
    blocker->SetActive(false);
    _blocker = blocker.get();
    // Neither joining nor playing is offered until a fill has told which of them applies.
    Field("playNowButton").setVisible(false);
    Field("joinWithTicketButton").setVisible(false);
    Field("joinWithChipButton").setVisible(false);
}

// The pulse loops without end, so it has to be stopped by hand. StopPulse looks its panel up as
// optional and so also works when the field is gone.
void VedozoLobbyView::OnDestroy()
{
    StopPulse(false);
    MonoView::OnDestroy();
}

// Routines stop before the view hides, so that none of them goes on to scroll the ladder or report
// to the listener from a hidden lobby.
Task<> VedozoLobbyView::Hide()
{
    StopAllRoutines();
    return MonoView::Hide();
}

// The shared way of telling the listener, for buttons and routines alike. The handle is locked for
// the length of the call; without a live listener the report is dropped.
void VedozoLobbyView::Report(void (IVedozoLobbyListener::*report)())
{
    if (const auto listener = _listener.Lock())
        ((*listener).*report)();
}

void VedozoLobbyView::SetReward(std::int64_t amount)
{
    Platform::SetMarkup(Field("rewardText"), Runtime::Format(RewardTextFormat, Util::NumberToString(amount)));
}

// Both numbers are forced into range: 5 lives of 3 show as 3 of 3, and a negative total shows as 0
// of 0. A QML without `livesView` is accepted, and Lives then answers 0 and 0.
void VedozoLobbyView::SetLives(int left, int total)
{
    if (QQuickItem* lives = OptionalField("livesView")) {
        lives->setProperty("total", std::max(0, total));
        lives->setProperty("lives", std::clamp(left, 0, std::max(0, total)));
    }
}

std::pair<int, int> VedozoLobbyView::Lives() const
{
    QQuickItem* lives = OptionalField("livesView");
    return lives ? std::pair(lives->property("lives").toInt(), lives->property("total").toInt()) : std::pair(0, 0);
}

std::string VedozoLobbyView::RewardText() const
{
    return Field("rewardText").property("text").toString().toStdString();
}

void VedozoLobbyView::FillNotStarted(int totalLifeCount, int totalStepCount, const std::vector<Prize>& prizes,
                                     const std::vector<VedozoMoney>& entryFees, std::int64_t finalPrize)
{
    Field("playNowButton").setVisible(false);
    SetReward(finalPrize);
    // A race not joined yet offers all its lives.
    SetLives(totalLifeCount, totalLifeCount);
    Field("joinWithTicketButton").setVisible(false);
    Field("joinWithChipButton").setVisible(false);
    // The entry fees decide which join buttons appear: none for an empty list, both if chips and
    // tickets are accepted. Other currencies are skipped, and if a currency comes twice the later
    // fee's text stays.
    for (const auto& fee : entryFees) {
        if (fee.Type == VedozoCurrency::Chip) {
            Field("joinWithChipButton").setVisible(true);
            Platform::SetPlainText(Field("chipJoinText"), Util::LocalizedFormat("vedozo_lobby_join_info",
                                                                                Util::ChipFormat(fee.Amount) + " " +
                                                                                    Util::Localized("chips_pascalcase"),
                                                                                Util::Percent(JoinShare)));
        } else if (fee.Type == VedozoCurrency::Ticket) {
            Field("joinWithTicketButton").setVisible(true);
            Platform::SetPlainText(
                Field("ticketJoinText"),
                Util::LocalizedFormat("vedozo_lobby_join_info",
                                      Runtime::Format("{0} {1}", fee.Amount, Util::Localized("tickets_pascalcase")),
                                      Util::Percent(JoinShare)));
        }
    }
    BuildRows({.TotalStepCount = totalStepCount, .Prizes = prizes, .CheckpointRow = -1});
    // No step has the number -1, so this hides the frame on every row that has one.
    SetFrame(-1);
    StartPulse();
}

void VedozoLobbyView::FillInProgress(const InProgress& race)
{
    Field("joinWithTicketButton").setVisible(false);
    Field("joinWithChipButton").setVisible(false);
    Field("playNowButton").setVisible(true);
    SetReward(race.FinalPrize);
    SetLives(race.LifeCount, race.TotalLifeCount);
    // A joined race has no join button to draw attention to; stopping also brings the panel back
    // to its normal size.
    StopPulse(true);
    // The checkpoint's step becomes a row counted from zero, so step 4 gives row 3; without a
    // purchased checkpoint the row is -2.
    BuildRows({.TotalStepCount = race.TotalStepCount,
               .Prizes = race.Prizes,
               .CollectedPrizeCount = race.CollectedPrizeCount,
               .PrevCheckPointState = race.PrevCheckPoint,
               .CheckPointState = race.CheckPoint,
               .CheckpointRow = race.Purchased.Checkpoint ? race.Purchased.Checkpoint->Step - 1 : -2,
               .PrevInsuranceState = race.PrevInsurance,
               .InsuranceState = race.Insurance,
               .CurrentStep = race.CurrentStep,
               .IsWaitingForMiniPrizeClaim = race.IsWaitingForMiniPrizeClaim,
               .PictureUrl = race.PictureUrl});
    // An earlier AfterFill may still be waiting with old numbers; stopped here, it cannot place
    // the frame after the new one does. The steps passed on count from zero: a stored 4 becomes
    // row 3.
    StopRoutine(_afterFill);
    _afterFill =
        StartRoutine(AfterFill(race.FrameStepCountOnPref - 1, race.CurrentStep - 1, race.IsWaitingForMiniPrizeClaim));
}

// Rows are reused from fill to fill: missing ones are created, surplus ones are removed from the
// end, and then each is filled from the model of the same index. Whatever a row carried before
// must therefore be reset in FillRow.
void VedozoLobbyView::BuildRows(const VedozoLadderState& state)
{
    _models = BuildVedozoLadder(state);
    QQuickItem& container = Field("ladderRow");
    auto* component = qvariant_cast<QQmlComponent*>(Root()->property("stepTemplate"));
    // Without a `stepTemplate` component no row is made, and the ladder keeps the rows it has.
    while (_rows.size() < _models.size() && component) {
        QObject* made = component->create(qmlContext(Root()));
        auto* item = qobject_cast<QQuickItem*>(made);
        // A template that fails, or whose root is not an item, must end the loop, since `_rows`
        // would never reach the wanted size. Deleting a null pointer is harmless.
        if (!item) {
            delete made;
            break;
        }
        // The two parents do different work: the QObject parent owns the row's lifetime, the item
        // parent puts it into the visible scene.
        item->setParent(&container);
        item->setParentItem(&container);
        // A new row stands empty: the frame shows on the player's step only once the ladder has placed it.
        if (auto* frame = qvariant_cast<QQuickItem*>(item->property("profileView")))
            frame->setVisible(false);
        // The handler keeps a QPointer, which becomes null when the row is deleted, and not an
        // index or a reference into `_rows`.
        Engine::SignalRelay::Connect(*item, SIGNAL(chestTouched()), Weak(this, [this, row = QPointer(item)] {
            if (row)
                OnMiniPrizeClicked(*row);
        }));
        Handle<Engine::RemoteUiImage> picture;
        if (auto* image = qvariant_cast<QQuickItem*>(item->property("profilePicture")))
            picture = &GetNode().Add<Engine::RemoteUiImage>(*image);
        _rows.push_back({.Item = item, .Picture = picture});
    }
    // Surplus rows go from the end, so the others keep their indexes, which the badge callbacks
    // hold. The queued sequences are killed before the item goes, and deleteLater puts off its
    // deletion until control is back in the event loop.
    while (_rows.size() > _models.size()) {
        if (_rows.back().CheckPointSeq)
            _rows.back().CheckPointSeq->Kill();
        for (const auto& sequence : _rows.back().WaitingSeq)
            sequence->Kill();
        if (_rows.back().Item)
            _rows.back().Item->deleteLater();
        // The picture component sits on this view's node, not on the row's item, so deleting the
        // item would not remove it.
        if (const auto picture = _rows.back().Picture.Lock())
            GetNode().Remove(*picture);
        _rows.pop_back();
    }
    // Both bounds are needed, because a missing or failing template leaves fewer rows than models.
    for (std::size_t index = 0; index < _models.size() && index < _rows.size(); ++index)
        FillRow(index, _models[index]);
    Platform::LayOutNow(container);
}

// A row's parts are reached through properties of its QML root that hold items. The result is null
// if the row's item has gone, or if the property is absent or holds something else, so callers
// must check it.
QQuickItem* VedozoLobbyView::RowPart(const Row& row, const char* field) const
{
    return row.Item ? qvariant_cast<QQuickItem*>(row.Item->property(field)) : nullptr;
}

// Fills one row as either a plain step or a chest. Since the row may have been the other kind
// before, both branches set the visibility of the parts they share. A template lacking a needed
// part ends the fill with an exception.
void VedozoLobbyView::FillRow(std::size_t index, const VedozoStepModel& model)
{
    Row& row = _rows[index];
    const auto part = [&](const char* field) -> QQuickItem& {
        QQuickItem* item = RowPart(row, field);
        if (!item)
            throw Platform::ViewLoadException(std::string("A race ladder row has no ") + field + ".");
        return *item;
    };
    row.Chest = model.IsMiniPrize;
    row.StepCount = model.Step;
    // Plain steps get -1, and lookups by chest number also test `row.Chest`, so a step is not
    // taken for a chest.
    row.MiniPrizeStep = model.IsMiniPrize ? model.MiniPrizeStep : -1;
    row.IsCheckPointActive = false;
    // An earlier fill may have enlarged this row as the final chest's.
    row.Item->setScale(1);
    part("tooltipObject").setVisible(false);
    part("checkpointImage").setVisible(false);
    if (!model.IsMiniPrize) {
        part("glassObject").setVisible(false);
        part("chestHolder").setVisible(false);
        part("stepCountText").setVisible(true);
        // Steps count from zero in the model and from one on screen: step 0 reads "1".
        Platform::SetPlainText(part("stepCountText"), Runtime::Format("{0}", model.Step + 1));
        part("stepImage").setVisible(true);
        part("stepImage").setProperty("source", Art(model.IsStepCompleted ? "StepWin.svg" : "Step.svg"));
        row.HasChest = false;
        FillBadges(index, model);
        return;
    }
    part("stepCountText").setVisible(false);
    // The chest stands on the prize's own step, which stays when the chest has gone.
    part("stepImage").setVisible(true);
    part("stepImage").setProperty("source", Art("StepPrize.svg"));
    part("glassObject").setVisible(false);
    part("profileView").setVisible(false);
    part("chestHolder").setVisible(!model.IsRewardReadyToCollect);
    part("chestImage").setProperty("source", Art("Chest.svg"));
    // This has to come before the test below, which reads the IsCheckPointActive that it sets.
    FillCheckPointFlag(row, part("checkpointImage"), model);
    // Chests numbered below the collected count are gone: with two collected, chest 1 disappears
    // and chest 2 stays. A row holding an active checkpoint does not take this way out and is
    // filled to the end.
    if (model.MiniPrizeStep < model.CollectedPrizeCount && !row.IsCheckPointActive) {
        part("chestHolder").setVisible(false);
        row.HasChest = false;
        return;
    }
    // Remembered for ChestRoutine, which plays the opening only on a row that still has its chest.
    row.HasChest = !model.IsRewardReadyToCollect;
    part("glassObject").setVisible(row.HasChest);
    Platform::SetMarkup(part("tooltipText"), VedozoChestTooltip(model.Prizes));
    if (model.MiniPrizeStep == FinalChest)
        row.Item->setScale(FinalChestRowScale);
}

namespace {

// A moved checkpoint counts as held just like an active one; callers that need to tell them apart
// compare with Moved themselves.
bool Holds(CheckPointState state)
{
    return state == CheckPointState::Active || state == CheckPointState::Moved;
}

/// A tween of one number property of an item, from `from` to `to`.
Platform::TweenHandle TweenOf(const Object* owner, QQuickItem& item, const char* property, float from, float to,
                              TimeSpan duration)
{
    // The QPointer lets the tween outlive its item. The property name is kept as a bare pointer,
    // so callers must pass a string that lives as long as the tween, such as a literal.
    QPointer<QQuickItem> target(&item);
    return Platform::Tweens::Value(owner, from, to, duration.TotalSeconds(), [target, property](float value) {
        if (target)
            target->setProperty(property, static_cast<double>(value));
    });
}

} // namespace

// Chooses between a still flag and one that pops in. Active before and active now gives a still
// flag at full size; newly active, or moved here, gives a flag at scale 0 with a paused sequence.
// When the checkpoint has just been used, a pop that has not played yet is thrown away.
void VedozoLobbyView::FillCheckPointFlag(Row& row, QQuickItem& flag, const VedozoStepModel& model)
{
    if (Holds(model.CheckPointState)) {
        row.IsCheckPointActive = true;
        flag.setVisible(true);
        if (Holds(model.PrevCheckPointState) && model.CheckPointState != CheckPointState::Moved) {
            flag.setScale(1);
            return;
        }
        // A checkpoint new here pops in once the popups let it be seen; a later one replaces it.
        flag.setScale(0);
        if (row.CheckPointSeq)
            row.CheckPointSeq->Kill();
        auto sequence = Platform::Tweens::NewSequence(this);
        sequence->Append(*TweenOf(this, flag, "scale", 0, FlagPopScale, FlagGrow))
            .AppendInterval(FlagHold.TotalSeconds())
            .Append(*TweenOf(this, flag, "scale", FlagPopScale, 1, FlagSettle));
        // The sequence waits in the row until PopupClosedRoutine takes it out and plays it.
        sequence->Pause();
        row.CheckPointSeq = sequence;
    } else if (model.CheckPointState == CheckPointState::Used && model.PrevCheckPointState != CheckPointState::Used &&
               row.CheckPointSeq) {
        row.CheckPointSeq->Kill();
        row.CheckPointSeq.reset();
    }
}

// Builds the paused entrance of a newly bought badge. `queued` names the flag of the row that
// stands for this animation; it is cleared at the end, so that a later fill may queue another.
Platform::TweenHandle VedozoLobbyView::BadgePopIn(QQuickItem& badge, std::size_t index, bool Row::* queued)
{
    // ShowBoughtBadge has already made the badge visible, so it is kept transparent until its turn
    // comes.
    badge.setOpacity(0);
    const float scale = static_cast<float>(badge.scale());
    auto sequence = Platform::Tweens::NewSequence(this);
    sequence->Append(*TweenOf(this, badge, "scale", scale, BadgePopScale, BadgeGrow))
        .Join(*TweenOf(this, badge, "opacity", 0, 1, BadgeFadeIn))
        .Append(*TweenOf(this, badge, "scale", BadgePopScale, 1, BadgeSettle));
    // The row is found again by index, with a bounds check, because a rebuild may move or remove
    // rows while the sequence waits.
    sequence->OnComplete(Weak(this, [this, index, queued] {
        if (index < _rows.size())
            _rows[index].*queued = false;
    }));
    sequence->Pause();
    return sequence;
}

// Builds the paused farewell of a used badge: it rises and fades for one second, changes its
// picture while unseen, and returns. With `fadeBack` the return adds a tenth of a second, without
// it the badge reappears at the end of the sequence.
Platform::TweenHandle VedozoLobbyView::BadgeUsed(QQuickItem& badge, std::size_t index, bool Row::* queued,
                                                 const char* usedSprite, bool fadeBack)
{
    QPointer<QQuickItem> item(&badge);
    const auto opacity = static_cast<float>(badge.opacity());
    auto sequence = Platform::Tweens::NewSequence(this);
    sequence->Append(*TweenOf(this, badge, "lift", 0, BadgeLift, BadgeFlyOff))
        .Join(*TweenOf(this, badge, "opacity", opacity, 0, BadgeFlyOff));
    // Back with its used face: at once, or fading in. A sequence holds the end values of the tweens it has played,
    // so the badge comes back to its place only once the whole sequence is over.
    sequence->AppendCallback([item, usedSprite] {
        if (item)
            item->setProperty("source", Art(usedSprite));
    });
    if (fadeBack)
        sequence->Append(*TweenOf(this, badge, "opacity", 0, 1, BadgeFadeBack));
    // Lift goes back to 0 here, or the badge would stay 20 above its place. Opacity needs setting
    // only without the fade, whose last value is already 1.
    sequence->OnComplete(Weak(this, [this, item, index, queued, fadeBack] {
        if (item) {
            item->setProperty("lift", 0.0);
            if (!fadeBack)
                item->setOpacity(1);
        }
        if (index < _rows.size())
            _rows[index].*queued = false;
    }));
    sequence->Pause();
    return sequence;
}

// A badge bought before is simply shown at full size. A new one is queued once: if a second fill
// arrives while the first entrance is still waiting or playing, the flag makes it return, and the
// badge does not animate twice.
void VedozoLobbyView::ShowBoughtBadge(std::size_t index, QQuickItem& badge, bool boughtBefore, bool Row::* queued,
                                      const char* sprite)
{
    Row& row = _rows[index];
    if (boughtBefore) {
        badge.setScale(1);
        badge.setVisible(true);
        return;
    }
    if (row.*queued)
        return;
    row.*queued = true;
    badge.setVisible(true);
    badge.setProperty("source", Art(sprite));
    row.WaitingSeq.push_back(BadgePopIn(badge, index, queued));
}

// Turns each badge's previous and current state into a still look or a queued animation. Insurance
// is handled before the checkpoint, and since AnimateSequences takes from the front of the queue,
// a row that gains both in one fill plays the insurance first.
void VedozoLobbyView::FillBadges(std::size_t index, const VedozoStepModel& model)
{
    Row& row = _rows[index];
    QQuickItem* insurance = RowPart(row, "insuranceStatusImage");
    QQuickItem* checkpoint = RowPart(row, "checkpointStatusImage");
    if (!insurance || !checkpoint)
        throw Platform::ViewLoadException("A race ladder row has no badges.");
    switch (model.InsuranceState) {
    case InsuranceState::Used:
        // Insurance that was already used in the previous state is just hidden; only the change to
        // Used plays the farewell, and the flag keeps a repeated fill from queueing it again.
        if (model.PrevInsuranceState == InsuranceState::Used) {
            insurance->setVisible(false);
        } else if (!row.InsuranceUsedQueued) {
            row.InsuranceUsedQueued = true;
            insurance->setVisible(true);
            row.WaitingSeq.push_back(BadgeUsed(*insurance, index, &Row::InsuranceUsedQueued, "ShieldUsed.svg", false));
        }
        break;
    case InsuranceState::Active:
        ShowBoughtBadge(index, *insurance, model.PrevInsuranceState == InsuranceState::Active,
                        &Row::InsuranceActiveQueued, "Shield.svg");
        break;
    case InsuranceState::InActive: insurance->setVisible(false); break;
    }
    switch (model.CheckPointState) {
    case CheckPointState::Active:
    case CheckPointState::Moved:
        ShowBoughtBadge(index, *checkpoint, Holds(model.PrevCheckPointState), &Row::CheckPointActiveQueued, "Flag.svg");
        break;
    case CheckPointState::Used:
        // Unlike insurance, a used checkpoint stays on its step and shows its used picture.
        if (model.PrevCheckPointState == CheckPointState::Used) {
            checkpoint->setScale(1);
            checkpoint->setVisible(true);
            checkpoint->setProperty("source", Art("FlagUsed.svg"));
        } else if (!row.CheckPointUsedQueued) {
            row.CheckPointUsedQueued = true;
            checkpoint->setVisible(true);
            row.WaitingSeq.push_back(BadgeUsed(*checkpoint, index, &Row::CheckPointUsedQueued, "FlagUsed.svg", true));
        }
        break;
    case CheckPointState::InActive: checkpoint->setVisible(false); break;
    }
}

void VedozoLobbyView::SetProfileActive(std::size_t index, bool active)
{
    Row& row = _rows[index];
    if (QQuickItem* frame = RowPart(row, "profileView"))
        frame->setVisible(active);
    // The exchange clears the request as it reads it, so the put-off animations start once. Hiding
    // the frame does not reach the exchange and leaves the request standing.
    if (active && std::exchange(row.AnimateWhenShown, false))
        AnimateSequences(index);
}

void VedozoLobbyView::AnimatePurchasedOptions(std::size_t index)
{
    // Qt's isVisible takes the parents into account, so a frame inside a hidden ladder counts as
    // out of sight. The animation is then put off until SetProfileActive shows the frame.
    QQuickItem* frame = RowPart(_rows[index], "profileView");
    if (frame && frame->isVisible())
        AnimateSequences(index);
    else
        _rows[index].AnimateWhenShown = true;
}

// Plays the row's waiting badge animations one after the other, at most two in one call; any
// further ones stay queued. If the frame is out of sight, the queue is emptied first and each
// sequence is then completed at once.
void VedozoLobbyView::AnimateSequences(std::size_t index)
{
    Row& row = _rows[index];
    QQuickItem* frame = RowPart(row, "profileView");
    if (!frame || !frame->isVisible()) {
        // Nobody sees them play: each badge takes the look it would have had at its animation's end.
        for (const auto& sequence : std::exchange(row.WaitingSeq, {}))
            sequence->Complete();
        return;
    }
    if (row.WaitingSeq.empty())
        return;
    const Platform::TweenHandle first = row.WaitingSeq.front();
    row.WaitingSeq.pop_front();
    // The follow-up is attached before the first sequence plays, so its end cannot be missed. If
    // the first does not finish, or the ladder has been rebuilt shorter meanwhile, the second is
    // not started.
    first->Completion().Callback(Weak(this, [this, index](const Task<>& done) {
        if (!done.IsSucceeded() || index >= _rows.size() || _rows[index].WaitingSeq.empty())
            return;
        const Platform::TweenHandle next = _rows[index].WaitingSeq.front();
        _rows[index].WaitingSeq.pop_front();
        next->Play();
    }));
    first->Play();
}

void VedozoLobbyView::RunPopupClosedRoutine()
{
    // Only one of these routines runs at a time: a new call replaces the one still waiting.
    StopRoutine(_popupClosed);
    _popupClosed = StartRoutine(PopupClosedRoutine());
}

Platform::Routine VedozoLobbyView::PopupClosedRoutine()
{
    co_await Platform::Wait::EndOfFrame{};
    // The wait may outlast the QML, so the ladder is looked up again before the rows are touched.
    if (!OptionalField("ladder"))
        co_return;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        Row& row = _rows[index];
        // Taking the sequence out of the row as it starts means that a second popup closing does
        // not play it again.
        if (row.IsCheckPointActive && row.CheckPointSeq)
            std::exchange(row.CheckPointSeq, nullptr)->Play();
        // Only the row with the visible frame animates its badges; the others keep theirs queued
        // until the frame reaches them.
        if (QQuickItem* frame = RowPart(row, "profileView"); frame && frame->isVisible())
            AnimatePurchasedOptions(index);
    }
}

// Shows the frame on the step with this number, counted from zero, and hides it elsewhere; chest
// rows do not qualify, and a negative number hides it altogether. It works through
// SetProfileActive, so showing a frame can also start badge animations that were put off.
void VedozoLobbyView::SetFrame(int stepCount)
{
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const Row& row = _rows[index];
        if (!RowPart(row, "profileView"))
            continue;
        const bool shown = !row.Chest && row.StepCount == stepCount && stepCount >= 0;
        SetProfileActive(index, shown);
        // The frame shows the player's picture, or the default one without it; only the frame in sight fetches it.
        if (const auto picture = row.Picture.Lock(); shown && picture && index < _models.size())
            picture->SetImageUrl(_models[index].ProfileImageUrl);
    }
}

// Reads the answer from the frames themselves and not from a stored number, so it is -1 while no
// frame is in sight, for instance when the ladder is hidden.
int VedozoLobbyView::FrameRow() const
{
    for (const auto& row : _rows)
        if (QQuickItem* frame = RowPart(row, "profileView"); frame && frame->isVisible() && !row.Chest)
            return row.StepCount;
    return -1;
}

bool VedozoLobbyView::IsChestShown(int chest) const
{
    return std::ranges::any_of(_rows, [&](const Row& row) {
        QQuickItem* holder = RowPart(row, "chestHolder");
        return row.Chest && row.MiniPrizeStep == chest && holder && holder->isVisible();
    });
}

// How far the ladder can scroll: a content of 1500 in a ladder 1000 wide gives 500, and a content
// that fits gives 0.
double VedozoLobbyView::MaxScroll() const
{
    QQuickItem& ladder = Field("ladder");
    return std::max(0.0, ladder.property("contentWidth").toDouble() - ladder.width());
}

void VedozoLobbyView::ScrollTo(double x, TimeSpan duration)
{
    QPointer<QQuickItem> ladder(&Field("ladder"));
    // Callers may aim past the ends: with a greatest scroll of 500, a wish for 700 becomes 500 and
    // one for -50 becomes 0.
    const double target = std::clamp(x, 0.0, MaxScroll());
    // An earlier scroll has to stop even for an instant jump, or it would go on writing `contentX`
    // and pull the ladder away.
    if (_scroll)
        _scroll->Kill();
    if (duration <= TimeSpan::Zero()) {
        ladder->setProperty("contentX", target);
        return;
    }
    const auto from = static_cast<float>(ladder->property("contentX").toDouble());
    _scroll =
        Platform::Tweens::Value(this, from, static_cast<float>(target), duration.TotalSeconds(), [ladder](float value) {
            if (ladder)
                ladder->setProperty("contentX", value);
        });
}

// Finishes a fill once the new rows have had two frames to be laid out; MaxScroll depends on their
// width. It then places the frame and, if no popup covers the lobby, lets the waiting animations
// play.
Platform::Routine VedozoLobbyView::AfterFill(int frameRow, int dataRow, bool waiting)
{
    co_await Platform::Wait::Frame{};
    co_await Platform::Wait::Frame{};
    // From the fourth step on, row 3 counted from zero, the ladder jumps to its far end.
    if (frameRow > 2)
        ScrollTo(MaxScroll(), TimeSpan::Zero());
    // The frame is shown when the stored step agrees with the race, or while a prize waits to be
    // claimed. With the frame at 3, the race at 4 and no prize waiting, it stays hidden, and
    // MoveRoutine shows it at its starting step.
    SetFrame(waiting || frameRow == dataRow ? frameRow : -1);
    if (!_isPopupOpen)
        RunPopupClosedRoutine();
}

void VedozoLobbyView::OnVedozoPopUpClosed()
{
    // Cleared before the routine starts, so that an AfterFill still waiting also finds the lobby
    // uncovered.
    _isPopupOpen = false;
    RunPopupClosedRoutine();
}

void VedozoLobbyView::MoveProfileTo(int current, int step)
{
    // Without a distance to cover nothing starts: the blocker stays down and the listener gets no
    // completion report.
    if (current == step)
        return;
    // Raised here and not in the routine's later steps, so presses are held off during the
    // starting pause as well.
    SetBlockerActive(true);
    StartRoutine(MoveRoutine(current, step));
}

// Each step row has a frame of its own. The move slides the starting row's frame over the arrival
// row, then puts it back and shows the arrival row's frame in its place, so that it looks like one
// frame travelling.
Platform::Routine VedozoLobbyView::MoveRoutine(int current, int step)
{
    Field("ladder").setProperty("interactive", false);
    co_await Platform::Wait::Seconds{MoveStartPause.TotalSeconds()};
    const auto find = [this](int count) -> Row* {
        Row* found = nullptr;
        for (auto& row : _rows)
            if (!row.Chest && row.StepCount == count)
                found = &row;
        return found;
    };
    Row* from = find(current);
    Row* to = find(step);
    if (from && to) {
        // An index and not the pointer is carried across the wait below, because a rebuild of
        // `_rows` in that time would leave the pointer dangling.
        const auto arrival = static_cast<std::size_t>(to - _rows.data());
        SetFrame(current);
        const int distance = std::abs(step - current);
        QPointer<QQuickItem> frame(RowPart(*from, "profileView"));
        QQuickItem* target = RowPart(*to, "profileView");
        // The distance is measured in scene units, because the two frames have different parents
        // and their own x values cannot be compared.
        const double shift = frame && target ? target->mapToScene({0, 0}).x() - frame->mapToScene({0, 0}).x() : 0;
        // The length of one unit of the frame in the scene turns the distance back into the
        // frame's own measure: 300 in the scene at a scale of 0.5 is a shift of 600. Without a
        // window the scale is taken as 1.
        const double scale =
            frame && frame->window() ? frame->mapToScene({1, 0}).x() - frame->mapToScene({0, 0}).x() : 1;
        const double startX = frame ? frame->x() : 0;
        // The speed is constant: going from step 2 to step 5 takes three times MovePerStep.
        const TimeSpan move = MovePerStep * distance;
        // Keep the moving frame in view: the ladder follows it, by the ladder's own measure, which the rows'
        // scale does not shrink.
        QQuickItem& ladder = Field("ladder");
        const double ladderScale = ladder.window() ? ladder.mapToScene({1, 0}).x() - ladder.mapToScene({0, 0}).x() : 1;
        const double ladderFrom = ladder.property("contentX").toDouble();
        const double ladderTo = std::clamp(ladderFrom + shift / (ladderScale > 0 ? ladderScale : 1), 0.0, MaxScroll());
        ScrollTo(ladderTo, move);
        auto tween = Platform::Tweens::Value(this, 0, 1, move.TotalSeconds(), [frame, startX, shift, scale](float t) {
            if (frame)
                frame->setX(startX + t * shift / (scale > 0 ? scale : 1));
        });
        co_await Platform::Wait::Seconds{move.TotalSeconds()};
        // The frame returns to its own place in the row before SetFrame hides it, or it would
        // appear displaced the next time this row shows it.
        if (frame)
            frame->setX(startX);
        SetFrame(step);
        // The frame arrives with its badges as they stand now: what changed plays on the row it reached.
        if (arrival < _rows.size())
            AnimatePurchasedOptions(arrival);
        // Near the start of the ladder the view returns to the left end.
        if (step < ScrollBackRows)
            ScrollTo(0, ScrollBack);
    }
    // Told even when a row was missing, so that the lobby goes on to its popups.
    Report(&IVedozoLobbyListener::OnProfileFrameMoveAnimComplete);
    // These steps run whether or not a frame moved; skipping them would leave the ladder fixed and
    // the blocker up.
    Field("ladder").setProperty("interactive", true);
    SetBlockerActive(false);
    SetPlayButtonInteractable(true);
}

void VedozoLobbyView::StartChestOpenAnimForMiniPrize(int chest)
{
    SetBlockerActive(true);
    StartRoutine(ChestRoutine(chest));
}

Platform::Routine VedozoLobbyView::ChestRoutine(int chest)
{
    // Three frames is one more than AfterFill waits, so a fill made just before has placed its
    // frame and its scroll first.
    for (int frame = 0; frame < 3; ++frame)
        co_await Platform::Wait::Frame{};
    Row* target = nullptr;
    for (auto& row : _rows)
        if (row.Chest && row.MiniPrizeStep == chest)
            target = &row;
    if (chest >= 1 && target && target->Item) {
        // Brings the chest to the middle of the ladder: a chest at 1200, 100 wide, in a ladder 800
        // wide gives 1200 - 400 + 50 = 850. ScrollTo limits this for chests near the ends.
        const double x = target->Item->x() - Field("ladder").width() / 2 + target->Item->width() / 2;
        ScrollTo(x, TimeSpan::FromSeconds(0.3));
        co_await Platform::Wait::Seconds{0.3};
    }
    if (target && target->HasChest) {
        co_await Platform::Wait::Seconds{ChestGlass.TotalSeconds()};
        if (QQuickItem* glass = RowPart(*target, "glassObject"))
            glass->setVisible(false);
        if (QQuickItem* image = RowPart(*target, "chestImage"))
            image->setProperty("source", Art("ChestOpen.svg"));
        co_await Platform::Wait::Seconds{ChestOpening.TotalSeconds()};
    }
    // Told even without a chest to open: the lobby then lowers the blocker.
    Report(&IVedozoLobbyListener::OnChestOpenAnimationCompleted);
    // The opened chest stays in view for a moment after the report, and only then does its holder
    // vanish from the step.
    co_await Platform::Wait::Seconds{ChestHide.TotalSeconds()};
    if (target)
        if (QQuickItem* holder = RowPart(*target, "chestHolder"))
            holder->setVisible(false);
}

void VedozoLobbyView::StartChestOpenAnimForFinalPrize(int /*step*/)
{
    SetBlockerActive(true);
    StartRoutine(FinalPrizeRoutine());
}

// Plays the final prize outside the ladder. An animator item takes over the position, size and
// look of the chest in its row, the ladder slides away, and the animator moves to the middle,
// grows, opens, pours its coins and closes. The listener is told at the very end.
Platform::Routine VedozoLobbyView::FinalPrizeRoutine()
{
    co_await Platform::Wait::EndOfFrame{};
    Row* chest = nullptr;
    for (auto& row : _rows)
        if (row.Chest && row.MiniPrizeStep == FinalChest && !chest)
            chest = &row;
    if (!chest || !chest->Item) {
        // Without the final chest there is nothing to open; the lobby goes on to pay the prize.
        SetBlockerActive(false);
        Report(&IVedozoLobbyListener::OnFinalPrizeAnimationEnded);
        co_return;
    }
    Field("bottomPanel").setVisible(false);
    Field("playNowButton").setVisible(false);
    QQuickItem& animator = Field("finalPrizeAnimator");
    QQuickItem* parent = animator.parentItem();
    // Over the chest's row as it is drawn, whatever the ladder's and the row's own scale.
    const QRectF drawn =
        parent ? parent->mapRectFromItem(chest->Item, QRectF(0, 0, chest->Item->width(), chest->Item->height()))
               : QRectF();
    // Centre is laid on centre, because Qt scales an item about its middle by default; the scale
    // set below then leaves the chest where it was drawn.
    animator.setX(drawn.center().x() - animator.width() / 2);
    animator.setY(drawn.center().y() - animator.height() / 2);
    // The ratio takes in the ladder's scale and the row's own: a chest 100 wide drawn 150 wide
    // gives 1.5. A row without width falls back on its own scale.
    animator.setScale(chest->Item->width() > 0 ? drawn.width() / chest->Item->width() : chest->Item->scale());
    animator.setVisible(true);
    Field("animatorGlass").setVisible(true);
    Field("animatorBackground").setVisible(true);
    Field("coinParticles").setVisible(false);
    // The crown stands over the coins only for a final prize that gives one; the rows follow the models one to one.
    const auto index = static_cast<std::size_t>(chest - _rows.data());
    Field("coinCrown").setVisible(index < _models.size() && HoldsCrown(_models[index]));
    Field("animatorChest").setProperty("source", Art("Chest.svg"));
    // The animator now covers this spot, so the row's chest is hidden, or two would be seen as the
    // ladder slides. The row is not used again after the waits that follow.
    chest->Item->setVisible(false);
    co_await Platform::Wait::Seconds{FinalPause.TotalSeconds()};
    QPointer<QQuickItem> ladder(&Field("ladder"));
    const auto ladderStart = static_cast<float>(ladder->x());
    const auto ladderWidth = static_cast<float>(ladder->width());
    // The ladder moves left by its own width.
    Platform::Tweens::Value(this, 0, 1, FinalSlide.TotalSeconds(), [ladder, ladderStart, ladderWidth](float t) {
        if (ladder)
            ladder->setX(ladderStart - t * ladderWidth);
    });
    co_await Platform::Wait::Seconds{FinalSlide.TotalSeconds()};
    ladder->setVisible(false);
    QPointer<QQuickItem> item(&animator);
    const double fromX = animator.x();
    // In a parent 1000 wide, an animator 200 wide ends at x = 400. Without a parent it stays where
    // it is.
    const double middle = parent ? (parent->width() - animator.width()) / 2 : fromX;
    Platform::Tweens::Value(this, 0, 1, FinalMove.TotalSeconds(), [item, fromX, middle](float t) {
        if (item)
            item->setX(fromX + t * (middle - fromX));
    });
    co_await Platform::Wait::Seconds{FinalMove.TotalSeconds()};
    Field("animatorGlass").setVisible(false);
    Field("animatorBackground").setVisible(false);
    // The chest grows about its middle as far as the stage below the top row allows, and stands in the middle of
    // it, so that the coins it pours and the crown over them stay clear of the top row and of the top bar.
    QQuickItem& coins = Field("coinParticles");
    QQuickItem& chestImage = Field("animatorChest");
    // The room needed is that of the coins and the chest together, in the animator's own unscaled
    // measure.
    const QRectF poured =
        animator.mapRectFromItem(&coins, coins.childrenRect())
            .united(animator.mapRectFromItem(&chestImage, QRectF(0, 0, chestImage.width(), chestImage.height())));
    QQuickItem& stage = Field("finalPrizeStage");
    const QRectF room =
        parent ? parent->mapRectFromItem(&stage, QRectF(0, 0, stage.width(), stage.height())) : QRectF();
    const double fromScale = animator.scale();
    // The growth is limited by the height available: 600 of room for 300 of content gives a scale
    // of 2 and not 3.
    const double toScale = poured.height() > 0 && room.height() > 0
                               ? std::min(FinalChestScale, room.height() / poured.height())
                               : FinalChestScale;
    const double middleY = animator.height() / 2;
    const double fromY = animator.y();
    // Scaling about the middle moves any point that is off centre, so this solves for the y that
    // brings the content's centre to the room's. With a room centre of 400, a middle of 100, a
    // scale of 2 and a content centre of 80: 400 - 100 - 2 * (80 - 100) = 340.
    const double toY =
        room.height() > 0 ? room.center().y() - middleY - toScale * (poured.center().y() - middleY) : fromY;
    // One tween drives both size and height, so they start and end together.
    Platform::Tweens::Value(this, 0, 1, FinalGrow.TotalSeconds(), [item, fromScale, toScale, fromY, toY](float t) {
        if (!item)
            return;
        item->setScale(fromScale + t * (toScale - fromScale));
        item->setY(fromY + t * (toY - fromY));
    });
    co_await Platform::Wait::Seconds{FinalGrow.TotalSeconds()};
    Field("animatorChest").setProperty("source", Art("ChestOpen.svg"));
    co_await Platform::Wait::Seconds{CoinsWait.TotalSeconds()};
    Field("coinParticles").setVisible(true);
    co_await Platform::Wait::Seconds{CoinsPour.TotalSeconds()};
    Field("animatorChest").setProperty("source", Art("Chest.svg"));
    co_await Platform::Wait::Seconds{Closing.TotalSeconds()};
    Report(&IVedozoLobbyListener::OnFinalPrizeAnimationEnded);
}

void VedozoLobbyView::AnimateScroller()
{
    // The flag is set before the routine starts, so a repeated call returns here and cannot start
    // a second tour of the ladder.
    if (_introPlayed)
        return;
    _introPlayed = true;
    Field("ladder").setProperty("interactive", false);
    Field("bottomPanel").setVisible(false);
    // The panel is hidden during the tour; IntroRoutine starts the pulse again if a join button is
    // on offer.
    StopPulse(false);
    StartRoutine(IntroRoutine());
}

Platform::Routine VedozoLobbyView::IntroRoutine()
{
    SetBlockerActive(true);
    co_await Platform::Wait::EndOfFrame{};
    ScrollTo(MaxScroll(), IntroScroll);
    // The wait covers the scroll and then a pause of 1.25 seconds at the far end; the way back is
    // followed by a pause of 1.1 seconds.
    co_await Platform::Wait::Seconds{IntroScroll.TotalSeconds() + 1.25};
    ScrollTo(0, IntroScroll);
    co_await Platform::Wait::Seconds{IntroScroll.TotalSeconds() + 1.1};
    Report(&IVedozoLobbyListener::OnScrollAnimationFinished);
    Field("bottomPanel").setVisible(true);
    Field("ladder").setProperty("interactive", true);
    co_await Platform::Wait::EndOfFrame{};
    // The panel was shown a frame earlier, which matters because Qt reports a button inside a
    // hidden parent as not visible. A race already joined has neither button and gets no pulse.
    if (Field("joinWithTicketButton").isVisible() || Field("joinWithChipButton").isVisible())
        StartPulse();
    SetBlockerActive(false);
    SetPlayButtonInteractable(true);
}

void VedozoLobbyView::StartPulse()
{
    // A pulse already running is kept, so that repeated fills do not stack several tweens on one
    // panel.
    if (_pulse)
        return;
    QPointer<QQuickItem> panel(&Field("bottomPanel"));
    const auto set = [panel](float scale) {
        if (panel)
            panel->setScale(scale);
    };
    auto sequence = Platform::Tweens::NewSequence(this);
    sequence->Append(*Platform::Tweens::Value(this, 1, static_cast<float>(PulseScale), Pulse.TotalSeconds(), set));
    sequence->Append(*Platform::Tweens::Value(this, static_cast<float>(PulseScale), 1, Pulse.TotalSeconds(), set));
    // The -1 repeats the pair of tweens, from 1 to 1.1 and back, until StopPulse kills it.
    sequence->SetLoops(-1);
    _pulse = sequence;
}

void VedozoLobbyView::StopPulse(bool complete)
{
    if (_pulse)
        _pulse->Kill(complete);
    _pulse.reset();
    // A pulse killed halfway would leave the panel at some size between 1 and 1.1.
    if (QQuickItem* panel = OptionalField("bottomPanel"))
        panel->setScale(1);
}

void VedozoLobbyView::AnimateMultiplyBigReward(std::int64_t prevReward, std::int64_t currentReward)
{
    // Two counts at once would write the reward in turn and make it flicker between amounts.
    if (_countUp)
        _countUp->Kill();
    _countUp = Platform::Tweens::Value(
        this, static_cast<float>(prevReward), static_cast<float>(currentReward), CountUp.TotalSeconds(),
        Weak(this, [this](float value) { SetReward(static_cast<std::int64_t>(std::llround(value))); }));
    _countUp->SetEase(Platform::Ease::InSine);
    // The tween counts in floats, which hold whole numbers exactly only up to 16,777,216; an end
    // of 16,777,217 would come out one short. The exact amount is therefore written once more at
    // the end.
    _countUp->OnComplete(Weak(this, [this, currentReward] { SetReward(currentReward); }));
}

void VedozoLobbyView::SetPlayButtonInteractable(bool isInteractable)
{
    // Before Awake has attached the button this does nothing.
    if (_play)
        _play->SetInteractable(isInteractable);
}

void VedozoLobbyView::LockForSeconds(float seconds)
{
    SetPlayButtonInteractable(false);
    StartRoutine(LockRoutine(TimeSpan::FromSeconds(seconds)));
}

// Toggles the tooltip of the touched chest. It works on the QML item that the signal brought and
// so needs no search in `_rows`; a row whose chest is hidden does not react.
void VedozoLobbyView::OnMiniPrizeClicked(QQuickItem& row)
{
    const auto* holder = qvariant_cast<QQuickItem*>(row.property("chestHolder"));
    auto* tooltip = qvariant_cast<QQuickItem*>(row.property("tooltipObject"));
    if (!tooltip || !holder || !holder->isVisible())
        return;
    tooltip->setVisible(!tooltip->isVisible());
    // Every touch hides the tooltip after its own while; an earlier touch's wait is not cut short.
    StartRoutine(TooltipRoutine(tooltip));
}

Platform::Routine VedozoLobbyView::TooltipRoutine(QPointer<QQuickItem> tooltip)
{
    co_await Platform::Wait::Seconds{TooltipShown.TotalSeconds()};
    // The row and its tooltip may be deleted during the wait, and the QPointer is null then.
    if (tooltip)
        tooltip->setVisible(false);
}

Platform::Routine VedozoLobbyView::LockRoutine(TimeSpan duration)
{
    co_await Platform::Wait::Seconds{duration.TotalSeconds()};
    co_await Platform::Wait::Frame{};
    SetPlayButtonInteractable(true);
}

void VedozoLobbyView::SetBlockerActive(bool isActive)
{
    if (!_blocker)
        return;
    // Moved to the end on each call, since a sibling node added after Awake would otherwise come
    // after the blocker and lie above it.
    _blocker->SetAsLastSibling();
    _blocker->SetActive(isActive);
}

bool VedozoLobbyView::IsBlockerActive() const
{
    return _blocker && _blocker->ActiveSelf();
}

} // namespace Quadrel::Core
