#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Vip/IVipCenterListener.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Core/View/Interface/Vip/IVipFaqListener.h"
#include "Core/View/Interface/Vip/IVipFaqView.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The VIP center (VipCenterView.qml). Fields: `closeButton`, `faqButton`, `titleText`, the card row `cardScroller`
/// (a flickable whose `contentX` the view moves) with `centerOfScreen`, the cards `card0`... up to `cardCount`
/// (VipGradeCard.qml), the bar `progressBar` (with `fill`) and its marks `separator0`..., and the advantages panel
/// with `advantageTitleText`, `activeHolder` and `advantage0`...`advantage5`.
///
/// A drag over the row moves it; when the drag ends it snaps to a card, and a tapped card scrolls to the middle. The
/// card in the middle shows its grade's advantages.
class VipCenterView final : public MonoView,
                            public IVipCenterView,
                            public Platform::IBeginDragHandler,
                            public Platform::IDragHandler,
                            public Platform::IEndDragHandler
{
public:
    static constexpr TimeSpan BarFill = TimeSpan::FromSeconds(1.0);
    static constexpr TimeSpan CardScroll = TimeSpan::FromSeconds(0.3);

    void SetListener(Handle<IVipCenterListener> listener) override { _listener = std::move(listener); }
    void SetView(const UserVipInfo& userVipInfo, const VipProgress& currentProgress, const VipLevel& currentLevel,
                 const std::optional<VipLevel>& nextLevel, const VipLevelList& levels) override;

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

    /// The card whose advantages are shown.
    int ShownIndex() const { return _shown; }
    double BarValue() const;
    bool IsSeparatorReached(std::size_t separator) const;
    /// The cards that have a grade to show; the others are hidden.
    std::size_t FilledCards() const { return _filled; }
    /// The status line of a grade's card for a player at `player`: his own, passed, or the points that reach it, as
    /// a range on the card in the middle.
    static std::string CardStatus(const VipLevel& card, VipGradeType player, bool centred);

protected:
    void Awake() override;

private:
    QQuickItem* Card(std::size_t index) const;
    void FillDataForIndex(std::size_t index);
    void ScrollToIndex(std::size_t index);
    void AnimateBar();
    void ShowSeparators(double value);
    /// Each filled card's horizontal distance from the middle of the row, in the row's units.
    std::vector<double> Distances() const;
    std::size_t NearestCard() const;

    Handle<IVipCenterListener> _listener;
    VipLevelList _levels;
    UserVipInfo _userVipInfo;
    std::optional<VipLevel> _currentLevel, _nextLevel;
    std::size_t _cardCount = 0, _filled = 0;
    int _shown = -1;
    bool _dragging = false;
    bool _tapScroll = false;
    float _lastDragX = 0;
    Platform::TweenHandle _scrollTween, _barTween;
};

} // namespace Quadrel::Core
