#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Store/StoreButton.h"
#include "Core/View/Concrete/Store/StorePurchaseCancelledPopupView.h"
#include "Core/View/Interface/ITableCover.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Core/View/Interface/Store/IStoreView.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Engine {
class TabView;
class UiButton;
class UiTabButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The store screen (StoreView.qml). Fields of its QML: `background`, `backButton`, `titleText`, `vipButton`,
/// `vipInfo`, `vipProgressView` (with `fill` and `label`), the tabs `chipsTab`, `ticketsTab`, `fizzoTab` and
/// `velmoraTab` with their sections `chipsSection`, `ticketsSection` (product buttons `chipButton0`... up to
/// `chipButtonCount`, `ticketButton0`... up to `ticketButtonCount`), `fizzoSection` and `velmoraSection` (each with
/// `titleText`, `inputField`, `sendButton` and `descriptionText`), the hint `storePurchaseCancelledPopupView`, and
/// the tab colours `defaultBackground`, `chipsBackground`, `ticketsBackground` and `partnerBackground`.
class StoreView final : public MonoView, public IStoreView, public ITableCover
{
public:
    StoreView();
    ~StoreView() override;
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;

    void SetListener(Handle<IStoreListener> listener) override;
    void SetProducts(const std::vector<StoreContentModel>& contentModels,
                     const std::optional<VipProgress>& progressData, bool isChipTapjoyActive,
                     bool isTicketTapjoyActive) override;
    void SetSection(EStoreSection selected) override;
    void SetPartnerStatus(EStoreSection section, bool isActive) override;
    void ShowPurchaseCancelledPopup(bool isTablet) override;
    Task<> Hide() override;

    EStoreSection CurrentSection() const { return _current; }
    /// The buttons of a product tab, in order.
    const std::vector<std::unique_ptr<StoreButton>>& Buttons(EStoreSection section) const;
    bool IsCancelledPopupShown() const;
    const StorePurchaseCancelledPopupView* CancelledPopup() const { return _cancelledPopup.get(); }

protected:
    void Awake() override;

private:
    struct ProductSection
    {
        std::vector<std::unique_ptr<StoreButton>> Buttons;
        StoreButton* LastSelectedStoreButton = nullptr;
    };
    struct PartnerSection
    {
        QPointer<QQuickItem> Item;
        Handle<Engine::UiButton> Send;
    };

    void OnTabSelected(int index);
    void OpenProductSection(EStoreSection section);
    void OpenPartnerSection(EStoreSection section);
    void CloseSection(EStoreSection section);
    void OnProductPressed(EStoreSection section, const ProductItem& product, StoreButton& button);
    void OnSendButtonPressed(EStoreSection section);
    void ShowVipProgress(const VipProgress& progress);
    void SetBackground(const char* colourProperty);

    Handle<IStoreListener> _listener;
    Handle<Engine::TabView> _tabView;
    std::map<EStoreSection, ProductSection> _productSections;
    std::map<EStoreSection, PartnerSection> _partnerSections;
    std::unique_ptr<StorePurchaseCancelledPopupView> _cancelledPopup;
    EStoreSection _current = EStoreSection::None;
    std::map<EStoreSection, StoreContentModel> _contentModels;
    std::optional<VipProgress> _vipProgressData;
    bool _isChipTapjoyActive = false;
    bool _isTicketTapjoyActive = false;
};

} // namespace Quadrel::Core
