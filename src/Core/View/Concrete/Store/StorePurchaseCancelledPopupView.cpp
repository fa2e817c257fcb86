#include "Core/View/Concrete/Store/StorePurchaseCancelledPopupView.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Buttons/UiTabButton.h"
#include "Engine/UI/TabView.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

QQuickItem* ItemProperty(const QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

} // namespace

StorePurchaseCancelledPopupView::StorePurchaseCancelledPopupView(Platform::Node& view, QQuickItem& popup) :
    _popup(&popup)
{
    // Over everything the store put on its node before: a press anywhere on the dimmed store is swallowed.
    _blocker = &Platform::AddTouchTarget(view, popup);
    if (QQuickItem* close = Part("closeButton")) {
        auto& button = Engine::UiButton::Attach(view, *close);
        button.AddOnClickListener([this] { Close(); });
    }
    popup.setVisible(false);
}

StorePurchaseCancelledPopupView::~StorePurchaseCancelledPopupView() = default;

QQuickItem* StorePurchaseCancelledPopupView::Part(const char* name) const
{
    return ItemProperty(_popup, name);
}

bool StorePurchaseCancelledPopupView::IsActive() const
{
    return _popup && _popup->isVisible();
}

bool StorePurchaseCancelledPopupView::ShowsRightFigure() const
{
    const QQuickItem* right = Part("rightGirl");
    return right && right->isVisible();
}

void StorePurchaseCancelledPopupView::Open(StoreButton& button, EStoreSection section, bool isTablet)
{
    QQuickItem* item = button.Item();
    QQuickItem* holder = Part("buttonHolder");
    if (!_popup || !item || !holder || !item->parentItem())
        return;
    _currentStoreSection = section;
    _isTablet = isTablet;

    // Lift the button out of its row, at the same place and size on screen, with a stand-in keeping its place.
    const QPointF topLeft = item->mapToItem(holder, QPointF(0, 0));
    const QPointF topRight = item->mapToItem(holder, QPointF(item->width(), 0));
    const double scale = item->width() > 0 ? (topRight.x() - topLeft.x()) / item->width() : 1;
    ActiveButtonInfo info{.Button = &button,
                          .InitialParent = item->parentItem(),
                          .InitialScale = item->scale(),
                          .InitialPosition = item->position(),
                          .InitialOrigin = item->transformOrigin()};
    // Owned by the row as well as drawn in it, so that it goes with the row should the store close over the popup.
    auto* placeholder = new QQuickItem(item->parentItem());
    placeholder->setSize(item->size());
    placeholder->stackAfter(item);
    info.Placeholder = placeholder;
    item->setParentItem(holder);
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(scale);
    item->setPosition(topLeft);
    // The lifted button takes presses above the popup's blocker.
    if (Engine::UiButton* pressable = button.Button()) {
        info.InitialSiblingIndex = pressable->GetNode().SiblingIndex();
        pressable->GetNode().SetAsLastSibling();
    }
    _active = info;

    const double centre = topLeft.x() + item->width() * scale / 2;
    const bool rightHalf = centre >= _popup->width() / 2;
    SetVisible(Part("rightGirl"), !rightHalf);
    SetVisible(Part("leftGirl"), rightHalf);
    const std::string message = Util::Localized(section == EStoreSection::Tickets ? "store_purchase_cancelled_tickets"
                                                                                  : "store_purchase_cancelled_chips");
    SetText(Part("rightMessageText"), message);
    SetText(Part("leftMessageText"), message);
    if (QQuickItem* pointer = Part("tutorialHand"); pointer)
        if (QQuickItem* hand = button.GetTutorialHandObject())
            pointer->setPosition(hand->mapToItem(_popup, QPointF(0, 0)));
    _popup->setVisible(true);
    if (const auto blocker = _blocker.Lock())
        blocker->SetActive(true);
}

void StorePurchaseCancelledPopupView::Close()
{
    if (const auto listener = _storeListener.Lock())
        listener->OnCanceledPurchasePopupClosed();
    if (_active) {
        if (QQuickItem* item = _active->Button ? _active->Button->Item() : nullptr; item && _active->InitialParent) {
            // Back in its row at its own place, under the press of its own product only.
            item->setParentItem(_active->InitialParent);
            item->setScale(_active->InitialScale);
            item->setTransformOrigin(_active->InitialOrigin);
            item->setPosition(_active->InitialPosition);
            if (_active->Placeholder)
                item->stackBefore(_active->Placeholder);
            if (Engine::UiButton* pressable = _active->Button->Button())
                pressable->GetNode().SetSiblingIndex(_active->InitialSiblingIndex);
        }
        if (_active->Placeholder) {
            // Out of the row at once, so that the row lays out its buttons without it.
            _active->Placeholder->setParentItem(nullptr);
            _active->Placeholder->deleteLater();
        }
        _active.reset();
    }
    if (IsActive())
        _popup->setVisible(false);
}

} // namespace Quadrel::Core
