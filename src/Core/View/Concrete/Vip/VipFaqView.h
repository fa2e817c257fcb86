#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Vip/IVipCenterListener.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Core/View/Interface/Vip/IVipFaqListener.h"
#include "Core/View/Interface/Vip/IVipFaqView.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The VIP questions (VipFaqView.qml). Fields: `closeButton`, `scrollDownButton`, `titleText`, the list
/// `faqScroller` and the panels `panel0`... up to `panelCount` (VipFaqPanel.qml).
class VipFaqView final : public MonoView, public IVipFaqView
{
public:
    void SetListener(Handle<IVipFaqListener> listener) override { _listener = std::move(listener); }
    void SetView(const VipLevelList& vipLevels, const UserVipInfo& userVipInfo) override;

    /// Whether panel `index` is shown as the player's grade.
    bool IsPanelActive(std::size_t index) const;
    bool IsPanelShown(std::size_t index) const;

protected:
    void Awake() override;

private:
    QQuickItem* Panel(std::size_t index) const;

    Handle<IVipFaqListener> _listener;
    Platform::TweenHandle _scrollTween;
};

} // namespace Quadrel::Core
