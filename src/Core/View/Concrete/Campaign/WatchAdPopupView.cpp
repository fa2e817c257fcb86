/*
 * Runs a popup that offers a reward for watching an ad, and animates the light orbs around its
 * header. Awake looks up the fields, hooks the buttons and collects the orbs, hidden; Show then
 * starts the popup's own animation, two orb loops and the header fix side by side. The loops share
 * the orb list and use each orb's visibility as the mark that it is taken. Button presses go to
 * the listener, if there is one.
 */
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/Campaign/LightOrbLayout.h"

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

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

/// An orb grows from and shrinks to this rather than to nothing: the software renderer does not draw a picture
/// scaled to zero safely.
constexpr float SmallestOrbScale = 0.01f;

/// What of an orb turns: its spark, or the whole orb when its looks have no spark of their own.
QPointer<QQuickItem> TurningPartOf(QQuickItem& orb)
{
    // An orb without a `sparkItem` property yields null here, which selects the orb itself.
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
    // Without a root the count is 0: the list stays empty and both orb loops end at their first
    // search.
    const int count = Root() ? Root()->property("lightOrbCount").toInt() : 0;
    for (int i = 0; i < count; ++i)
        if (QQuickItem* orb = OptionalField(("lightOrb" + std::to_string(i)).c_str())) {
            // Hidden means free to OrbLoop, so an orb left visible here would never be picked.
            orb->setVisible(false);
            _orbs.emplace_back(orb);
        }
}

AnimatedPopupData WatchAdPopupView::GetAnimatedPopupData()
{
    // Needs `_watch`, which Awake sets, so this must not be called before Awake.
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _watch->Item()};
}

void WatchAdPopupView::SetAdmobModel(const RewardedPlaceAdRules& rules)
{
    SetText(OptionalField("infoText"),
            Util::LocalizedFormat("watch_ad_popup_info", Util::ChipFormat(rules.RewardedAmount, false, false)));
}

void WatchAdPopupView::HideDoNotShowButton()
{
    for (const char* field : {"toggle", "toggleText"})
        if (QQuickItem* item = OptionalField(field))
            item->setVisible(false);
}

Task<> WatchAdPopupView::Show()
{
    // The base's task is returned rather than awaited, so the orbs and the header run alongside
    // the popup's opening.
    Task<> shown = AnimatedPopupMonoView::Show();
    StartRoutine(OrbLoop(this, TimeSpan::Zero()));
    StartRoutine(OrbLoop(this, TimeSpan::FromSeconds(1)));
    StartRoutine(FixHeader(this));
    return shown;
}

Platform::Routine WatchAdPopupView::FixHeader(WatchAdPopupView* self)
{
    co_await Platform::Wait::Frame{};
    co_await Platform::Wait::Frame{};
    if (QQuickItem* header = self->OptionalField("headerCurvedText"))
        header->setProperty("curveScale", HeaderCurveScale);
}

Platform::Routine WatchAdPopupView::OrbLoop(WatchAdPopupView* self, TimeSpan latestStart)
{
    // Spreads the loops out: the first, with a latest start of zero, begins without delay, the
    // second after a random part of its second.
    co_await Platform::Wait::Seconds{Runtime::Random::Value() * latestStart.TotalSeconds()};
    Platform::TweenHandle shrink;
    while (true) {
        QPointer<QQuickItem> orb;
        // Nothing is awaited between this search and setVisible(true) below, so the other loop
        // cannot take the same orb in between.
        for (const auto& candidate : self->_orbs)
            if (candidate && !candidate->isVisible()) {
                orb = candidate;
                break;
            }
        if (!orb)
            co_return;
        // The last shrink may have a frame to go; it must not touch the orb once it is shown again.
        if (shrink)
            shrink->Kill();
        const auto& positions = LightOrbLayout::For(CurrentLanguage());
        const auto& at = positions[static_cast<std::size_t>(Runtime::Random::Range(0, int(positions.size())))];
        orb->setVisible(true);
        orb->setProperty("anchorX", at[0]);
        orb->setProperty("anchorY", at[1]);
        // Scale and rotation are reset because the orb may come from an earlier round, which left
        // it small and half turned.
        orb->setScale(SmallestOrbScale);
        const QPointer<QQuickItem> turning = TurningPartOf(*orb);
        turning->setRotation(0);
        // The callbacks hold the orb weakly and check it on each step, since the item may be
        // destroyed while a tween or a wait is still running.
        Platform::Tweens::Value(self, SmallestOrbScale, 1, OrbGrow.TotalSeconds(), [orb](float value) {
            if (orb)
                orb->setScale(value);
        });
        Platform::Tweens::Value(self, 0, 180, OrbTurn.TotalSeconds(), [turning](float value) {
            if (turning)
                turning->setRotation(value);
        });
        // Growing takes 1.0 s and turning 1.5 s, both from the same moment, so the orb stands at
        // full size for the last 0.5 s of its turn. With the 0.6 s shrink a round lasts about 2.1
        // s.
        co_await Platform::Wait::Seconds{OrbTurn.TotalSeconds()};
        shrink = Platform::Tweens::Value(self, 1, SmallestOrbScale, OrbShrink.TotalSeconds(), [orb](float value) {
            if (orb)
                orb->setScale(value);
        });
        co_await Platform::Wait::Seconds{OrbShrink.TotalSeconds()};
        // Gives the orb back: from here either loop may take it.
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
    // The view's own flag decides, and `checked` merely mirrors it. It starts false, so the first
    // press reports true and the second false.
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
    const QQuickItem* toggle = OptionalField("toggle");
    return toggle && toggle->isVisible();
}

std::vector<std::array<float, 2>> WatchAdPopupView::ShownOrbs() const
{
    std::vector<std::array<float, 2>> shown;
    // An orb counts until its loop hides it, so one that is still shrinking is included; the
    // corners are those OrbLoop wrote.
    for (const auto& orb : _orbs)
        if (orb && orb->isVisible())
            shown.push_back({orb->property("anchorX").toFloat(), orb->property("anchorY").toFloat()});
    return shown;
}

} // namespace Quadrel::Core
