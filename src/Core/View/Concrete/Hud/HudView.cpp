#include "Core/View/Concrete/Hud/HudView.h"
#include "Core/View/Concrete/Hud/HudVipBadge.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Interface/TextSizeSynchronizerComponent.h"
#include "Core/View/Interface/Hud/HudProgress.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Quick/BeatGrid.h"
#include "Platform/Quick/PulseClock.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/IClock.h"
#include "Runtime/MainLoop.h"

#include <QQmlListReference>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace Quadrel::Core {

namespace {

/// Above every other part of the bar while a fly-in lands on it.
constexpr double LiftedZ = 10;
constexpr double GainedExpScale = 1.4;
constexpr TimeSpan GainedExpFade = TimeSpan::FromSeconds(0.6);
constexpr TimeSpan CountPause = TimeSpan::FromSeconds(1.0);
constexpr TimeSpan LevelBarDelay = TimeSpan::FromSeconds(0.5);
constexpr TimeSpan LevelBarFill = TimeSpan::FromSeconds(1.0);
constexpr TimeSpan ShopBounce = TimeSpan::FromSeconds(0.5);
/// How far the store button grows at its first swing.
constexpr double ShopBounceSwing = 0.12;
/// The bounce is drawn in this many steps a second, on the beats of the clock's grid: a swing this small and short
/// looks as smooth as at the display's rate, and every picture of the bar costs the processor more than the step
/// itself. Every other beat is a step of the pulses (`PulseClock`) and every whole second is one, where the countdowns
/// change: a step that falls with a pulse's change or a countdown's second shares its frame and its picture. Twelve
/// steps over the half second put each swing's peak and each pass through rest on a step.
constexpr int ShopBounceStepsPerSecond = 2 * Platform::PulseClock::StepsPerSecond;
constexpr std::int64_t ShopBounceSteps = 12;
static_assert(ShopBounceSteps == static_cast<std::int64_t>(ShopBounce.TotalSeconds() * ShopBounceStepsPerSecond));

/// A frame asked for at a step may come this much before it: the moments that frames are asked for are whole
/// milliseconds.
constexpr TimeSpan FrameRounding = TimeSpan::FromMilliseconds(1);

/// The beat of the bounce's grid that a frame now shows; a frame that comes just before a beat shows it.
std::int64_t ShopBounceBeatNow()
{
    return Platform::BeatAt(Clock::Current().Elapsed() + FrameRounding, ShopBounceStepsPerSecond);
}

void SetText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

void SetVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

/// The items of a QML list property of the bar, in their order.
QList<QQuickItem*> Items(QQuickItem* root, const char* list)
{
    QList<QQuickItem*> items;
    if (!root)
        return items;
    const QQmlListReference reference(root, list);
    for (qsizetype i = 0; i < reference.count(); ++i)
        if (auto* item = qobject_cast<QQuickItem*>(reference.at(i)))
            items.push_back(item);
    return items;
}

/// A point of the Catmull-Rom curve through three points, with the ends doubled, at t in [0, 1].
QPointF CurvePoint(const QPointF& a, const QPointF& b, const QPointF& c, double t)
{
    const auto segment = [](QPointF p0, QPointF p1, QPointF p2, QPointF p3, double u) {
        const double u2 = u * u;
        const double u3 = u2 * u;
        return 0.5 *
               ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 + (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
    };
    if (t < 0.5)
        return segment(a, a, b, c, t * 2);
    return segment(a, b, c, c, (t - 0.5) * 2);
}

} // namespace

void HudView::Awake()
{
    MonoView::Awake();
    SetVisible(OptionalField("playerGainedExpsText"), false);
    SetUserVipData(std::nullopt);
    if (QQuickItem* avatar = OptionalField("avatar"))
        if (auto* picture = qvariant_cast<QQuickItem*>(avatar->property("pictureImage")))
            _picture = &GetNode().Add<Engine::RemoteUiImage>(*picture);
    std::vector<QQuickItem*> balances;
    for (const char* field : {"playerChips", "playerTickets"})
        if (QQuickItem* label = OptionalField(field))
            balances.push_back(label);
    _currencySizes = &GetNode().Add<TextSizeSynchronizerComponent>(balances);
    const auto attach = [this](const char* field, std::function<void(IHudListener&)> report) {
        QQuickItem& item = Field(field);
        auto& button = Engine::UiButton::Attach(GetNode(), item);
        button.AddOnClickListener(Weak(this, [this, report = std::move(report)] {
            if (const auto listener = _listener.Lock())
                report(*listener);
        }));
        _buttons.emplace_back(&button);
        return &button;
    };
    // The name's button first: the e-mail status after it lies above it, whatever the name's length.
    attach("profileButton", [](IHudListener& listener) { listener.OnProfileButtonPressed(); });
    attach("profileNameButton", [](IHudListener& listener) { listener.OnProfileButtonPressed(); });
    _levelButton = attach("levelButton", [](IHudListener& listener) { listener.OnLevelButtonPressed(); });
    if (const auto level = _levelButton.Lock()) {
        _levelSprites = {level->DefaultSprite, level->PressedSprite};
        QQuickItem& item = Field("levelButton");
        _boostSprites = {item.property("boostSprite").toString().toStdString(),
                         item.property("boostPressedSprite").toString().toStdString()};
    }
    const std::pair<const char*, HudStoreButtonType> storeButtons[] = {
        {"storeButton", HudStoreButtonType::StoreButton},
        {"chipsPlusButton", HudStoreButtonType::ChipsPlusButton},
        {"ticketsPlusButton", HudStoreButtonType::TicketsPlusButton}};
    for (const auto& [field, type] : storeButtons)
        attach(field, [type](IHudListener& listener) {
            listener.OnStoreButtonPressed(
                type == HudStoreButtonType::TicketsPlusButton ? EStoreSection::Tickets : EStoreSection::Chips, type);
        });
    attach("vipButton", [](IHudListener& listener) { listener.OnVipButtonPressed(); });
    attach("linkEmailStatusImage", [](IHudListener& listener) { listener.OnProfileLinkingEmailButtonPressed(); });
    // The status stays hidden until the stats say whether the player may link an address.
    Field("linkEmailStatusImage").setVisible(false);
    WriteStoreButtonText();
}

void HudView::WriteStoreButtonText()
{
    if (QQuickItem* store = OptionalField("storeButton"))
        store->setProperty("text", QString::fromStdString(Util::Localized("hud_store_button")));
}

void HudView::OnEnable()
{
    MonoView::OnEnable();
    Engine::ScreenHandler::Instance().RegisterForSafeArea(*this);
}

void HudView::OnDisable()
{
    if (!_unsubscribed)
        if (Engine::ScreenHandler* handler = Engine::ScreenHandler::Existing())
            handler->UnregisterForSafeArea(*this);
    MonoView::OnDisable();
}

void HudView::OnSafeAreaChanged(Platform::Rect /*safeArea*/)
{
    Platform::Node& root = GetNode();
    root.SetAnchoredPosition({root.Layout().AnchoredPosition.X, 0});
}

void HudView::SyncCurrencyTextSizes()
{
    if (const auto sizes = _currencySizes.Lock())
        sizes->SyncManually();
}

void HudView::SetUserChips(std::int64_t chips)
{
    SetText(OptionalField("playerChips"), Util::NumberToString(chips));
}

void HudView::SetUserTickets(std::int64_t tickets)
{
    SetText(OptionalField("playerTickets"), Util::NumberToString(tickets));
}

void HudView::SetStats(const HudStats& stats)
{
    SetText(OptionalField("playerName"), stats.DisplayName);
    _level = stats.Level;
    ShowLevelText();
    SetLevelFill(static_cast<float>(stats.Exp) / 100.0f);
    if (QQuickItem* avatar = OptionalField("avatar")) {
        // The first character, whole: a name may begin with a letter of several bytes ("Şule").
        const QString name = QString::fromStdString(stats.DisplayName).trimmed();
        const qsizetype length = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
        avatar->setProperty("initial", name.left(length));
    }
    // An empty address puts the default picture back.
    if (const auto picture = _picture.Lock())
        picture->SetImageUrl(stats.AvatarUrl);
    QQuickItem& link = Field("linkEmailStatusImage");
    link.setVisible(stats.ShowEmailLinkSection);
    link.setProperty("linked", stats.IsEmailLinked);
    SetExpBoost(stats.ExpBoost.value_or(ExpBoostModel::Inactive(DateTime::Now())));
    SetUserChips(stats.Chips);
    SetUserTickets(stats.Tickets);
    SyncCurrencyTextSizes();
    if (stats.HasUserReachedLastLevel) {
        SetVisible(OptionalField("levelBar"), false);
        SetVisible(OptionalField("levelBackground"), false);
    }
}

void HudView::ShowLevelText()
{
    SetText(OptionalField("playerLevel"), Util::Localized("profile_screen_level") + ": " + std::to_string(_level));
}

void HudView::OnLanguageChanged()
{
    WriteStoreButtonText();
    SetText(OptionalField("playerLevel"), Util::LocalizedFormat("player_level", _level));
}

void HudView::SetMainLogo(HudMainLogoType logoType)
{
    if (QQuickItem* logo = OptionalField("logo"))
        logo->setProperty("condolences", logoType == HudMainLogoType::BasimizSagolsun);
}

void HudView::SetShopRibbonText(const std::string& text)
{
    for (const char* field : {"shopRibbonText", "shopRibbonPromoText"})
        SetText(OptionalField(field), text);
}

void HudView::AnimateShopButton(bool tapjoyPromoMultiplierEnabled)
{
    // The ribbon keeps the form of the last bounce until the next one. Only the promotion's glow shows that the button
    // bounces: written while the plain ribbon shows, the hidden glow would cost a drawing that paints nothing.
    QQuickItem& store = Field("storeButton");
    store.setProperty("promoEnabled", tapjoyPromoMultiplierEnabled);
    store.setProperty("bouncing", tapjoyPromoMultiplierEnabled);
    _bouncingStore = &store;
    // The bounce's first step is the button at rest, as it stands: it is taken to have been a beat ago, so that the
    // frame that starts the bounce draws its second at once, and the steps after it come on the beats.
    _shopBounceStart = ShopBounceBeatNow() - 1;
    _shopBounceStep = 0;
    StepShopBounce();
    Runtime::MainLoop::RequestFrameIn(ShopBounceStepDueIn());
}

TimeSpan HudView::ShopBounceStepDueIn() const
{
    const TimeSpan due = Platform::TimeOfBeat(*_shopBounceStart + _shopBounceStep + 1, ShopBounceStepsPerSecond);
    return std::max(TimeSpan::Zero(), due - Clock::Current().Elapsed());
}

void HudView::StepShopBounce()
{
    QQuickItem* store = _bouncingStore;
    const std::int64_t step = ShopBounceBeatNow() - *_shopBounceStart;
    if (step >= ShopBounceSteps) {
        _shopBounceStart.reset();
        if (store) {
            store->setScale(1);
            store->setProperty("copied", false);
            store->setProperty("picturing", false);
            store->setProperty("bouncing", false);
        }
        return;
    }
    if (step == std::exchange(_shopBounceStep, step) || !store)
        return;
    // Three swings, each smaller than the one before, and back to rest.
    const double t = static_cast<double>(step) / ShopBounceSteps;
    // The first swing is drawn by the button itself while its picture is made; the picture shows from the second.
    store->setProperty("picturing", true);
    store->setProperty("copied", step > 1);
    store->setScale(1 + ShopBounceSwing * std::sin(t * 3 * std::numbers::pi) * (1 - t));
}

void HudView::SetExpBoostData(const ExpBoostModel& model)
{
    SetExpBoost(model);
}

void HudView::SetExpBoost(const ExpBoostModel& model)
{
    DrawBoostStyle(model.IsActive());
    _shownBoostSeconds = -1;
    _boostFinish.reset();
    if (!model.IsActive())
        return;
    _boostFinish = model.FinishDateTime();
    SetVisible(OptionalField("expBoostRemainingTimeText"), true);
    RefreshBoostCountdown();
}

void HudView::DrawBoostStyle(bool active)
{
    if (QQuickItem* track = OptionalField("levelBackground"))
        track->setProperty("boosted", active);
    if (const auto level = _levelButton.Lock()) {
        const auto& [normal, pressed] = active ? _boostSprites : _levelSprites;
        level->ChangeSprites(normal, pressed, normal);
    }
    SetVisible(OptionalField("expBoostVfx"), active);
    if (active)
        return;
    SetVisible(OptionalField("expBoostRemainingTimeText"), false);
    if (QQuickItem* level = OptionalField("playerLevel")) {
        level->setOpacity(1);
        level->setScale(1);
    }
}

std::optional<double> HudView::UpdateDueIn() const
{
    std::optional<double> due;
    const auto sooner = [&due](double in) { due = std::min(due.value_or(in), in); };
    // The booster's countdown shows whole seconds: the next one is due when the fraction of this one has run out.
    if (_boostFinish) {
        const double left = (*_boostFinish - DateTime::Now()).TotalSeconds();
        sooner(left < 0 ? 0.0 : UntilNextWholeSecond(left));
    }
    if (_shopBounceStart)
        sooner(ShopBounceStepDueIn().TotalSeconds());
    return due;
}

void HudView::Update()
{
    if (_boostFinish)
        RefreshBoostCountdown();
    if (_shopBounceStart)
        StepShopBounce();
}

void HudView::RefreshBoostCountdown()
{
    QQuickItem* text = OptionalField("expBoostRemainingTimeText");
    const TimeSpan left = *_boostFinish - DateTime::Now();
    if (left < TimeSpan::Zero()) {
        // The booster is over: the bar looks as it does without one.
        SetText(text, "");
        SetExpBoost(ExpBoostModel::Inactive(DateTime::Now()));
        return;
    }
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    if (seconds == std::exchange(_shownBoostSeconds, seconds))
        return;
    SetText(text, ExpBoostCountdownText(left));
}

void HudView::SetVedozoLobbyState(bool isActive)
{
    // Each sliding part takes the place of the next one, its right edge where the next one's stood; the first stops
    // a little short of it. Where the parts stand in a row that closes up over the hidden ones, they are there
    // already and do not move.
    const QList<QQuickItem*> sliding = Items(Root(), "activeElementsSlidePositionInArena");
    const auto rightEdge = [](const QQuickItem& item) { return item.mapToScene({item.width(), 0}).x(); };
    const auto layOut = [&sliding] {
        for (QQuickItem* item : sliding)
            if (item->parentItem())
                Platform::LayOutNow(*item->parentItem());
    };
    // Measured in the bar's own order, whatever an earlier call left hidden or slid.
    const QList<QQuickItem*> passives = Items(Root(), "passiveElementsInArena");
    for (QQuickItem* item : sliding)
        item->setProperty("arenaOffset", 0.0);
    for (QQuickItem* passive : passives)
        passive->setVisible(true);
    layOut();
    std::vector<double> before;
    for (const QQuickItem* item : sliding)
        before.push_back(rightEdge(*item));
    for (QQuickItem* passive : passives)
        passive->setVisible(!isActive);
    layOut();
    for (qsizetype i = 0; isActive && i + 1 < sliding.size(); ++i) {
        // A row lays its shown children out itself, whenever it is next drawn: what is measured here may be stale.
        const QQuickItem* parent = sliding[i]->parentItem();
        if (parent && parent->inherits("QQuickBasePositioner"))
            continue;
        const double shift = before[static_cast<std::size_t>(i + 1)] - rightEdge(*sliding[i]);
        sliding[i]->setProperty("arenaOffset", i == 0 ? 0.87 * shift : shift);
    }
    Logger::Info("{0}::{1}: isActive: {2}", "HudView", "SetVedozoLobbyState", isActive);
}

void HudView::SetLevelFill(float fill)
{
    if (QQuickItem* bar = OptionalField("levelBar"))
        bar->setProperty("fill", static_cast<double>(std::clamp(fill, 0.0f, 1.0f)));
}

float HudView::LevelFill() const
{
    QQuickItem* bar = OptionalField("levelBar");
    return bar ? bar->property("fill").toFloat() : 0;
}

void HudView::AnimateLevelProgressBar(const LevelProgressAnimation& animation)
{
    QQuickItem* text = OptionalField("playerGainedExpsText");
    QQuickItem* star = OptionalField("star");
    if (!text || !star)
        return;
    if (_gainedExpSequence)
        _gainedExpSequence->Complete();
    const QPointF home = text->position();
    text->setScale(GainedExpScale);
    text->setOpacity(1);
    text->setVisible(true);
    SetText(text, "+" + Util::NumberToString(animation.Gained));

    // The text flies over a middle point to the star, which sits in the bar's own coordinates.
    const QPointF target = text->parentItem() ? text->parentItem()->mapFromItem(star, QPointF()) : star->position();
    const double lift = 0.23 * (target.y() - home.y());
    const QPointF middle(target.x() + lift, home.y() + lift);
    QPointer<QQuickItem> flying = text;
    auto sequence = Platform::Tweens::NewSequence(this);
    const auto fly =
        Platform::Tweens::Value(this, 0, 1, LevelAnimation.TotalSeconds(), [flying, home, middle, target](float t) {
            if (flying)
                flying->setPosition(CurvePoint(home, middle, target, t));
        });
    fly->SetEase(Platform::Ease::OutCubic);
    const auto fade = Platform::Tweens::Value(this, 1, 0, GainedExpFade.TotalSeconds(), [flying](float opacity) {
        if (flying)
            flying->setOpacity(opacity);
    });
    sequence->AppendInterval(GainedExpDelay.TotalSeconds()).Append(*fly).Append(*fade);
    sequence->OnComplete([this, flying, home, animation] {
        if (flying) {
            flying->setVisible(false);
            flying->setPosition(home);
        }
        SetText(OptionalField("playerLevel"),
                std::to_string(animation.PreviousExperience) + "/" + std::to_string(animation.PreviousRequired));
        if (_countSequence)
            _countSequence->Complete();
        auto count = Platform::Tweens::NewSequence(this);
        const auto counted =
            Platform::Tweens::Value(this, 0, static_cast<float>(animation.Gained) + 0.1f, LevelAnimation.TotalSeconds(),
                                    [this, animation](float value) {
                                        SetText(OptionalField("playerLevel"),
                                                LevelCountText(animation.PreviousExperience, animation.PreviousRequired,
                                                               animation.CurrentRequired, value));
                                    });
        counted->SetEase(Platform::Ease::Linear);
        count->Append(*counted).AppendInterval(CountPause.TotalSeconds());
        count->OnComplete([this] { ShowLevelText(); });
        _countSequence = count;

        const float previous = static_cast<float>(animation.PreviousPercentage) / 100.0f;
        const float current = static_cast<float>(animation.CurrentPercentage) / 100.0f;
        if (_levelBarTween)
            _levelBarTween->Kill();
        if (animation.CurrentPercentage > animation.PreviousPercentage) {
            SetLevelFill(current);
            _levelBarTween = Platform::Tweens::Value(this, previous, current, LevelBarFill.TotalSeconds(),
                                                     [this](float fill) { SetLevelFill(fill); });
            _levelBarTween->SetDelay(LevelBarDelay.TotalSeconds());
        } else if (animation.PreviousExperience == animation.CurrentExperience) {
            SetLevelFill(previous);
        } else {
            SetLevelFill(0);
            _levelBarTween = Platform::Tweens::Value(this, 0, current, LevelBarFill.TotalSeconds(),
                                                     [this](float fill) { SetLevelFill(fill); });
            _levelBarTween->SetDelay(LevelBarDelay.TotalSeconds());
        }
    });
    _gainedExpSequence = sequence;
}

QQuickItem* HudView::CanvasOf(Currency currency) const
{
    switch (currency) {
    case Currency::Chip: return OptionalField("chipsCanvas");
    case Currency::Ticket: return OptionalField("ticketsCanvas");
    case Currency::Vip: return OptionalField("vipCanvas");
    case Currency::LevelUp: return OptionalField("profileCanvas");
    }
    return nullptr;
}

void HudView::SetLifted(Currency currency, bool lifted)
{
    if (QQuickItem* canvas = CanvasOf(currency))
        canvas->setZ(lifted ? LiftedZ : 0);
}

bool HudView::IsLifted(Currency currency) const
{
    QQuickItem* canvas = CanvasOf(currency);
    return canvas && canvas->z() > 0;
}

void HudView::SetButtonsInteractable(bool interactable)
{
    for (const auto& handle : _buttons)
        if (const auto button = handle.Lock())
            button->SetInteractable(interactable);
}

bool HudView::AreButtonsInteractable() const
{
    return std::ranges::all_of(_buttons, [](const auto& handle) {
        const auto button = handle.Lock();
        return button && button->IsInteractable();
    });
}

void HudView::OnCurrencyAnimationStarted(Currency currency)
{
    // A press during a fly-in would open a screen over the coins that are still landing.
    SetButtonsInteractable(false);
    SetLifted(currency, true);
}

void HudView::OnCurrencyAnimationEnded(Currency currency)
{
    switch (currency) {
    case Currency::Chip:
    case Currency::Ticket:
        SetLifted(currency, false);
        SyncCurrencyTextSizes();
        break;
    case Currency::Vip:
    case Currency::LevelUp: SetLifted(currency, false); break;
    }
    SetButtonsInteractable(true);
}

void HudView::ResetAllCurrencyCanvas()
{
    SetButtonsInteractable(true);
    for (Currency currency : {Currency::Chip, Currency::Ticket, Currency::Vip, Currency::LevelUp})
        SetLifted(currency, false);
}

void HudView::ShowVipLabel(std::int64_t current, std::int64_t required)
{
    if (QQuickItem* bar = OptionalField("vipProgress"))
        SetText(qvariant_cast<QQuickItem*>(bar->property("label")), VipProgressLabel(current, required));
}

void HudView::SetVipFill(float fill)
{
    if (QQuickItem* bar = OptionalField("vipProgress"))
        bar->setProperty("fill", static_cast<double>(fill));
}

float HudView::VipFillShown() const
{
    QQuickItem* bar = OptionalField("vipProgress");
    return bar ? bar->property("fill").toFloat() : 0;
}

void HudView::SetUserVipData(const std::optional<VipProgress>& progress)
{
    const VipProgress shown = progress.value_or(VipProgress{});
    if (_vipSequence)
        _vipSequence->Kill();
    ShowVipLabel(shown.CurrentValue, shown.RequiredValue);
    SetVipFill(VipFill(shown));
}

Task<bool> HudView::SetProgressData(VipProgress old, VipProgress next)
{
    if (_vipSequence)
        _vipSequence->Kill();
    auto sequence = Platform::Tweens::NewSequence(this);
    for (const VipProgressStep& step : VipProgressSteps(old, next)) {
        if (step.Delay > TimeSpan::Zero())
            sequence->AppendInterval(step.Delay.TotalSeconds());
        const auto fill = Platform::Tweens::Value(this, step.FillFrom, step.FillTo, step.Duration.TotalSeconds(),
                                                  [this](float value) { SetVipFill(value); });
        fill->SetEase(Platform::Ease::Linear);
        const auto count =
            Platform::Tweens::Value(this, static_cast<float>(step.CountFrom), static_cast<float>(step.CountTo),
                                    step.Duration.TotalSeconds(), [this, required = step.Required](float value) {
                                        ShowVipLabel(static_cast<std::int64_t>(std::ceil(value)), required);
                                    });
        count->SetEase(Platform::Ease::Linear);
        sequence->Append(*fill).Join(*count);
    }
    _vipSequence = sequence;
    const Task<> done = sequence->Completion();
    co_await done;
    co_return true;
}

Task<> HudView::SetVipGrade3dIcon(VipGradeType grade)
{
    // The badge of the earlier grade goes before the new one is placed.
    _badge.reset();
    _grade = grade;
    if (QQuickItem* badge = OptionalField("vipBadge")) {
        badge->setProperty("grade", static_cast<int>(grade));
        badge->setVisible(_isVip3DIconOpened);
        _badge = std::make_shared<HudVipBadge>(badge, grade);
    }
    return Task<>::Completed();
}

std::shared_ptr<IVip3dObject> HudView::GetVip3dObject()
{
    return _badge;
}

void HudView::SetVipGrade3dIconActive(bool isActive)
{
    _isVip3DIconOpened = isActive;
    SetVisible(OptionalField("vipBadge"), isActive && _grade.has_value());
}

} // namespace Quadrel::Core
