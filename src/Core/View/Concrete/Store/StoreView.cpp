/*
 * Drives a tabbed store screen with two product tabs full of buttons and two partner tabs with a
 * code field. Awake binds the QML items, builds the tabs from one table and sorts each into a
 * product or a partner section. SetProducts only stores its data; that reaches the screen when the
 * tab view reports an opened section and OnTabSelected draws it. Presses go out through the
 * listener, and the last pressed product button is kept so that the purchase cancelled popup can
 * be opened on it.
 */
#include "Core/View/Concrete/Store/StoreView.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Buttons/UiTabButton.h"
#include "Engine/UI/TabView.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Gives null for a null item, for a property the item lacks and for one that holds no QQuickItem,
// so callers test one result for all three.
QQuickItem* ItemProperty(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

bool IsPartnerSection(EStoreSection section)
{
    return section == EStoreSection::Fizzo || section == EStoreSection::Velmora;
}

// The text is a stem for names built in Awake: "chips" gives the QML fields chipsTab and
// chipsSection and the text key store_tab_chips. Renaming one here breaks those lookups.
constexpr std::array<std::pair<EStoreSection, const char*>, 4> Tabs{{{EStoreSection::Chips, "chips"},
                                                                     {EStoreSection::Tickets, "tickets"},
                                                                     {EStoreSection::Fizzo, "fizzo"},
                                                                     {EStoreSection::Velmora, "velmora"}}};

// Lets Buttons() return a reference even for a section without product buttons.
const std::vector<std::unique_ptr<StoreButton>> NoButtons;

} // namespace

StoreView::StoreView() = default;
StoreView::~StoreView() = default;

void StoreView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

void StoreView::Awake()
{
    MonoView::Awake();
    auto& back = Engine::UiButton::Attach(GetNode(), Field("backButton"));
    back.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnBackButtonPressed();
    }));
    auto& vip = Engine::UiButton::Attach(GetNode(), Field("vipButton"));
    vip.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnVipButtonPressed();
    }));
    Field("vipButton").setProperty("text", Q(Util::Localized("store_vip_button")));
    SetText(OptionalField("titleText"), Util::Localized("store_title"));
    SetText(OptionalField("vipInfo"), Util::Localized("store_vip_info"));

    std::vector<Engine::TabSection> sections;
    for (const auto& [section, name] : Tabs) {
        const std::string key = name;
        QQuickItem& tabItem = Field((key + "Tab").c_str());
        auto& tab = Engine::UiTabButton::Attach(GetNode(), tabItem);
        tab.InactiveSprite = tabItem.property("sprite").toString().toStdString();
        tab.ActiveSprite = "Art/Buttons/Green.svg";
        tab.SetAsLastSiblingWhenActive = false;
        tabItem.setProperty("text", Q(Util::Localized("store_tab_" + key)));
        QQuickItem& container = Field((key + "Section").c_str());
        // TabIndex is the enum value and not the position in the list. OnTabSelected casts it back
        // to EStoreSection, and SetPartnerStatus searches by it.
        sections.push_back(
            {.TabIndex = static_cast<int>(section), .TabName = key, .Container = &container, .TabButton = &tab});
        if (IsPartnerSection(section)) {
            PartnerSection partner{.Item = &container};
            if (QQuickItem* input = ItemProperty(&container, "inputField"))
                Platform::AddTouchTarget(GetNode(), *input).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
            if (QQuickItem* send = ItemProperty(&container, "sendButton")) {
                auto& button = Engine::UiButton::Attach(GetNode(), *send);
                send->setProperty("text", Q(Util::Localized("store_partner_send")));
                button.AddOnClickListener(Weak(this, [this, section] { OnSendButtonPressed(section); }));
                partner.Send = &button;
            }
            _partnerSections[section] = std::move(partner);
            continue;
        }
        ProductSection products;
        // A count property that the root lacks reads as 0 and gives a tab without buttons. A
        // chipButtonCount of 3 binds chipButton0, chipButton1 and chipButton2.
        const int count =
            Root()->property(section == EStoreSection::Chips ? "chipButtonCount" : "ticketButtonCount").toInt();
        for (int i = 0; i < count; ++i) {
            const std::string field =
                (section == EStoreSection::Chips ? "chipButton" : "ticketButton") + std::to_string(i);
            // Each button sits on the heap behind a unique_ptr, so the pointer kept in
            // LastSelectedStoreButton is not upset when the vector grows or the section is moved
            // into the map.
            auto button = std::make_unique<StoreButton>(GetNode(), Field(field.c_str()));
            button->OnStoreButtonClicked.AddForEventLifetime(this, &StoreView::OnProductPressed);
            button->Clear();
            products.Buttons.push_back(std::move(button));
        }
        _productSections[section] = std::move(products);
    }
    auto& tabView = GetNode().Add<Engine::TabView>(std::move(sections), static_cast<int>(EStoreSection::Chips));
    tabView.OnSectionOpened.AddForEventLifetime(this, [this](int index, const std::string&) { OnTabSelected(index); });
    _tabView = &tabView;

    _cancelledPopup =
        std::make_unique<StorePurchaseCancelledPopupView>(GetNode(), Field("storePurchaseCancelledPopupView"));
}

void StoreView::SetListener(Handle<IStoreListener> listener)
{
    _listener = listener;
    if (_cancelledPopup)
        _cancelledPopup->SetListener(listener);
}

const std::vector<std::unique_ptr<StoreButton>>& StoreView::Buttons(EStoreSection section) const
{
    const auto found = _productSections.find(section);
    return found == _productSections.end() ? NoButtons : found->second.Buttons;
}

bool StoreView::IsCancelledPopupShown() const
{
    return _cancelledPopup && _cancelledPopup->IsActive();
}

void StoreView::SetProducts(const std::vector<StoreContentModel>& contentModels,
                            const std::optional<VipProgress>& progressData, bool isChipTapjoyActive,
                            bool isTicketTapjoyActive)
{
    _contentModels.clear();
    // Walking backwards while emplace keeps the first entry makes the last content for a section
    // win. With [Chips A, Chips B], B is stored, then A is refused and logged.
    for (auto content = contentModels.rbegin(); content != contentModels.rend(); ++content)
        if (!_contentModels.emplace(content->Section, *content).second)
            Logger::Error("[StoreView]::SetProducts: a second content for {0}", EnumName(content->Section));
    _vipProgressData = progressData;
    _isChipTapjoyActive = isChipTapjoyActive;
    _isTicketTapjoyActive = isTicketTapjoyActive;
}

void StoreView::SetSection(EStoreSection selected)
{
    // Set before the tab is selected, so if the tab view reports the opening, OnTabSelected sees
    // the same section as both previous and new.
    _current = selected;
    if (const auto tabs = _tabView.Lock())
        tabs->SelectTabWithIndex(static_cast<int>(selected), false);
}

void StoreView::SetPartnerStatus(EStoreSection section, bool isActive)
{
    const auto tabs = _tabView.Lock();
    if (!tabs)
        return;
    // SetTabActive takes the position in Sections, while the section is known by its TabIndex,
    // hence the search. A section without a tab changes nothing.
    for (std::size_t position = 0; position < tabs->Sections.size(); ++position)
        if (tabs->Sections[position].TabIndex == static_cast<int>(section))
            tabs->SetTabActive(position, isActive);
}

void StoreView::OnTabSelected(int index)
{
    const EStoreSection previous = _current;
    _current = static_cast<EStoreSection>(index);
    // The listener hears of the change first. Products it hands to SetProducts within this call
    // are the ones the section below is drawn from.
    if (const auto listener = _listener.Lock())
        listener->OnStoreTabChanged(_current);
    CloseSection(previous);
    // The Open methods look their section up with [], which would insert an empty entry for an
    // unknown one. This test keeps them to sections built in Awake; others, such as None, just get
    // the default colour.
    if (!_productSections.contains(_current) && !_partnerSections.contains(_current)) {
        SetBackground("defaultBackground");
        return;
    }
    if (IsPartnerSection(_current)) {
        SetBackground("partnerBackground");
        OpenPartnerSection(_current);
    } else {
        SetBackground(_current == EStoreSection::Chips ? "chipsBackground" : "ticketsBackground");
        OpenProductSection(_current);
    }
}

void StoreView::SetBackground(const char* colourProperty)
{
    if (QQuickItem* background = OptionalField("background"))
        background->setProperty("color", Root()->property(colourProperty));
}

// Drops a code that was typed but not sent. Product sections and None are not in the partner map,
// so closing them does nothing.
void StoreView::CloseSection(EStoreSection section)
{
    if (const auto partner = _partnerSections.find(section); partner != _partnerSections.end())
        if (QQuickItem* input = ItemProperty(partner->second.Item, "inputField"))
            input->setProperty("text", QString());
}

void StoreView::OpenProductSection(EStoreSection section)
{
    ProductSection& tab = _productSections[section];
    const auto content = _contentModels.find(section);
    const std::vector<ProductItem> products =
        content == _contentModels.end() ? std::vector<ProductItem>{} : content->second.Products;
    // One product with an old amount marks the whole tab as a campaign, which decides below
    // between the VIP text and the progress bar.
    const bool campaign =
        std::ranges::any_of(products, [](const ProductItem& product) { return product.OldAmountAsLong() != 0; });
    std::vector<bool> offerWall;
    for (const auto& button : tab.Buttons)
        offerWall.push_back(button->IsTapJoy());
    // The loop below reads one entry per button, so the result must be at least as long as
    // offerWall. Buttons left without a product are cleared, since they may still hold one from an
    // earlier opening.
    const std::vector<std::optional<ProductItem>> assigned = AssignStoreButtons(products, offerWall);
    const bool wallActive = section == EStoreSection::Chips ? _isChipTapjoyActive : _isTicketTapjoyActive;
    for (std::size_t i = 0; i < tab.Buttons.size(); ++i) {
        if (assigned[i])
            tab.Buttons[i]->SetProduct(section, *assigned[i], wallActive);
        else
            tab.Buttons[i]->Clear();
    }
    // A campaign goes before the progress bar: the VIP text shows even when progress data is
    // stored and products earn points.
    if (campaign) {
        SetVisible(OptionalField("vipInfo"), true);
        SetVisible(OptionalField("vipProgressView"), false);
        return;
    }
    const bool earnsVip =
        std::ranges::any_of(products, [](const ProductItem& product) { return product.VipPoint > 0; });
    if (_vipProgressData && earnsVip) {
        SetVisible(OptionalField("vipInfo"), false);
        SetVisible(OptionalField("vipProgressView"), true);
        ShowVipProgress(*_vipProgressData);
    }
}

void StoreView::ShowVipProgress(const VipProgress& progress)
{
    QQuickItem* bar = OptionalField("vipProgressView");
    if (!bar)
        return;
    // The cast keeps the fraction should both values be integers. 30 of 120 fills 0.25, 150 of 120
    // is clamped to 1, and a required value of 0 gives an empty bar instead of a division by zero.
    // The label keeps the unclamped numbers.
    const double fill = progress.RequiredValue > 0
                            ? std::clamp(static_cast<double>(progress.CurrentValue) / progress.RequiredValue, 0.0, 1.0)
                            : 0.0;
    bar->setProperty("fill", fill);
    SetText(ItemProperty(bar, "label"),
            Util::NumberToString(progress.CurrentValue) + "/" + Util::NumberToString(progress.RequiredValue));
}

void StoreView::OpenPartnerSection(EStoreSection section)
{
    const PartnerSection& partner = _partnerSections[section];
    const auto content = _contentModels.find(section);
    if (content == _contentModels.end() || !content->second.PartnerData)
        return;
    const PartnerData& data = *content->second.PartnerData;
    const std::string amount = Util::ChipFormat(data.Amount);
    const std::string currency =
        Util::Localized(data.Currency == PurchaseCurrency::Chip ? "chips_uppercase" : "tickets_uppercase");
    SetText(ItemProperty(partner.Item, "titleText"),
            Util::LocalizedFormat(section == EStoreSection::Velmora ? "store_partner_velmora_title"
                                                                    : "store_partner_fizzo_title",
                                  amount, currency));
    SetText(ItemProperty(partner.Item, "descriptionText"), Util::Localized("store_partner_description"));
}

void StoreView::OnSendButtonPressed(EStoreSection section)
{
    const PartnerSection& partner = _partnerSections[section];
    QQuickItem* input = ItemProperty(partner.Item, "inputField");
    if (!input)
        return;
    // Trimming comes first, so " AB12 " is sent as "AB12", and a field of blanks counts as empty:
    // it is wiped and nothing is submitted.
    const std::string code = input->property("text").toString().trimmed().toStdString();
    if (code.empty()) {
        input->setProperty("text", QString());
        return;
    }
    // Send is switched off while the listener runs, so the same code is not submitted again in
    // that time. The locked handle is kept so that the same button is switched back on afterwards.
    const auto send = partner.Send.Lock();
    if (send)
        send->SetInteractable(false);
    if (const auto listener = _listener.Lock())
        listener->OnPartnerCodeSubmitted(section, code);
    input->setProperty("text", QString());
    if (send)
        send->SetInteractable(true);
}

void StoreView::OnProductPressed(EStoreSection section, const ProductItem& product, StoreButton& button)
{
    // Noted before the listener is called, so ShowPurchaseCancelledPopup already has the button if
    // the purchase is cancelled within that call.
    if (const auto tab = _productSections.find(section); tab != _productSections.end())
        tab->second.LastSelectedStoreButton = &button;
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    if (product.IsTapjoyOffer)
        listener->OnTapJoyButtonClicked(OfferWallPlacementOf(section));
    else
        listener->OnBuyItemButtonClicked(product);
}

void StoreView::ShowPurchaseCancelledPopup(bool isTablet)
{
    // The popup is made at the end of Awake, after the product sections are filled, so past this
    // test the [] below finds an existing entry.
    if ((_current != EStoreSection::Chips && _current != EStoreSection::Tickets) || !_cancelledPopup ||
        _cancelledPopup->IsActive())
        return;
    StoreButton* button = _productSections[_current].LastSelectedStoreButton;
    // Null until a product button of this tab has been pressed; until then there is nothing to
    // open the popup on.
    if (button)
        _cancelledPopup->Open(*button, _current, isTablet);
}

Task<> StoreView::Hide()
{
    CloseSection(_current);
    if (_cancelledPopup)
        _cancelledPopup->Close();
    const Task<> hidden = MonoView::Hide();
    // Reset as soon as MonoView::Hide returns its task, without waiting for it, so
    // CurrentSection() may read None while the hiding still runs. CloseSection above needs the old
    // value and has to come first.
    _current = EStoreSection::None;
    return hidden;
}

} // namespace Quadrel::Core
