/*
 * Implements a popup that rewards watching an ad, a popup that promotes an offer wall, and a star
 * that flies along a curve. Both popups bind their buttons in Awake, take their data through
 * setters and pass presses to a listener. The ad popup also runs two loops that share one list of
 * orbs, where an orb's visibility marks it as taken. The star view chains delayed calls and a
 * tween, and its Update sends the final report.
 */
#include "Core/View/Concrete/Campaign/PromotionViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Random.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

/// An orb grows from and shrinks to this rather than to nothing: the software renderer does not draw a picture
/// scaled to zero safely.
constexpr float SmallestOrbScale = 0.01f;

/// What of an orb turns: its spark, or the whole orb when its looks have no spark of their own.
QPointer<QQuickItem> TurningPartOf(QQuickItem& orb)
{
    // The cast gives null when the property is missing or holds no item, and the orb itself is
    // then turned.
    auto* spark = qvariant_cast<QQuickItem*>(orb.property("sparkItem"));
    return spark ? spark : &orb;
}

std::string CurrentLanguage()
{
    const auto localization = Platform::Find<Platform::Localization>();
    return localization ? localization->CurrentLanguageCode() : "";
}

} // namespace

// Watch and earn

void WatchAdPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _watch = &Engine::UiButton::Attach(GetNode(), Field("watchButton"));
    _watch->Item()->setProperty("text", QString::fromStdString(Util::Localized("watch_ad_popup_watch")));
    _watch->AddOnClickListener(Weak(this, [this] { PressWatch(); }));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    Engine::UiButton::Attach(GetNode(), Field("toggle")).AddOnClickListener(Weak(this, [this] { PressToggle(); }));
    SetText(OptionalField("headerCurvedText"), Util::Localized("watch_ad_popup_title"));
    SetText(OptionalField("toggleText"), Util::Localized("watch_ad_popup_do_not_show_today"));
    // The scene root tells how many orbs to look for; a number without an item is skipped, so
    // _orbs can be shorter than the count.
    const int count = Root() ? Root()->property("lightOrbCount").toInt() : 0;
    for (int i = 0; i < count; ++i)
        if (QQuickItem* orb = OptionalField(("lightOrb" + std::to_string(i)).c_str())) {
            // OrbLoop takes only hidden orbs, so one left visible here would not be picked.
            orb->setVisible(false);
            _orbs.emplace_back(orb);
        }
}

AnimatedPopupData WatchAdPopupView::GetAnimatedPopupData()
{
    // Needs the button that Awake attached; _watch is dereferenced without a check.
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _watch->Item()};
}

void WatchAdPopupView::SetAdmobModel(const RewardedPlaceAdRules& rules)
{
    SetText(OptionalField("infoText"),
            Util::LocalizedFormat("watch_ad_popup_info", Util::ChipFormat(rules.RewardedAmount, false, false)));
}

void WatchAdPopupView::HideDoNotShowButton()
{
    // The toggle and its text are separate items, so both have to be hidden.
    for (const char* field : {"toggle", "toggleText"})
        if (QQuickItem* item = OptionalField(field))
            item->setVisible(false);
}

Task<> WatchAdPopupView::Show()
{
    // The returned task is the popup's own. The routines run beside it, so awaiting the task does
    // not wait for the orb loops.
    Task<> shown = AnimatedPopupMonoView::Show();
    StartRoutine(OrbLoop(this, TimeSpan::Zero()));
    // This loop's start is put off by a random part of a second, which keeps the two from
    // twinkling in step.
    StartRoutine(OrbLoop(this, TimeSpan::FromSeconds(1)));
    StartRoutine(FixHeader(this));
    return shown;
}

Platform::Routine WatchAdPopupView::FixHeader(WatchAdPopupView* self)
{
    // The header is looked up only after both waits, so no pointer to it is held across them.
    co_await Platform::Wait::Frame{};
    co_await Platform::Wait::Frame{};
    if (QQuickItem* header = self->OptionalField("headerCurvedText"))
        header->setProperty("curveScale", HeaderCurveScale);
}

// Each round takes the first hidden orb, shows it at a random place, grows and turns it, then
// shrinks and hides it. There is no wait between finding an orb and showing it, so the other loop
// cannot take the same one in between.
Platform::Routine WatchAdPopupView::OrbLoop(WatchAdPopupView* self, TimeSpan latestStart)
{
    co_await Platform::Wait::Seconds{Runtime::Random::Value() * latestStart.TotalSeconds()};
    // Declared outside the loop so that the next round can still reach the tween started by the
    // last one.
    Platform::TweenHandle shrink;
    while (true) {
        // Turns null if the item is destroyed during a wait, which is why the callbacks and the
        // end of the round test it again.
        QPointer<QQuickItem> orb;
        for (const auto& candidate : self->_orbs)
            if (candidate && !candidate->isVisible()) {
                orb = candidate;
                break;
            }
        // Ends this loop for good when no orb is free: with a single orb, a loop that finds it
        // already shown stops here.
        if (!orb)
            co_return;
        // The last shrink may have a frame to go; it must not touch the orb once it is shown again.
        if (shrink)
            shrink->Kill();
        // Read again in each round, so a change of language applies from the next orb on.
        const auto& positions = LightOrbLayout::For(CurrentLanguage());
        // The index must stay within 0 to 7, so this relies on Range leaving out its upper bound.
        // Draws are independent, and both loops may pick the same place.
        const auto& at = positions[static_cast<std::size_t>(Runtime::Random::Range(0, int(positions.size())))];
        orb->setVisible(true);
        orb->setProperty("anchorX", at[0]);
        orb->setProperty("anchorY", at[1]);
        orb->setScale(SmallestOrbScale);
        const QPointer<QQuickItem> turning = TurningPartOf(*orb);
        // The previous round left this part at 180 degrees; the reset lets it start from 0 again.
        turning->setRotation(0);
        Platform::Tweens::Value(self, SmallestOrbScale, 1, OrbGrow.TotalSeconds(), [orb](float value) {
            if (orb)
                orb->setScale(value);
        });
        Platform::Tweens::Value(self, 0, 180, OrbTurn.TotalSeconds(), [turning](float value) {
            if (turning)
                turning->setRotation(value);
        });
        // Growing and turning start together, but only the turn is waited for. OrbGrow must
        // therefore not exceed OrbTurn, or the growing and shrinking tweens would both set the
        // scale.
        co_await Platform::Wait::Seconds{OrbTurn.TotalSeconds()};
        shrink = Platform::Tweens::Value(self, 1, SmallestOrbScale, OrbShrink.TotalSeconds(), [orb](float value) {
            if (orb)
                orb->setScale(value);
        });
        co_await Platform::Wait::Seconds{OrbShrink.TotalSeconds()};
        // Hiding the orb gives it back to the list, where either loop can take it.
        if (orb)
            orb->setVisible(false);
    }
}

void WatchAdPopupView::PressWatch()
{
    if (const auto listener = _listener.Lock())
        listener->OnWatchAdButtonPressed();
}

void WatchAdPopupView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnClosed();
}

void WatchAdPopupView::PressToggle()
{
    // Flipped first, so that the item and the listener are given the same new state.
    _toggleOn = !_toggleOn;
    if (QQuickItem* toggle = OptionalField("toggle"))
        toggle->setProperty("checked", _toggleOn);
    if (const auto listener = _listener.Lock())
        listener->OnDoNotShowAgainTogglePressed(_toggleOn);
}

std::string WatchAdPopupView::InfoText() const
{
    const QQuickItem* info = OptionalField("infoText");
    return info ? info->property("text").toString().toStdString() : "";
}

bool WatchAdPopupView::IsToggleShown() const
{
    // In Qt Quick an item counts as visible only if its parents are too, so a hidden popup reports
    // no toggle.
    const QQuickItem* toggle = OptionalField("toggle");
    return toggle && toggle->isVisible();
}

std::vector<std::array<float, 2>> WatchAdPopupView::ShownOrbs() const
{
    // Places come in the order of _orbs, not in the order in which the orbs appeared.
    std::vector<std::array<float, 2>> shown;
    for (const auto& orb : _orbs)
        if (orb && orb->isVisible())
            shown.push_back({orb->property("anchorX").toFloat(), orb->property("anchorY").toFloat()});
    return shown;
}

// The offer wall's promotion

void OfferWallPromoPopUp::Awake()
{
    AnimatedPopupMonoView::Awake();
    // GetAnimatedPopupData hands this button's item on, so Awake has to come before it.
    _promo = &Engine::UiButton::Attach(GetNode(), Field("promoButton"));
    _promo->AddOnClickListener(Weak(this, [this] { PressPromo(); }));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    SetText(OptionalField("titleChip"), Util::Localized("tapjoy_promo_chip_title"));
    SetText(OptionalField("titleTicket"), Util::Localized("tapjoy_promo_ticket_title"));
}

AnimatedPopupData OfferWallPromoPopUp::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _promo->Item()};
}

void OfferWallPromoPopUp::SetData(TapJoy::PlacementType placement, std::int32_t multiplier)
{
    const bool tickets = placement == TapJoy::PlacementType::TicketsOfferWall;
    const bool chips = placement == TapJoy::PlacementType::ChipsOfferWall;
    if (QQuickItem* icon = OptionalField("ticketIcon"))
        icon->setVisible(tickets);
    // Tests for tickets and not for chips, so one of the two icons is shown whatever the
    // placement.
    if (QQuickItem* icon = OptionalField("chipsIcon"))
        icon->setVisible(!tickets);
    if (QQuickItem* title = OptionalField("titleChip"))
        title->setVisible(chips);
    if (QQuickItem* title = OptionalField("titleTicket"))
        title->setVisible(tickets);
    // The early return leaves the button's text alone, but the icons and titles above have already
    // changed.
    if (multiplier == 0) {
        Logger::Error(
            "[OfferWallPromoPopUp]::[SetButtonText]: If multiplier is 0, this popup shouldn't have been opened.");
        return;
    }
    // The wall matters only at a multiplier of 1; any other value, such as 2, goes into one common
    // text.
    const std::string text =
        multiplier == 1 ? Util::Localized(chips ? "tapjoy_promo_chip_default_text" : "tapjoy_promo_ticket_default_text")
                        : Util::LocalizedFormat("tapjoy_promo_multiplier_text", multiplier);
    SetText(OptionalField("promoButtonText"), text);
}

void OfferWallPromoPopUp::PressPromo()
{
    if (const auto listener = _listener.Lock())
        listener->OnPromoButtonClicked();
}

void OfferWallPromoPopUp::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonClicked();
}

std::string OfferWallPromoPopUp::ButtonText() const
{
    // Asks the label itself, so the result follows what is on screen.
    const QQuickItem* label = OptionalField("promoButtonText");
    return label ? label->property("text").toString().toStdString() : "";
}

// Level-up star

Task<> ExperienceGainView::Show()
{
    const Task<> shown = MonoView::Show();
    // The star's own timeline: a moment to be seen, the flight, a moment on the badge, the end.
    if (_timeline)
        _timeline->Kill();
    // Replaces a delayed call that was still pending, so showing the view again does not start two
    // flights from two timers.
    _timeline = Platform::Tweens::DelayedCall(this, Hold.TotalSeconds(), Weak(this, [this] { AnimateBigStar(); }));
    return shown;
}

QPointF ExperienceGainView::StarCentre() const
{
    QQuickItem* star = OptionalField("bigStar");
    return star ? QPointF(star->x() + star->width() / 2, star->y() + star->height() / 2) : QPointF();
}

// The inverse of StarCentre: a star 40 wide with its centre at x = 100 gets x = 80.
void ExperienceGainView::MoveStarTo(QPointF centre)
{
    if (QQuickItem* star = OptionalField("bigStar")) {
        star->setX(centre.x() - star->width() / 2);
        star->setY(centre.y() - star->height() / 2);
    }
}

std::vector<QPointF> ExperienceGainView::WayPoints() const
{
    std::vector<QPointF> points;
    QQuickItem* star = OptionalField("bigStar");
    QQuickItem* holder = OptionalField("points");
    if (!star || !star->parentItem() || !holder)
        return points;
    // Once the last way point has a new parent it is missing from this list: of three points two
    // are left, and the push below adds the third.
    QList<QQuickItem*> items = holder->childItems();
    // The last way point may have been moved under the view: it still ends the path.
    if (_movedWayPoint)
        items.push_back(_movedWayPoint);
    // Mapping to the star's parent gives the points one common system, though the moved one hangs
    // under another item.
    for (QQuickItem* point : items)
        points.push_back(point->mapToItem(star->parentItem(), QPointF(point->width() / 2, point->height() / 2)));
    return points;
}

void ExperienceGainView::AnimateBigStar()
{
    QQuickItem* holder = OptionalField("points");
    // The move is made once and skipped while the pointer is set; otherwise a second flight would
    // take the next way point out of the holder.
    if (holder && Root() && !_movedWayPoint && !holder->childItems().isEmpty()) {
        QQuickItem* last = holder->childItems().back();
        // The old parent is needed for this mapping, so it must come before setParentItem.
        const QPointF at = last->mapToItem(Root(), QPointF());
        last->setParentItem(Root());
        last->setPosition(at);
        _movedWayPoint = last;
    }
    std::vector<QPointF> path = WayPoints();
    if (path.empty())
        return;
    // The flight begins where the star stands now, so with one way point the path already has the
    // two points a curve needs.
    path.insert(path.begin(), StarCentre());
    const std::vector<QPointF> line = CurveThrough(path, SamplesPerSegment);
    if (_tween)
        _tween->Kill();
    _tween = Platform::Tweens::Value(this, 0, 1, Flight.TotalSeconds(),
                                     Weak(this, [this, line](float fraction) { MoveStarTo(Along(line, fraction)); }));
    _tween->SetEase(Platform::Ease::InSine).OnComplete(Weak(this, [this] {
        // Dropping the handle makes IsFlying false from the landing on, while the closing Hold
        // still runs.
        _tween.reset();
        _timeline = Platform::Tweens::DelayedCall(this, Hold.TotalSeconds(), Weak(this, [this] { AnimationEnded(); }));
    }));
}

void ExperienceGainView::AnimationEnded()
{
    // Only leaves a mark; the listener is called from Update and not from within the delayed call.
    _closeController = true;
}

std::optional<double> ExperienceGainView::UpdateDueIn() const
{
    return _closeController ? std::optional<double>(0) : std::nullopt;
}

void ExperienceGainView::Update()
{
    // Reads and clears the flag in one step, so later updates return here until another ending is
    // marked.
    if (!std::exchange(_closeController, false))
        return;
    if (_tween)
        _tween->Kill();
    _tween.reset();
    if (const auto listener = _experienceGainListener.Lock())
        listener->OnAnimationEnded();
}

void ExperienceGainView::OnDisable()
{
    MonoView::OnDisable();
    // Covers the waits before and after the flight; the tween below covers the flight itself.
    if (_timeline)
        _timeline->Kill();
    if (_tween)
        _tween->Kill();
    _tween.reset();
}

std::vector<QPointF> ExperienceGainView::CurveThrough(const std::vector<QPointF>& points, int samplesPerSegment)
{
    // Too few points come back unchanged, and a sample count below 1 never reaches the division
    // below.
    if (points.size() < 2 || samplesPerSegment < 1)
        return points;
    const auto at = [&points](std::ptrdiff_t i) {
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1))];
    };
    std::vector<QPointF> line{points.front()};
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        // For points A, B, C the first segment uses A, A, B, C and the second A, B, C, C, thanks
        // to the clamped index.
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Starts at 1 because step 0 would repeat the point that ended the previous segment.
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const double u = static_cast<double>(step) / samplesPerSegment;
            const double u2 = u * u, u3 = u2 * u;
            // On one axis with p0 = p1 = 0 and p2 = p3 = 16, u = 0.5 gives 8 and u = 1 gives 16,
            // which is p2.
            line.push_back(0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                                  (-p0 + 3 * p1 - 3 * p2 + p3) * u3));
        }
    }
    return line;
}

QPointF ExperienceGainView::Along(const std::vector<QPointF>& line, double fraction)
{
    if (line.empty())
        return {};
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        total += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    // The fraction becomes a distance: pieces of 6 and 4 at 0.8 give 8, of which the first piece
    // takes 6, and the remaining 2 is half of the second. Going by length keeps the speed
    // independent of how the points are spaced.
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double piece = std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
        // A piece of length 0 is skipped, as left / piece could not be computed for it.
        if (piece > 0 && left <= piece)
            return line[i - 1] + (line[i] - line[i - 1]) * (left / piece);
        left -= piece;
    }
    // Rounding can leave a tiny rest after the last piece, and the star then still lands on the
    // end point.
    return line.back();
}

} // namespace Quadrel::Core
