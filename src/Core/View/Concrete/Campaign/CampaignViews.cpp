#include "Core/View/Concrete/Campaign/CampaignViews.h"

#include "Core/View/Concrete/Campaign/PromotionViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

} // namespace

// A chip package

ChipOfferChipHolder::ChipOfferChipHolder(Platform::Node& view, QQuickItem& item) :
    _item(&item), _button(&Engine::UiButton::Attach(view, item))
{
    _button->AddOnClickListener([this] { Press(); });
}

void ChipOfferChipHolder::SetProduct(const ProductItem& product)
{
    _product = product;
    const Runtime::Culture culture = Util::CurrentCulture();
    SetText(Part(_item, "chipAmountText"), Util::ChipFormat(product.AmountAsLong()));
    SetText(Part(_item, "oldPriceText"), product.OldPrice(culture));
    SetText(Part(_item, "newPriceText"), product.Price());
    if (_item)
        _item->setVisible(true);
}

void ChipOfferChipHolder::ClearProduct()
{
    _product.reset();
    if (_item)
        _item->setVisible(false);
}

bool ChipOfferChipHolder::IsShown() const
{
    return _item && _item->isVisible();
}

void ChipOfferChipHolder::Press()
{
    if (_product)
        OnButtonPressed.Raise(*_product);
}

// The countdown

void CampaignCountdown::Start(Platform::Component& owner, std::int64_t seconds, QQuickItem* hours, QQuickItem* minutes,
                              QQuickItem* secondsText)
{
    if (_owner && _routine)
        _owner->StopRoutine(_routine);
    _owner = &owner;
    _routine = owner.StartRoutine(Run(seconds, hours, minutes, secondsText));
}

Platform::Routine CampaignCountdown::Run(std::int64_t seconds, QPointer<QQuickItem> hours, QPointer<QQuickItem> minutes,
                                         QPointer<QQuickItem> secondsText)
{
    while (seconds >= 0) {
        const auto parts = CampaignCountdownParts(seconds);
        SetText(hours, parts[0]);
        SetText(minutes, parts[1]);
        SetText(secondsText, parts[2]);
        --seconds;
        co_await Platform::Wait::Seconds{1};
    }
}

// The popups' frame

void CampaignPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    if (QQuickItem* close = OptionalField("closeButton"))
        Engine::UiButton::Attach(GetNode(), *close).AddOnClickListener(Weak(this, [this] { OnClose(); }));
}

AnimatedPopupData CampaignPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0};
}

void CampaignPopupView::PressClose()
{
    OnClose();
}

void CampaignPopupView::StartCountdown(std::int64_t seconds)
{
    _countdown.Start(*this, seconds, OptionalField("hourText"), OptionalField("minText"), OptionalField("secondText"));
}

std::string CampaignPopupView::CountdownText() const
{
    return TextOf(OptionalField("hourText")) + ":" + TextOf(OptionalField("minText")) + ":" +
           TextOf(OptionalField("secondText"));
}

// The automatic campaign

void AutoCampaignView::Awake()
{
    CampaignPopupView::Awake();
    _holder = std::make_unique<ChipOfferChipHolder>(GetNode(), Field("chipHolder"));
    _holder->OnButtonPressed.Add(this, [this](const ProductItem& product) {
        if (const auto listener = _listener.Lock())
            listener->OnPurchaseButtonPressed(product);
    });
    SetText(OptionalField("defaultTitle"), Util::Localized("auto_campaign_title"));
    SetText(OptionalField("freshUserTitle"), Util::Localized("auto_campaign_fresh_user_title"));
    SetText(OptionalField("endsInText"), Util::Localized("campaign_ends_in"));
}

void AutoCampaignView::SetGroup(std::int32_t group)
{
    const bool fresh = group == FreshUserGroup;
    if (QQuickItem* title = OptionalField("freshUserTitle"))
        title->setVisible(fresh);
    if (QQuickItem* title = OptionalField("defaultTitle"))
        title->setVisible(!fresh);
}

void AutoCampaignView::SetProducts(const std::vector<ProductItem>& products)
{
    if (products.empty())
        return;
    _holder->SetProduct(products.front());
    SetText(OptionalField("discountText"), CampaignDiscountText(products.front().Discount));
}

void AutoCampaignView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

// The chip offer

void ChipOfferView::Awake()
{
    CampaignPopupView::Awake();
    const int count = Root() ? Root()->property("holderCount").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = OptionalField(("chipHolder" + std::to_string(i)).c_str());
        if (!item)
            continue;
        auto holder = std::make_unique<ChipOfferChipHolder>(GetNode(), *item);
        holder->OnButtonPressed.Add(this, [this](const ProductItem& product) {
            if (const auto listener = _listener.Lock())
                listener->OnPurchaseButtonPressed(product);
        });
        _holders.push_back(std::move(holder));
    }
    SetText(OptionalField("titleText"), Util::Localized("chip_offer_title"));
    SetText(OptionalField("endsInText"), Util::Localized("campaign_ends_in"));
}

void ChipOfferView::SetProducts(const std::vector<ProductItem>& products)
{
    const auto shown = ChipOfferHolderProducts(products, _holders.size());
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        if (shown[i])
            _holders[i]->SetProduct(*shown[i]);
        else
            _holders[i]->ClearProduct();
    }
}

void ChipOfferView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

// The sub-package offer

void SubPackageCampaignView::Awake()
{
    CampaignPopupView::Awake();
    for (std::size_t i = 0; i < ItemCount; ++i)
        if (QQuickItem* item = OptionalField(("item" + std::to_string(i)).c_str()))
            Engine::UiButton::Attach(GetNode(), *item).AddOnClickListener(Weak(this, [this, i] { PressItem(i); }));
    SetText(OptionalField("titleText"), Util::Localized("sub_package_title"));
}

void SubPackageCampaignView::SetProducts(const std::vector<ProductItem>& products)
{
    _productItems = products;
    if (products.size() < ItemCount) {
        Logger::Error("there must be at least 3 item to show in campaign.");
        Hide().Forget();
        return;
    }
    const Runtime::Culture culture = Util::CurrentCulture();
    for (std::size_t i = 0; i < ItemCount; ++i) {
        const QQuickItem* item = OptionalField(("item" + std::to_string(i)).c_str());
        SetText(Part(item, "price"), products[i].Price());
        if (QQuickItem* amount = Part(item, "amount"))
            SetText(amount, products[i].Amount(culture).value_or(""));
        if (QQuickItem* lower = Part(item, "amountLower")) {
            const auto before = products[i].AmountBeforeCampaign(culture);
            if (before && !before->empty())
                SetText(lower, *before);
            lower->setVisible(before && !before->empty());
        }
    }
}

void SubPackageCampaignView::SetDescription(const std::string& description, const std::string&)
{
    SetText(OptionalField("descriptionText"), description);
}

void SubPackageCampaignView::PressItem(std::size_t index)
{
    const auto listener = _listener.Lock();
    if (!listener || index >= _productItems.size())
        return;
    listener->OnPurchaseButtonPressed(_productItems[index]);
}

void SubPackageCampaignView::OnClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

void NewSubpackageCampaignView::SetDescription(const std::string&, const std::string& langCode)
{
    QQuickItem* title = OptionalField("titleImage");
    if (title && Root())
        title->setProperty("source", Root()->property(langCode == "tr" ? "trSprite" : "enSprite"));
}

// The personal prize

void JustForYouCampaignView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _claim = &Engine::UiButton::Attach(GetNode(), Field("claimButton"));
    _claim->Item()->setProperty("text", QString::fromStdString(Util::Localized("campaign_just_for_you_claim")));
    _claim->AddOnClickListener(Weak(this, [this] { PressClaim(); }));
    SetText(OptionalField("titleText"), Util::Localized("campaign_just_for_you_title"));
    SetText(OptionalField("freeText"), Util::Localized("campaign_just_for_you_free"));
}

AnimatedPopupData JustForYouCampaignView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .RightButton = _claim->Item()};
}

void JustForYouCampaignView::SetPrizeAmount(std::int64_t campaignPrize)
{
    SetText(OptionalField("amountText"), Util::ChipFormat(campaignPrize));
}

void JustForYouCampaignView::PressClaim()
{
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonClicked();
}

std::vector<ViewRefPair> CampaignViews()
{
    return {
        {ViewName::AutoCampaign, ViewOf<AutoCampaignView>("Campaign", "AutoCampaign")},
        {ViewName::ChipOffer, ViewOf<ChipOfferView>("Campaign", "ChipOffer")},
        {ViewName::SubPackageCampaign, ViewOf<SubPackageCampaignView>("Campaign", "SubPackageCampaign")},
        {ViewName::NewSubPackageCampaign, ViewOf<NewSubpackageCampaignView>("Campaign", "NewSubpackageCampaign")},
        {ViewName::JustForYouCampaign, ViewOf<JustForYouCampaignView>("Campaign", "JustForYou")},
        {ViewName::WatchAdPopupView, ViewOf<WatchAdPopupView>("Campaign", "WatchAdPopup")},
        {ViewName::OfferWallPromoView, ViewOf<OfferWallPromoPopUp>("Campaign", "OfferWallPromo")},
        {ViewName::ExperienceGainAnim, ViewOf<ExperienceGainView>("Campaign", "ExperienceGain")},
        {ViewName::DeeplinkView, ViewOf<MonoView>("Campaign", "DeeplinkView")},
    };
}

} // namespace Quadrel::Core
