#include "Platform/Quick/StandInPurchaseSheet.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/ClickAction.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/ScreenCatcher.h"

#include <utility>

namespace Platform {

namespace {

/// Above every screen of the game, the curtain and the loading overlay included, as a store's sheet is.
constexpr Sorting SheetSorting{SortingLayer::Transition, 2000};

} // namespace

StandInPurchaseSheet::StandInPurchaseSheet(std::string title, std::string price,
                                           std::function<void(bool bought)> answered) :
    _title(std::move(title)), _price(std::move(price)), _answered(std::move(answered))
{}

Task<std::shared_ptr<StandInPurchaseSheet>> StandInPurchaseSheet::Show(std::string title, std::string price,
                                                                       std::function<void(bool bought)> answered)
{
    // The scene keeps its top nodes; the sheet's goes when it is answered.
    const std::shared_ptr<Node> layer = Node::Create("StandInPurchaseSheet");
    layer->Add<Canvas>(SheetSorting);
    layer->Add<ScreenCatcher>();
    const std::shared_ptr<Node> view = co_await LoadView("StandIn", "StandInPurchaseSheet", layer.get());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    StandInPurchaseSheet& sheet =
        view->Add<StandInPurchaseSheet>(std::move(title), std::move(price), std::move(answered));
    co_return Runtime::Self(&sheet);
}

void StandInPurchaseSheet::Awake()
{
    const auto* visual = GetNode().Get<Visual>();
    QQuickItem* root = visual ? visual->Item() : nullptr;
    if (!root)
        return;
    // Product names and prices are the store's, shown as they are written.
    root->setProperty("productTitle", QString::fromStdString(_title));
    root->setProperty("productPrice", QString::fromStdString(_price));
    // The sheet's own words follow the language that the game is set to, as a phone's store follows the phone's.
    const auto localization = Find<Localization>();
    const auto words = [&](std::string_view term, std::string_view english) {
        const auto text = localization ? localization->TryTranslate(term) : std::nullopt;
        return QString::fromStdString(Runtime::Format(text.value_or(std::string(english)), _price));
    };
    root->setProperty("storeText", words("stand_in_store_name", "Stand-in store · Quadrel"));
    root->setProperty("purchaseText", words("stand_in_store_one_time", "One-time purchase · {0}"));
    root->setProperty("cancelText", words("stand_in_store_cancel", "Cancel"));
    root->setProperty("buyText", words("stand_in_store_buy", "Buy {0}"));
    _buy = qvariant_cast<QQuickItem*>(root->property("buyButton"));
    _cancel = qvariant_cast<QQuickItem*>(root->property("cancelButton"));
    if (_buy)
        AddTouchTarget(GetNode(), *_buy).Add<ClickAction>(Runtime::Weak(this, [this] { Answer(true); }));
    if (_cancel)
        AddTouchTarget(GetNode(), *_cancel).Add<ClickAction>(Runtime::Weak(this, [this] { Answer(false); }));
    // The back key cancels, as on a phone's sheet, and the game beneath does not hear it.
    if (const auto application = Find<Application>())
        application->TakeBackKey(this, Runtime::Weak(this, [this] { Answer(false); }));
}

void StandInPurchaseSheet::OnDestroy()
{
    if (const auto application = Find<Application>())
        application->ReleaseBackKey(this);
}

void StandInPurchaseSheet::Answer(bool bought)
{
    if (!_answered)
        return;
    const auto answered = std::exchange(_answered, nullptr);
    if (const auto application = Find<Application>())
        application->ReleaseBackKey(this);
    if (Node* layer = GetNode().Parent())
        layer->Destroy();
    answered(bought);
}

} // namespace Platform
