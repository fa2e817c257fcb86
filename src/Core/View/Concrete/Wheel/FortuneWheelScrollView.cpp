/*
 * Runs the wheel screen, which shows either a scrollable list of wheels or a single claimable
 * wheel and slides from one to the other when a fill finds the other side visible. List moves by a
 * fill, a snap or a drag go through SetContentX, which rescales the cards and works out the
 * focused one. A change of focus starts a delay, and the listener hears of the swipe only once the
 * focus has rested that long. Awake must run before a fill, since it collects the cards that the
 * fills write to.
 */
#include "Core/View/Concrete/Wheel/FortuneWheelScrollView.h"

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

#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quadrel::Core {

// The wheel screen

void FortuneWheelScrollView::Awake()
{
    MonoView::Awake();
    // The list takes drags under everything else, the close button and the wheels' buttons above it.
    Platform::AddTouchTarget(GetNode(), Field("scrollParent"));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        // The listener is looked up at the press, not here, so it may be set after Awake, and a
        // press without one does nothing.
        if (const auto listener = _listener.Lock())
            listener->OnClosePressed();
    }));
    // The layout says how many cards to look for. A missing one is skipped rather than stored as
    // null, so each entry of `_cards` can be used without a check.
    const int count = std::max(0, Root()->property("cardCount").toInt());
    for (int i = 0; i < count; ++i)
        if (QQuickItem* card = OptionalField(("card" + std::to_string(i)).c_str()))
            _cards.push_back(std::make_unique<FortuneWheelView>(GetNode(), *card));
    if (QQuickItem* claim = OptionalField("claimParent"))
        _claim = std::make_unique<FortuneWheelView>(GetNode(), *claim);
}

FortuneWheelView* FortuneWheelScrollView::Item(std::size_t index) const
{
    // Cards past `_filled` exist but are hidden, so they count as absent.
    return index < _filled && index < _cards.size() ? _cards[index].get() : nullptr;
}

std::string FortuneWheelScrollView::ButtonTitle(const Wheel& wheel, const std::vector<ProductItem>& products,
                                                PriceType priceType)
{
    // The free wheel's title comes before the price checks, so the price type has no effect on it.
    if (wheel.Type == WheelType::Free)
        return Util::Localized("free_wheel_button_watch_earn");
    if (priceType == PriceType::InApp) {
        const auto product =
            std::ranges::find_if(products, [&](const ProductItem& item) { return item.Id == wheel.ProductId; });
        // A product that is not in the list gives an empty title, not the dashes below.
        return product != products.end() ? product->Price() : "";
    }
    if (priceType == PriceType::Ticket) {
        // The fraction is cut off, and an amount above 9 puts the icon on a line of its own: 5
        // stays on one line with it, 12 does not. Without prices the title shows 0.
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
    // Centres the wheel in its parent: a stage 1000 wide and a wheel 400 wide give 300.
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
    // Called by hand after the write, so scale, stacking and focus follow each step of a tween or
    // drag.
    OnScrolled();
}

int FortuneWheelScrollView::FillAvailableWheels(const std::vector<WheelPtr>& wheels,
                                                const std::vector<ProductItem>& wheelProducts, int initialIndex,
                                                PriceType priceType, const std::string& langCode,
                                                WheelPurchaseAction onPurchase)
{
    _dragStartIndex = -1;
    // Has to come before the positions are read and new slides start, or an old slide would go on
    // moving the same items.
    StopSlides();
    QQuickItem* list = OptionalField("scrollParent");
    QQuickItem* claim = OptionalField("claimParent");
    const double width = Root()->width();
    // A visible single wheel means the screen is changing sides, so both slide to the right;
    // otherwise the list appears in place.
    if (claim && claim->isVisible() && list) {
        list->setX(-width);
        list->setVisible(true);
        // A QPointer turns null when its item is destroyed, so a slide that outlives the item does
        // nothing.
        const QPointer<QQuickItem> slid(list), out(claim);
        const double home = ClaimHomeX();
        _listSlide =
            Platform::Tweens::Value(this, static_cast<float>(-width), 0.0f, TransitionAnimTime, [slid](float x) {
                if (slid)
                    slid->setX(x);
            });
        // From where the single wheel stands, which is short of its place while it still slides in.
        _claimSlide = Platform::Tweens::Value(this, static_cast<float>(claim->x() - home), static_cast<float>(width),
                                              TransitionAnimTime, [out, home](float x) {
                                                  if (out)
                                                      out->setX(home + x);
                                              });
        // The wheel is hidden only when it is fully out, then put back home, because a fill that
        // shows it without a slide does not set its position.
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
            // A list that slid out earlier still stands at minus the width, since the end of that
            // slide only hides it.
            list->setX(0);
            list->setVisible(true);
        }
    }
    // The close button comes with the list; FillClaimableWheel takes it away while the single
    // wheel is in front.
    if (QQuickItem* close = OptionalField("closeButton"))
        close->setVisible(true);
    if (QQuickItem* nextPrev = OptionalField("nextPrevButtonHolder"))
        nextPrev->setVisible(false);
    // As many cards as both the wheels and the layout have; the rest stay hidden.
    _filled = std::min(_cards.size(), wheels.size());
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        QQuickItem* card = _cards[i]->Card();
        // A null wheel keeps its place in the row with its card hidden, so the other indices still
        // match `wheels`.
        const bool shown = i < _filled && wheels[i];
        if (card)
            card->setVisible(shown);
        if (!shown)
            continue;
        const Wheel& wheel = *wheels[i];
        // `onPurchase` is copied for each card and not moved, as the next turn of the loop needs
        // it again.
        _cards[i]->FillView(wheel.Slots, wheel.Type, ButtonTitle(wheel, wheelProducts, priceType), wheel.Segment,
                            langCode, wheel.IsDouble, onPurchase);
    }
    // Forgetting the focus makes the SetContentX below announce card 0 as newly focused, even if
    // it was focused before this fill.
    _focusedIndex = -1;
    // The inner max keeps the upper bound from falling below the lower one when no card is filled,
    // which std::clamp does not allow. With 3 cards an `initialIndex` of 7 becomes 2, and the
    // scroll takes 0.7 seconds.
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
    StopSlides();
    QQuickItem* list = OptionalField("scrollParent");
    QQuickItem* claim = OptionalField("claimParent");
    const double width = Root()->width();
    // The mirror of the slide in FillAvailableWheels: the single wheel enters from the right while
    // the list leaves to the left.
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
        // From where the list stands, which is short of its place while it still slides in.
        _listSlide = Platform::Tweens::Value(this, static_cast<float>(list->x()), static_cast<float>(-width),
                                             TransitionAnimTime, [out](float x) {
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
    // There is just one wheel to fill here, so the actions can be moved into it.
    if (_claim)
        _claim->FillClaimableView(wheelData.Slots, claimableWheel, langCode, std::move(onClaim), std::move(onSpin),
                                  isDouble, std::move(onTickAudio));
}

void FortuneWheelScrollView::StopSlides()
{
    // A fill takes over from the slide of the fill before it, whose end would hide what this one shows.
    for (Platform::TweenHandle* slide : {&_listSlide, &_claimSlide})
        if (const auto running = std::exchange(*slide, nullptr))
            running->Kill();
}

void FortuneWheelScrollView::ScrollToIndex(int index, TimeSpan duration)
{
    if (_filled == 0)
        return;
    index = std::clamp(index, 0, static_cast<int>(_filled) - 1);
    const double spacing = Root()->property("cardSpacing").toDouble();
    // Two scrolls at once would both write `contentX`, so the old one ends first. The new one
    // starts from the present position and so does not jump.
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
    // With a spacing of 300, a position of 460 is 1.53 cards along and rounds to card 2. The clamp
    // covers positions beyond either end.
    return std::clamp(static_cast<int>(std::lround(ContentX() / spacing)), 0, static_cast<int>(_filled) - 1);
}

void FortuneWheelScrollView::OnScrolled()
{
    const double spacing = Root()->property("cardSpacing").toDouble();
    for (std::size_t i = 0; i < _filled; ++i) {
        QQuickItem* card = _cards[i]->Card();
        if (!card)
            continue;
        // Card i is in the middle when `contentX` is i times the spacing, so this is how far the
        // card is from the middle.
        const double distance = std::abs(static_cast<double>(i) * spacing - ContentX());
        const double scale = WheelItemDepthScale(0.75 * Height - distance, Height);
        card->setScale(scale);
        // Stacking follows the scale, so a larger card covers a smaller one: 0.85 gives 850.
        card->setZ(std::floor(1000 * scale));
    }
    const int nearest = NearestIndex();
    // This runs at each scroll step, but the delay restarts only when another card becomes the
    // nearest.
    if (nearest != _focusedIndex) {
        _focusedIndex = nearest;
        OnFocusedItemChanged(nearest);
    }
}

void FortuneWheelScrollView::OnFocusedItemChanged(int index)
{
    _dragEndIndex = index;
    // Passing over several cards restarts the delay at each, so only the card where the list rests
    // is reported.
    if (_settle)
        _settle->Kill();
    _settle = Platform::Tweens::DelayedCall(this, Settle.TotalSeconds(), [this, index] {
        if (index != _dragEndIndex)
            return;
        if (const auto listener = _listener.Lock())
            listener->OnSwiped(_dragStartIndex, index);
        // The reported card is where the next swipe starts: resting on 2 and then on 4 after a
        // fill reports -1 to 2, then 2 to 4.
        _dragStartIndex = index;
    });
}

void FortuneWheelScrollView::OnBeginDrag(const Platform::PointerEvent& /*event*/)
{
    _dragging = true;
    // A scroll still running would pull the list away from the finger.
    if (_scrollTween)
        _scrollTween->Kill();
}

void FortuneWheelScrollView::OnDrag(const Platform::PointerEvent& event)
{
    QQuickItem* list = OptionalField("scrollParent");
    if (!_dragging || !list || _filled == 0)
        return;
    // Pointer movement is in scene pixels and `contentX` in the list's own units. At a scale of 2,
    // a move of 30 pixels shifts the list by 15.
    const double pixelsPerUnit = list->mapToScene({1, 0}).x() - list->mapToScene({0, 0}).x();
    if (pixelsPerUnit <= 0)
        return;
    // A step without sideways movement keeps the last direction, which OnEndDrag uses to choose
    // the card.
    if (event.Delta.X != 0)
        _lastDragX = event.Delta.X;
    // The position at which the last card is in the middle: 4 cards 300 apart give 900. The check
    // above for no cards keeps `_filled - 1` from wrapping around.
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
    // Has to come before the cast below, which would turn -1 into a huge index.
    if (nearest < 0)
        return;
    ScrollToIndex(static_cast<int>(VipSnapTarget(static_cast<std::size_t>(nearest), distances, _lastDragX > 0)), Snap);
}

} // namespace Quadrel::Core
