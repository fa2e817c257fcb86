#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"
#include "Platform/Scene/Routine.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One chip package of an offer (OfferHolder.qml, a button): `chipAmountText`, `oldPriceText` and `newPriceText`.
/// Its press reports the product it shows.
class ChipOfferChipHolder
{
public:
    ChipOfferChipHolder(Platform::Node& view, QQuickItem& item);

    void SetProduct(const ProductItem& product);
    /// A holder without a product is hidden and reports nothing.
    void ClearProduct();
    const std::optional<ProductItem>& Product() const { return _product; }
    bool IsShown() const;
    void Press();

    Event<const ProductItem&> OnButtonPressed;

private:
    QPointer<QQuickItem> _item;
    Engine::UiButton* _button = nullptr;
    std::optional<ProductItem> _product;
};

/// The countdown of a sales popup: hours in full, minutes and seconds in three texts, ticking each second until it
/// has shown zero; the last value stays.
class CampaignCountdown
{
public:
    /// Shows `seconds` and counts down from it on `owner`'s frames; a negative time shows nothing.
    void Start(Platform::Component& owner, std::int64_t seconds, QQuickItem* hours, QQuickItem* minutes,
               QQuickItem* secondsText);

private:
    static Platform::Routine Run(std::int64_t seconds, QPointer<QQuickItem> hours, QPointer<QQuickItem> minutes,
                                 QPointer<QQuickItem> secondsText);

    Platform::Component* _owner = nullptr;
    Platform::RoutineHandle _routine;
};

/// The popups' shared wiring: the close button `closeButton`, the bounce of `contentParent`, and the countdown
/// texts `hourText`, `minText`, `secondText` where the popup has them.
class CampaignPopupView : public AnimatedPopupMonoView
{
public:
    void PressClose();
    std::string CountdownText() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;
    void StartCountdown(std::int64_t seconds);
    virtual void OnClose() = 0;

private:
    CampaignCountdown _countdown;
};

/// The automatic campaign (AutoCampaign.qml): one holder `chipHolder`, the `discountText` badge and the two titles
/// `defaultTitle` and `freshUserTitle`.
class AutoCampaignView final : public CampaignPopupView, public IAutoCampaignView
{
public:
    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetGroup(std::int32_t group) override;
    void SetProducts(const std::vector<ProductItem>& products) override;
    void SetRemainingTime(std::int64_t remainingTime) override { StartCountdown(remainingTime); }

    ChipOfferChipHolder& Holder() { return *_holder; }

protected:
    void Awake() override;
    void OnClose() override;

private:
    Handle<IRemoteCampaignListener> _listener;
    std::unique_ptr<ChipOfferChipHolder> _holder;
};

/// The chip offer (ChipOffer.qml): the holders `chipHolder0`... up to `holderCount`, smallest package first.
class ChipOfferView final : public CampaignPopupView, public IChipOfferView
{
public:
    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetProducts(const std::vector<ProductItem>& products) override;
    void SetRemainingTime(std::int64_t remainingTime) override { StartCountdown(remainingTime); }

    const std::vector<std::unique_ptr<ChipOfferChipHolder>>& Holders() const { return _holders; }

protected:
    void Awake() override;
    void OnClose() override;

private:
    Handle<IRemoteCampaignListener> _listener;
    std::vector<std::unique_ptr<ChipOfferChipHolder>> _holders;
};

/// The sub-package offer (SubPackageCampaign.qml): `descriptionText` and the items `item0`...`item2`, each a button
/// with `amount`, `amountLower` and `price`.
class SubPackageCampaignView : public CampaignPopupView, public ISubPackageCampaignView
{
public:
    static constexpr std::size_t ItemCount = 3;

    void SetListener(Handle<IRemoteCampaignListener> listener) override { _listener = std::move(listener); }
    void SetProducts(const std::vector<ProductItem>& products) override;
    void SetRemainingTime(std::int64_t) override {}
    void SetDescription(const std::string& description, const std::string& langCode) override;

    void PressItem(std::size_t index);

protected:
    void Awake() override;
    void OnClose() override;

private:
    Handle<IRemoteCampaignListener> _listener;
    std::vector<ProductItem> _productItems;
};

/// The newer sub-package offer (NewSubpackageCampaign.qml): the same three items, each with an `oldPrice` that the
/// game leaves as the layout has it, and a `titleImage` that shows the root's `trSprite` for Turkish and its
/// `enSprite` otherwise, in place of the description.
class NewSubpackageCampaignView final : public SubPackageCampaignView
{
public:
    void SetDescription(const std::string& description, const std::string& langCode) override;
};

/// The personal prize (JustForYou.qml): `titleText`, `freeText`, `amountText` and the `claimButton`.
class JustForYouCampaignView final : public AnimatedPopupMonoView, public IJustForYouCampaignView
{
public:
    void SetListener(Handle<IJustForYouCampaignListener> listener) override { _listener = std::move(listener); }
    void SetPrizeAmount(std::int64_t campaignPrize) override;

    void PressClaim();

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<IJustForYouCampaignListener> _listener;
    Engine::UiButton* _claim = nullptr;
};

/// The looks of the lobby's offer popups (sales, watch and earn, the offer wall's promotion), by view name.
std::vector<ViewRefPair> CampaignViews();

} // namespace Quadrel::Core
