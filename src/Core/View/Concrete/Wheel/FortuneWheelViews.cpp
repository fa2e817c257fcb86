#include "Core/View/Concrete/Wheel/FortuneWheelViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

QQuickItem* PartOf(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

/// The item of a QML repeater at `index`.
QQuickItem* RepeatedItem(QQuickItem* repeater, int index)
{
    QQuickItem* item = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

void SetItemText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

std::string WheelTitle(WheelType kind, const std::string& langCode)
{
    // The title is drawn in the screen's language, as its art would be.
    const bool turkish = langCode == "tr";
    if (kind == WheelType::Free)
        return turkish ? "BEDAVA ÇARK" : "FREE WHEEL";
    return turkish ? "SÜPER ÇARK" : "SUPER WHEEL";
}

} // namespace

// One wheel

BaseWheelView::BaseWheelView(QQuickItem& face, WheelType kind) : _kind(kind), _face(&face) {}

void BaseWheelView::Awake()
{
    if (QQuickItem* button = Part("spinButton")) {
        _button = &Engine::UiButton::Attach(GetNode(), *button);
        _button->AddOnClickListener(Weak(this, [this] { OnMiddleButtonClicked(); }));
    }
}

void BaseWheelView::OnDisable()
{
    ResetWheel();
}

void BaseWheelView::SetActive(bool active)
{
    if (_face)
        _face->setVisible(active);
}

QQuickItem* BaseWheelView::Part(const char* field) const
{
    return PartOf(_face, field);
}

QQuickItem* BaseWheelView::SlotItem(int index) const
{
    return RepeatedItem(Part("slotRepeater"), index);
}

QQuickItem* BaseWheelView::Lamp(int index) const
{
    return RepeatedItem(Part("lampRepeater"), index);
}

int BaseWheelView::LampCount() const
{
    const QQuickItem* lamps = Part("lampRepeater");
    return lamps ? lamps->property("count").toInt() : 0;
}

void BaseWheelView::SetButtonText(const std::string& text)
{
    // A price in tickets carries the ticket's picture in the game's markup.
    if (QQuickItem* label = Part("spinButtonText"))
        Platform::SetMarkup(*label, text);
}

std::string BaseWheelView::ButtonText() const
{
    const QQuickItem* label = Part("spinButtonText");
    return label ? label->property("text").toString().toStdString() : "";
}

std::string BaseWheelView::SlotText(int index) const
{
    const QQuickItem* label = PartOf(SlotItem(index), "rewardText");
    return label ? label->property("text").toString().toStdString() : "";
}

bool BaseWheelView::IsButtonPressable() const
{
    return _button && _button->IsInteractable();
}

double BaseWheelView::DiscAngle() const
{
    const QQuickItem* disc = Part("wheelCenter");
    return disc ? disc->rotation() : 0;
}

double BaseWheelView::PointerAngle() const
{
    const QQuickItem* pointer = Part("indicator");
    return pointer ? pointer->rotation() : 0;
}

void BaseWheelView::SetPressable(bool pressable)
{
    if (_button)
        _button->SetInteractable(pressable);
}

void BaseWheelView::FillSlots(const std::map<std::int32_t, WheelSlotData>& slots, bool isDouble)
{
    for (int i = 0; i < WheelSpin::SlotCount; ++i) {
        SetItemText(PartOf(SlotItem(i), "rewardText"), "");
        SetItemText(PartOf(SlotItem(i), "rewardIcon"), "");
    }
    for (const auto& [key, slot] : slots) {
        // The server's slot keys are outside data: a slot the layout has no place for is left out.
        if (slot.Index < 0 || slot.Index >= WheelSpin::SlotCount) {
            Logger::Warn("[BaseWheelView]::FillSlots no slot {0} on the wheel", slot.Index);
            continue;
        }
        QQuickItem* item = SlotItem(slot.Index);
        SetItemText(PartOf(item, "rewardText"), WheelSlotText(slot));
        if (QQuickItem* icon = PartOf(item, "rewardIcon"))
            Platform::SetMarkup(*icon, WheelSlotIcon(slot.Type));
    }
    if (QQuickItem* badge = Part("prizeMultiplierHolder"))
        badge->setVisible(isDouble);
}

void BaseWheelView::UpdateLanguage(const std::string& langCode)
{
    SetItemText(Part("wheelTitleImage"), WheelTitle(_kind, langCode));
}

void BaseWheelView::FillView(const std::map<std::int32_t, WheelSlotData>& slots, const std::string& buttonTitle,
                             std::int32_t segment, const std::string& langCode, bool isDouble,
                             WheelPurchaseAction onPurchase)
{
    BeforeFill();
    StopLoops();
    _slots = slots;
    _isDoublePrized = isDouble;
    FillSlots(slots, isDouble);
    _waiting = StartRoutine(WaitingLoop());
    _state = WheelState::Purchase;
    _segment = segment;
    _onPurchase = std::move(onPurchase);
    SetPressable(true);
    UpdateLanguage(langCode);
    SetButtonText(buttonTitle);
}

void BaseWheelView::FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots,
                                      const ClaimableWheel& claimable, const std::string& langCode, bool isDouble,
                                      WheelSpinAction onSpin, WheelClaimAction onClaim,
                                      std::function<void()> onTickAudio)
{
    _slots = slots;
    ResetWheel();
    _isDoublePrized = isDouble;
    FillSlots(slots, isDouble);
    _claimablePrizeAmount = 0;
    _winningSlotShown = false;
    for (const auto& [key, slot] : slots)
        if (slot.Index == claimable.WinningIndex) {
            _claimablePrizeAmount = slot.PrizeAmount;
            _winningSlotShown = slot.Index >= 0 && slot.Index < WheelSpin::SlotCount;
            break;
        }
    _waiting = StartRoutine(WaitingLoop());
    _state = WheelState::SpinAvailable;
    _claimable = claimable;
    _onSpin = std::move(onSpin);
    _onClaim = std::move(onClaim);
    _onTickAudio = std::move(onTickAudio);
    SetPressable(true);
    SetButtonText(Util::Localized("fortune_wheel_spin"));
    UpdateLanguage(langCode);
}

void BaseWheelView::OnMiddleButtonClicked()
{
    const auto pin = Self(this);
    switch (_state) {
    case WheelState::Claim:
        if (_onClaim && _claimable)
            _onClaim(_claimable->Id, _isDoublePrized);
        return;
    case WheelState::SpinAvailable:
        if (!_claimable)
            return;
        if (_onSpin)
            _onSpin(_claimable->Type, _claimable->Segment);
        StartSpinning(_claimable->WinningIndex);
        return;
    case WheelState::Purchase: OnPurchasePressed(); return;
    default: return;
    }
}

void BaseWheelView::OnPurchasePressed()
{
    if (_onPurchase)
        _onPurchase(_kind, _segment);
}

void BaseWheelView::StartSpinning(int winningIndex)
{
    StopRoutine(_waiting);
    _state = WheelState::Spinning;
    SetButtonText("");
    SetPressable(false);
    const double finalAngle = WheelSpin::FinalAngle(winningIndex);
    _tickedAngle.reset();
    if (_spin)
        _spin->Kill();
    auto spin = Platform::Tweens::NewSequence(this);
    auto first = Platform::Tweens::Value(this, 0.0f, static_cast<float>(WheelSpin::FirstPhaseDegrees),
                                         WheelSpin::FirstPhase.TotalSeconds(),
                                         [this, finalAngle](float angle) { OnSpinUpdate(angle, false, finalAngle); });
    first->SetEase(Platform::Ease::InSine);
    auto second = Platform::Tweens::Value(this, static_cast<float>(WheelSpin::FirstPhaseDegrees),
                                          static_cast<float>(finalAngle), WheelSpin::SecondPhase.TotalSeconds(),
                                          [this, finalAngle](float angle) { OnSpinUpdate(angle, true, finalAngle); });
    second->SetEase(Platform::Ease::OutCubic);
    spin->Append(*first).Append(*second).AppendCallback([this] { OnRewardReady(); });
    _spin = spin;
}

void BaseWheelView::OnSpinUpdate(double angle, bool secondPhase, double finalAngle)
{
    if (QQuickItem* disc = Part("wheelCenter"))
        disc->setRotation(angle);
    const double c = std::fmod(angle, WheelSpin::SlotDegrees);
    double pointer = 0;
    if (!secondPhase) {
        if (angle >= 10) {
            pointer = WheelSpin::PointerAngle(c);
            if (WheelSpin::IsTickBand(pointer) && _onTickAudio)
                _onTickAudio();
        }
    } else if (angle <= finalAngle - WheelSpin::StraightPointerDegrees) {
        pointer = WheelSpin::PointerAngle(c);
        if (WheelSpin::IsTickBand(pointer)) {
            // One tick on entering the band.
            if (!_tickedAngle && _onTickAudio)
                _onTickAudio();
            _tickedAngle = static_cast<int>(pointer);
        } else {
            _tickedAngle.reset();
        }
    }
    const auto [lamp, lit] = WheelSpin::LampAt(angle, LampCount());
    if (QQuickItem* item = Lamp(lamp))
        item->setProperty("lit", lit);
    if (QQuickItem* indicator = Part("indicator"))
        indicator->setRotation(pointer);
}

void BaseWheelView::OnRewardReady()
{
    _state = WheelState::Claim;
    _rewardReady = StartRoutine(RewardReadyLoop());
    _lampLoop = StartRoutine(LampLoop());
}

Platform::Routine BaseWheelView::LampLoop()
{
    for (bool odd = true;; odd = !odd) {
        for (int i = 0; i < LampCount(); ++i)
            if (QQuickItem* lamp = Lamp(i))
                lamp->setProperty("lit", (i % 2 == 1) == odd);
        co_await Platform::Wait::Seconds{LampBlink.TotalSeconds()};
    }
}

void BaseWheelView::Fade(const char* field, float to, TimeSpan duration)
{
    QQuickItem* item = Part(field);
    if (!item)
        return;
    const QPointer<QQuickItem> target(item);
    Platform::Tweens::Value(this, static_cast<float>(item->opacity()), to, duration.TotalSeconds(),
                            [target](float value) {
                                if (target)
                                    target->setOpacity(value);
                            });
}

Platform::Routine BaseWheelView::WaitingLoop()
{
    for (;;) {
        Fade("glowImage", 0, WaitingBase / 3);
        if (QQuickItem* button = Part("spinButton")) {
            const QPointer<QQuickItem> target(button);
            auto grow = Platform::Tweens::Value(this, 1.0f, 1.1f, WaitingBase.TotalSeconds() / 3, [target](float s) {
                if (target)
                    target->setScale(s);
            });
            grow->OnComplete([this, target] {
                Platform::Tweens::Value(this, 1.1f, 1.0f, WaitingBase.TotalSeconds() * 2 / 3, [target](float s) {
                    if (target)
                        target->setScale(s);
                });
            });
        }
        co_await Platform::Wait::Seconds{WaitingBase.TotalSeconds()};
        Fade("glowImage", 1, WaitingBase);
        co_await Platform::Wait::Seconds{WaitingBase.TotalSeconds()};
    }
}

Platform::Routine BaseWheelView::RewardReadyLoop()
{
    SetButtonText(Util::Localized("fortune_wheel_button_collect"));
    if (QQuickItem* mask = Part("maskGroup"))
        mask->setOpacity(1);
    TimeSpan time = Ready;
    if (!_isDoublePrized) {
        SetPressable(true);
    } else {
        time = DoubleReady;
        if (QQuickItem* badge = Part("prizeMultiplierHolder")) {
            const QPointer<QQuickItem> target(badge);
            Platform::Tweens::Value(this, 1.0f, 0.0f, time.TotalSeconds(), [target](float s) {
                if (target)
                    target->setScale(s);
            });
        }
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
        SetPressable(true);
        // The doubled prize counts up in its own slot; a winning slot the wheel does not show has none to count.
        if (_winningSlotShown && _claimable) {
            QQuickItem* label = PartOf(SlotItem(_claimable->WinningIndex), "rewardText");
            const QPointer<QQuickItem> target(label);
            const std::int64_t from = _claimablePrizeAmount;
            auto count = Platform::Tweens::Value(this, 0.0f, 1.0f, time.TotalSeconds(), [target, from](float t) {
                if (target)
                    Platform::SetPlainText(*target, Util::ChipFormat(from + static_cast<std::int64_t>(from * t)));
            });
            count->SetEase(Platform::Ease::InSine);
        }
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
    }
    for (;;) {
        Fade("glowImage", 0, time);
        if (QQuickItem* shine = Part("activeCellShine"))
            shine->setProperty("shineY", 200);
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
        Fade("glowImage", 1, time);
        if (QQuickItem* shine = Part("activeCellShine"))
            shine->setProperty("shineY", -50);
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
    }
}

void BaseWheelView::StopLoops()
{
    StopRoutine(_waiting);
    StopRoutine(_rewardReady);
    StopRoutine(_lampLoop);
}

void BaseWheelView::ResetWheel()
{
    _state = WheelState::None;
    if (_spin)
        _spin->Kill();
    StopLoops();
    if (QQuickItem* mask = Part("maskGroup"))
        mask->setOpacity(0);
    SetButtonText("");
    if (QQuickItem* disc = Part("wheelCenter"))
        disc->setRotation(0);
    if (QQuickItem* indicator = Part("indicator"))
        indicator->setRotation(0);
    if (QQuickItem* badge = Part("prizeMultiplierHolder"))
        badge->setScale(1);
}

// The super wheel

void SuperWheelView::ShrinkLightning()
{
    if (_front)
        _front->Kill();
    if (_back)
        _back->Kill();
    if (QQuickItem* front = Part("frontLightning"))
        front->setSize({1, 1});
    if (QQuickItem* back = Part("backLightning"))
        back->setOpacity(0);
}

void SuperWheelView::BeforeFill()
{
    ShrinkLightning();
}

void SuperWheelView::StartSpinning(int winningIndex)
{
    BaseWheelView::StartSpinning(winningIndex);
    if (QQuickItem* back = Part("backLightning")) {
        const QPointer<QQuickItem> target(back);
        _back = Platform::Tweens::Value(this, 0.0f, 1.0f, 0.3, [target](float a) {
            if (target)
                target->setOpacity(a);
        });
    }
    if (QQuickItem* front = Part("frontLightning")) {
        const QPointer<QQuickItem> target(front);
        _front = Platform::Tweens::Value(this, 400.0f, 850.0f, 1.2, [target](float size) {
            if (target)
                target->setSize({size, size});
        });
    }
    if (QQuickItem* flash = Part("lampLightningAnimObject"))
        flash->setVisible(true);
}

void SuperWheelView::OnRewardReady()
{
    BaseWheelView::OnRewardReady();
    ShrinkLightning();
}

void SuperWheelView::ResetWheel()
{
    BaseWheelView::ResetWheel();
    ShrinkLightning();
    if (QQuickItem* flash = Part("lampLightningAnimObject"))
        flash->setVisible(false);
}

// A card with both skins

FortuneWheelView::FortuneWheelView(Platform::Node& node, QQuickItem& card) : _card(&card)
{
    if (QQuickItem* free = PartOf(&card, "freeWheel"))
        _free = &node.Add<FreeWheelView>(*free);
    if (QQuickItem* super = PartOf(&card, "superWheel"))
        _super = &node.Add<SuperWheelView>(*super);
}

BaseWheelView* FortuneWheelView::Activate(WheelType type)
{
    _active = type == WheelType::Free ? _free : _super;
    if (_free)
        _free->SetActive(_active == _free);
    if (_super)
        _super->SetActive(_active == _super);
    return _active;
}

void FortuneWheelView::FillView(const std::map<std::int32_t, WheelSlotData>& slots, WheelType type,
                                const std::string& buttonTitle, std::int32_t segment, const std::string& langCode,
                                bool isDouble, WheelPurchaseAction onPurchase)
{
    if (BaseWheelView* wheel = Activate(type))
        wheel->FillView(slots, buttonTitle, segment, langCode, isDouble, std::move(onPurchase));
}

void FortuneWheelView::FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots,
                                         const ClaimableWheel& claimable, const std::string& langCode,
                                         WheelClaimAction onClaim, WheelSpinAction onSpin, bool isDouble,
                                         std::function<void()> onTickAudio)
{
    if (BaseWheelView* wheel = Activate(claimable.Type))
        wheel->FillClaimableView(slots, claimable, langCode, isDouble, std::move(onSpin), std::move(onClaim),
                                 std::move(onTickAudio));
}

// The wheel screen

void FortuneWheelScrollView::Awake()
{
    MonoView::Awake();
    // The list takes drags under everything else, the close button and the wheels' buttons above it.
    Platform::AddTouchTarget(GetNode(), Field("scrollParent"));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosePressed();
    }));
    const int count = std::max(0, Root()->property("cardCount").toInt());
    for (int i = 0; i < count; ++i)
        if (QQuickItem* card = OptionalField(("card" + std::to_string(i)).c_str()))
            _cards.push_back(std::make_unique<FortuneWheelView>(GetNode(), *card));
    if (QQuickItem* claim = OptionalField("claimParent"))
        _claim = std::make_unique<FortuneWheelView>(GetNode(), *claim);
}

FortuneWheelView* FortuneWheelScrollView::Item(std::size_t index) const
{
    return index < _filled && index < _cards.size() ? _cards[index].get() : nullptr;
}

std::string FortuneWheelScrollView::ButtonTitle(const Wheel& wheel, const std::vector<ProductItem>& products,
                                                PriceType priceType)
{
    if (wheel.Type == WheelType::Free)
        return Util::Localized("free_wheel_button_watch_earn");
    if (priceType == PriceType::InApp) {
        const auto product =
            std::ranges::find_if(products, [&](const ProductItem& item) { return item.Id == wheel.ProductId; });
        return product != products.end() ? product->Price() : "";
    }
    if (priceType == PriceType::Ticket) {
        const float amount = wheel.Prices.empty() ? 0 : wheel.Prices.front().PriceAmount;
        return Runtime::Format("{0}<space=2/>{1}<sprite=\"icons\" index=3>", static_cast<std::int64_t>(amount),
                               amount > 9 ? "\n" : "");
    }
    return "---";
}

double FortuneWheelScrollView::ClaimHomeX() const
{
    const QQuickItem* claim = OptionalField("claimParent");
    const QQuickItem* stage = claim ? claim->parentItem() : nullptr;
    return stage ? (stage->width() - claim->width()) / 2 : 0;
}

double FortuneWheelScrollView::ContentX() const
{
    const QQuickItem* list = OptionalField("scrollParent");
    return list ? list->property("contentX").toDouble() : 0;
}

void FortuneWheelScrollView::SetContentX(double x)
{
    if (QQuickItem* list = OptionalField("scrollParent"))
        list->setProperty("contentX", x);
    OnScrolled();
}

int FortuneWheelScrollView::FillAvailableWheels(const std::vector<WheelPtr>& wheels,
                                                const std::vector<ProductItem>& wheelProducts, int initialIndex,
                                                PriceType priceType, const std::string& langCode,
                                                WheelPurchaseAction onPurchase)
{
    _dragStartIndex = -1;
    QQuickItem* list = OptionalField("scrollParent");
    QQuickItem* claim = OptionalField("claimParent");
    const double width = Root()->width();
    if (claim && claim->isVisible() && list) {
        list->setX(-width);
        list->setVisible(true);
        const QPointer<QQuickItem> slid(list), out(claim);
        const double home = ClaimHomeX();
        _listSlide =
            Platform::Tweens::Value(this, static_cast<float>(-width), 0.0f, TransitionAnimTime, [slid](float x) {
                if (slid)
                    slid->setX(x);
            });
        _claimSlide =
            Platform::Tweens::Value(this, 0.0f, static_cast<float>(width), TransitionAnimTime, [out, home](float x) {
                if (out)
                    out->setX(home + x);
            });
        _claimSlide->OnComplete([out, home] {
            if (out) {
                out->setVisible(false);
                out->setX(home);
            }
        });
    } else {
        if (claim)
            claim->setVisible(false);
        if (list) {
            list->setX(0);
            list->setVisible(true);
        }
    }
    if (QQuickItem* close = OptionalField("closeButton"))
        close->setVisible(true);
    if (QQuickItem* nextPrev = OptionalField("nextPrevButtonHolder"))
        nextPrev->setVisible(false);
    // As many cards as both the wheels and the layout have; the rest stay hidden.
    _filled = std::min(_cards.size(), wheels.size());
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        QQuickItem* card = _cards[i]->Card();
        const bool shown = i < _filled && wheels[i];
        if (card)
            card->setVisible(shown);
        if (!shown)
            continue;
        const Wheel& wheel = *wheels[i];
        _cards[i]->FillView(wheel.Slots, wheel.Type, ButtonTitle(wheel, wheelProducts, priceType), wheel.Segment,
                            langCode, wheel.IsDouble, onPurchase);
    }
    _focusedIndex = -1;
    const int target = std::clamp(initialIndex, 0, std::max(0, static_cast<int>(_filled) - 1));
    SetContentX(0);
    ScrollToIndex(target, TimeSpan::FromSeconds(0.5 + 0.1 * target));
    return initialIndex;
}

void FortuneWheelScrollView::FillClaimableWheel(const ClaimableWheel& claimableWheel, const Wheel& wheelData,
                                                const std::string& langCode, bool isDouble, WheelClaimAction onClaim,
                                                WheelSpinAction onSpin, std::function<void()> onTickAudio)
{
    _dragStartIndex = -1;
    QQuickItem* list = OptionalField("scrollParent");
    QQuickItem* claim = OptionalField("claimParent");
    const double width = Root()->width();
    if (list && list->isVisible() && claim) {
        const double home = ClaimHomeX();
        claim->setX(home + width);
        claim->setVisible(true);
        const QPointer<QQuickItem> in(claim), out(list);
        _claimSlide =
            Platform::Tweens::Value(this, static_cast<float>(width), 0.0f, TransitionAnimTime, [in, home](float x) {
                if (in)
                    in->setX(home + x);
            });
        _listSlide =
            Platform::Tweens::Value(this, 0.0f, static_cast<float>(-width), TransitionAnimTime, [out](float x) {
                if (out)
                    out->setX(x);
            });
        _listSlide->OnComplete([out] {
            if (out)
                out->setVisible(false);
        });
    } else {
        if (list)
            list->setVisible(false);
        if (claim)
            claim->setVisible(true);
    }
    if (QQuickItem* close = OptionalField("closeButton"))
        close->setVisible(false);
    if (QQuickItem* nextPrev = OptionalField("nextPrevButtonHolder"))
        nextPrev->setVisible(false);
    if (_claim)
        _claim->FillClaimableView(wheelData.Slots, claimableWheel, langCode, std::move(onClaim), std::move(onSpin),
                                  isDouble, std::move(onTickAudio));
}

void FortuneWheelScrollView::ScrollToIndex(int index, TimeSpan duration)
{
    if (_filled == 0)
        return;
    index = std::clamp(index, 0, static_cast<int>(_filled) - 1);
    const double spacing = Root()->property("cardSpacing").toDouble();
    if (_scrollTween)
        _scrollTween->Kill();
    _scrollTween = Platform::Tweens::Value(this, static_cast<float>(ContentX()), static_cast<float>(index * spacing),
                                           duration.TotalSeconds(), [this](float x) { SetContentX(x); });
}

int FortuneWheelScrollView::NearestIndex() const
{
    const double spacing = Root()->property("cardSpacing").toDouble();
    if (_filled == 0 || spacing <= 0)
        return -1;
    return std::clamp(static_cast<int>(std::lround(ContentX() / spacing)), 0, static_cast<int>(_filled) - 1);
}

void FortuneWheelScrollView::OnScrolled()
{
    const double spacing = Root()->property("cardSpacing").toDouble();
    for (std::size_t i = 0; i < _filled; ++i) {
        QQuickItem* card = _cards[i]->Card();
        if (!card)
            continue;
        const double distance = std::abs(static_cast<double>(i) * spacing - ContentX());
        const double scale = WheelItemDepthScale(0.75 * Height - distance, Height);
        card->setScale(scale);
        card->setZ(std::floor(1000 * scale));
    }
    const int nearest = NearestIndex();
    if (nearest != _focusedIndex) {
        _focusedIndex = nearest;
        OnFocusedItemChanged(nearest);
    }
}

void FortuneWheelScrollView::OnFocusedItemChanged(int index)
{
    _dragEndIndex = index;
    if (_settle)
        _settle->Kill();
    _settle = Platform::Tweens::DelayedCall(this, Settle.TotalSeconds(), [this, index] {
        if (index != _dragEndIndex)
            return;
        if (const auto listener = _listener.Lock())
            listener->OnSwiped(_dragStartIndex, index);
        _dragStartIndex = index;
    });
}

void FortuneWheelScrollView::OnBeginDrag(const Platform::PointerEvent& /*event*/)
{
    _dragging = true;
    if (_scrollTween)
        _scrollTween->Kill();
}

void FortuneWheelScrollView::OnDrag(const Platform::PointerEvent& event)
{
    QQuickItem* list = OptionalField("scrollParent");
    if (!_dragging || !list || _filled == 0)
        return;
    const double pixelsPerUnit = list->mapToScene({1, 0}).x() - list->mapToScene({0, 0}).x();
    if (pixelsPerUnit <= 0)
        return;
    if (event.Delta.X != 0)
        _lastDragX = event.Delta.X;
    const double widest = Root()->property("cardSpacing").toDouble() * static_cast<double>(_filled - 1);
    SetContentX(std::clamp(ContentX() - event.Delta.X / pixelsPerUnit, 0.0, widest));
}

void FortuneWheelScrollView::OnEndDrag(const Platform::PointerEvent& /*event*/)
{
    if (!_dragging)
        return;
    _dragging = false;
    const double spacing = Root()->property("cardSpacing").toDouble();
    std::vector<double> distances;
    for (std::size_t i = 0; i < _filled; ++i)
        distances.push_back(std::abs(static_cast<double>(i) * spacing - ContentX()));
    const int nearest = NearestIndex();
    if (nearest < 0)
        return;
    ScrollToIndex(static_cast<int>(VipSnapTarget(static_cast<std::size_t>(nearest), distances, _lastDragX > 0)), Snap);
}

// The main screen's button

void FortuneWheelButtonView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("freeWheel")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnFreeWheelButtonPressed();
    }));
    Engine::UiButton::Attach(GetNode(), Field("superWheel")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnSuperWheelButtonPressed();
    }));
}

void FortuneWheelButtonView::OnDisable()
{
    StopRoutine(_countdown);
    MonoView::OnDisable();
}

void FortuneWheelButtonView::ShowFreeWheelButton()
{
    Field("superWheel").setVisible(false);
    Field("freeWheel").setVisible(true);
    StopRoutine(_countdown);
}

void FortuneWheelButtonView::HideWheelButtons()
{
    Field("superWheel").setVisible(false);
    Field("freeWheel").setVisible(false);
}

void FortuneWheelButtonView::ShowSuperWheelButton(std::int64_t remainingTime, bool isIndefinite)
{
    Field("superWheel").setVisible(true);
    Field("freeWheel").setVisible(false);
    StopRoutine(_countdown);
    if (QQuickItem* time = OptionalField("timeText"))
        time->parentItem()->setVisible(!isIndefinite);
    _countdown = StartRoutine(Countdown(remainingTime));
}

Platform::Routine FortuneWheelButtonView::Countdown(std::int64_t remaining)
{
    const auto pin = Self(this);
    while (remaining >= 0) {
        co_await Platform::Wait::Seconds{1};
        if (QQuickItem* time = OptionalField("timeText"))
            Platform::SetPlainText(*time,
                                   Util::FormatDate(Runtime::TimeSpan::FromSeconds(static_cast<double>(remaining))));
        --remaining;
    }
    if (const auto listener = _listener.Lock())
        listener->OnSuperWheelTimerFinished();
}

std::string FortuneWheelButtonView::TimeText() const
{
    const QQuickItem* time = OptionalField("timeText");
    return time ? time->property("text").toString().toStdString() : "";
}

void FortuneWheelButtonView::UpdateLanguage(const std::string& /*langCode*/)
{
    for (const auto& [field, term] :
         {std::pair{"superWheelTitle", "superwheel_title_1"}, std::pair{"superWheelTitle2", "superwheel_title_2"},
          std::pair{"freeWheelTitle", "freewheel_title"}, std::pair{"freeWheelTitle2", "freewheel_title_2"}}) {
        if (QQuickItem* title = OptionalField(field))
            Platform::SetPlainText(*title, Util::Localized(term));
        else
            Logger::Warn("[FortuneWheelButtonView]::UpdateLanguage no {0}", field);
    }
}

std::vector<ViewRefPair> FortuneWheelViews()
{
    return {
        {ViewName::FortuneWheel, ViewOf<FortuneWheelScrollView>("Wheel", "FortuneWheel")},
        {ViewName::FortuneWheelButton, ViewOf<FortuneWheelButtonView>("Wheel", "FortuneWheelButton")},
    };
}

} // namespace Quadrel::Core
