/*
 * Drives the page where the player browses VIP grades as a row of cards above one shared
 * advantages panel. SetView stores the player's data, shows the cards that have a level, starts
 * the bar animation and scrolls to the player's grade. Taps, finished drags and SetView all end in
 * ScrollToIndex, which moves the row and calls FillDataForIndex to rewrite the panel and the
 * cards. While a drag runs, OnDrag moves the row itself and refills from the nearest card. _levels
 * and _filled are shared by these paths, so they must be set before any of them runs.
 */
#include "Core/View/Concrete/Vip/VipCenterView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Vip/VipGradeParts.h"
#include "Core/View/Concrete/Vip/VipLevelUpView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

using namespace ItemParts;
using namespace VipGradeParts;

void VipCenterView::Awake()
{
    MonoView::Awake();
    // The listener is locked anew at each press, so a press with no listener set, or after it has
    // gone, does nothing.
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
    auto& faq = Engine::UiButton::Attach(GetNode(), Field("faqButton"));
    faq.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnFaqButtonPressed();
    }));
    Field("faqButton").setProperty("text", QString::fromStdString(Util::Localized("vip_center_faq_button")));
    SetText(OptionalField("titleText"), Util::Localized("vip_center_title"));
    SetText(OptionalField("activeHolderText"), Util::Localized("vip_center_grade_active"));
    // The row takes drags; the cards above it take taps.
    Platform::AddTouchTarget(GetNode(), Field("cardScroller"));
    // A negative count would wrap to a huge number in the cast to size_t, so it is raised to 0
    // first. A missing property reads as 0 too, which leaves the page without cards.
    _cardCount = static_cast<std::size_t>(std::max(0, Root()->property("cardCount").toInt()));
    for (std::size_t i = 0; i < _cardCount; ++i)
        if (QQuickItem* card = Card(i))
            Engine::UiButton::Attach(GetNode(), *card).AddOnClickListener(Weak(this, [this, i] {
                // _filled is read at the moment of the tap, not when the button is attached. Until
                // SetView has run it is 0, so taps are ignored.
                if (i >= _filled)
                    return;
                _tapScroll = true;
                ScrollToIndex(i);
            }));
    for (int i = 0; i < 6; ++i)
        SetText(Part(Root(), ("advantageCaption" + std::to_string(i)).c_str()),
                Util::Localized("vip_center_advantage_" + std::to_string(i)));
}

QQuickItem* VipCenterView::Card(std::size_t index) const
{
    return OptionalField(("card" + std::to_string(index)).c_str());
}

// The fields are assigned before AnimateBar and ScrollToIndex, because both read them instead of
// taking the data as arguments.
void VipCenterView::SetView(const UserVipInfo& userVipInfo, const VipProgress& /*currentProgress*/,
                            const VipLevel& currentLevel, const std::optional<VipLevel>& nextLevel,
                            const VipLevelList& levels)
{
    _levels = levels;
    _userVipInfo = userVipInfo;
    _currentLevel = currentLevel;
    _nextLevel = nextLevel;
    // As many cards as both the ladder and the row have; the rest stay hidden.
    _filled = std::min(_cardCount, levels.size());
    // A level missing in the middle of the ladder hides its card but keeps its slot, so card i and
    // _levels[i] always belong together.
    for (std::size_t i = 0; i < _cardCount; ++i)
        if (QQuickItem* card = Card(i))
            card->setVisible(i < _filled && levels[i].has_value());
    AnimateBar();
    // The grade's value serves as the card index, held to the last filled card: grade 7 with 5
    // filled cards scrolls to card 4. With none filled it passes 0, which FillDataForIndex
    // rejects.
    ScrollToIndex(std::min(static_cast<std::size_t>(userVipInfo.Level), _filled > 0 ? _filled - 1 : 0));
}

// The bar starts from the fill it has now, so a second SetView carries on from there. The marks
// are cleared first and lit again as the moving value reaches them.
void VipCenterView::AnimateBar()
{
    const std::size_t count = _levels.size();
    const int grade = static_cast<int>(_userVipInfo.Level);
    const double target = VipBarTarget(grade, count, _userVipInfo.Point, _currentLevel ? _currentLevel->MinPoint : 0,
                                       _nextLevel ? std::optional(_nextLevel->MinPoint) : std::nullopt);
    ShowSeparators(0);
    // Two running tweens would both write `fill`, so the old one is stopped before the start value
    // is read.
    if (_barTween)
        _barTween->Kill();
    QQuickItem* bar = OptionalField("progressBar");
    const float from = bar ? bar->property("fill").toFloat() : 0.0f;
    _barTween =
        Platform::Tweens::Value(this, from, static_cast<float>(target), BarFill.TotalSeconds(), [this](float value) {
            // The bar is looked up on each step instead of being captured, so the callback holds
            // no item pointer that could go stale.
            if (QQuickItem* shown = OptionalField("progressBar"))
                shown->setProperty("fill", value);
            ShowSeparators(value);
        });
}

double VipCenterView::BarValue() const
{
    const QQuickItem* bar = OptionalField("progressBar");
    return bar ? bar->property("fill").toDouble() : 0.0;
}

void VipCenterView::ShowSeparators(double value)
{
    // The test for a value above 0 lets ShowSeparators(0) clear every mark, whatever the rule for
    // a single mark says.
    for (std::size_t i = 0; i < _cardCount; ++i)
        if (QQuickItem* separator = OptionalField(("separator" + std::to_string(i)).c_str()))
            separator->setProperty("reached", value > 0 && IsVipSeparatorReached(i, _levels.size(), value));
}

bool VipCenterView::IsSeparatorReached(std::size_t separator) const
{
    const QQuickItem* mark = OptionalField(("separator" + std::to_string(separator)).c_str());
    return mark && mark->property("reached").toBool();
}

// The tests depend on VipGradeType being ordered from low to high. For a player at grade 2, card 2
// is his own, card 1 is passed, and card 3 shows points: with 1000 to 4999 it names both ends when
// centred, but only 1000 when off centre.
std::string VipCenterView::CardStatus(const VipLevel& card, VipGradeType player, bool centred)
{
    if (card.LevelName == player)
        return Util::Localized("vip_center_cell_now_tag");
    if (card.LevelName < player)
        return Util::Localized("vip_center_active_past_tag");
    // The top grade comes without a maximum (read as 0): it has no upper end to name, so it shows where it starts.
    if (centred && card.MaxPoint > 0 && card.MaxPoint >= card.MinPoint)
        return Util::LocalizedFormat("vip_center_grade_points_x_tag", Util::ChipFormat(card.MinPoint, false, true),
                                     Util::ChipFormat(card.MaxPoint, false, true));
    return Util::LocalizedFormat("vip_center_grade_points_centered", Util::ChipFormat(card.MinPoint, false, true));
}

void VipCenterView::FillDataForIndex(std::size_t index)
{
    // An index past the filled cards, or one without a level, returns before _shown changes, so
    // the panel and the cards keep their last contents.
    if (index >= _filled || !_levels[index])
        return;
    _shown = static_cast<int>(index);
    const VipLevel& level = *_levels[index];
    SetText(OptionalField("advantageTitleText"), Util::LocalizedFormat("vip_center_x_grade_advantages", index + 1));
    if (QQuickItem* active = OptionalField("activeHolder"))
        active->setVisible(level.LevelName == _userVipInfo.Level);
    FillAdvantages(Root(), level);

    const VipGradeType player = _userVipInfo.Level;
    // All filled cards are rewritten, not just the new one: the card that was centred before must
    // lose its highlight and its points range.
    for (std::size_t j = 0; j < _filled; ++j) {
        QQuickItem* card = Card(j);
        if (!card || !_levels[j])
            continue;
        const VipLevel& cardLevel = *_levels[j];
        const bool centred = j == index;
        const bool own = cardLevel.LevelName == player;
        card->setProperty("grade", static_cast<int>(cardLevel.LevelName));
        card->setProperty("locked", player < cardLevel.LevelName);
        card->setProperty("centred", centred);
        card->setProperty("own", own);
        card->setOpacity(centred ? 1.0 : 0.5);
        SetText(Part(card, "gradeNameText"), GradeName(j + 1, cardLevel.LevelName));
        SetText(Part(card, "gradeStatusText"), CardStatus(cardLevel, player, centred));
    }
}

// Gives one entry per filled index, even for a card that is not found, so positions in the result
// can be used as card indices. In a row 600 wide, a card 200 wide whose left edge is at 350 has
// its centre at 450, a distance of 150 from the middle.
std::vector<double> VipCenterView::Distances() const
{
    std::vector<double> distances;
    const QQuickItem* scroller = OptionalField("cardScroller");
    if (!scroller)
        return distances;
    const double middle = scroller->width() / 2;
    for (std::size_t i = 0; i < _filled; ++i) {
        const QQuickItem* card = Card(i);
        const double centre = card ? card->mapToItem(scroller, QPointF(card->width() / 2, 0)).x() : 0;
        distances.push_back(std::abs(centre - middle));
    }
    return distances;
}

// On a tie the lower index wins, since min_element returns the first smallest entry. No distances
// at all gives 0.
std::size_t VipCenterView::NearestCard() const
{
    const auto distances = Distances();
    return distances.empty() ? 0 : static_cast<std::size_t>(std::ranges::min_element(distances) - distances.begin());
}

void VipCenterView::ScrollToIndex(std::size_t index)
{
    QQuickItem* scroller = OptionalField("cardScroller");
    QQuickItem* card = Card(index);
    if (!scroller || !card)
        return;
    if (_scrollTween)
        _scrollTween->Kill();
    // SetView may have just shown or hidden cards, so the row is laid out now; otherwise the
    // positions measured below could be the old ones.
    Platform::LayOutNow(*scroller);
    const double contentX = scroller->property("contentX").toDouble();
    // mapToItem gives the centre relative to the visible part of the row. Adding contentX turns it
    // into a position in the whole content, which does not depend on the current scroll.
    const double cardCentre = card->mapToItem(scroller, QPointF(card->width() / 2, 0)).x() + contentX;
    const double widest = std::max(0.0, scroller->property("contentWidth").toDouble() - scroller->width());
    // The clamp keeps the row from scrolling past its ends. With a row 600 wide and content 1500
    // wide, the limit is 900: a card centred at 1400 asks for 1100 and gets 900, and one centred
    // at 100 asks for -200 and gets 0.
    const double target = std::clamp(cardCentre - scroller->width() / 2, 0.0, widest);
    _scrollTween = Platform::Tweens::Value(this, static_cast<float>(contentX), static_cast<float>(target),
                                           CardScroll.TotalSeconds(), [this](float x) {
                                               if (QQuickItem* row = OptionalField("cardScroller"))
                                                   row->setProperty("contentX", x);
                                           });
    _scrollTween->SetEase(Platform::Ease::OutQuad);
    _scrollTween->OnComplete(Weak(this, [this] { _tapScroll = false; }));
    _scrollTween->OnKill(Weak(this, [this] { _tapScroll = false; }));
    // The panel is filled at once with the target card, without waiting for the row to arrive.
    FillDataForIndex(index);
}

void VipCenterView::OnBeginDrag(const Platform::PointerEvent& /*event*/)
{
    _dragging = true;
    _tapScroll = false;
    // A scroll still running would write contentX against the finger, so it stops here.
    if (_scrollTween)
        _scrollTween->Kill();
}

void VipCenterView::OnDrag(const Platform::PointerEvent& event)
{
    QQuickItem* scroller = OptionalField("cardScroller");
    if (!_dragging || !scroller)
        return;
    // Measures how far one unit of the row reaches in the scene, because the drag arrives in scene
    // pixels and contentX is in row units. At a scale of 2, a drag of -30 pixels adds 15 to
    // contentX.
    const double pixelsPerUnit = scroller->mapToScene({1, 0}).x() - scroller->mapToScene({0, 0}).x();
    if (pixelsPerUnit <= 0)
        return;
    // A move without a horizontal part keeps the previous direction, so a last purely vertical
    // move does not spoil the snap.
    if (event.Delta.X != 0)
        _lastDragX = event.Delta.X;
    const double widest = std::max(0.0, scroller->property("contentWidth").toDouble() - scroller->width());
    const double x = scroller->property("contentX").toDouble() - event.Delta.X / pixelsPerUnit;
    scroller->setProperty("contentX", std::clamp(x, 0.0, widest));
    if (!_tapScroll)
        FillDataForIndex(NearestCard());
}

void VipCenterView::OnEndDrag(const Platform::PointerEvent& /*event*/)
{
    // An end without a matching begin is ignored, so it cannot set off a snap.
    if (!_dragging)
        return;
    _dragging = false;
    // A drag to the right brings the earlier grades in.
    const bool towardsEarlier = _lastDragX > 0;
    Logger::Debug("velocity: {0} isLeft => {1}", _lastDragX, towardsEarlier);
    ScrollToIndex(VipSnapTarget(NearestCard(), Distances(), towardsEarlier));
}

} // namespace Quadrel::Core
