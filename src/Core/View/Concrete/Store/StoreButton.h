#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Core/View/Interface/Store/IStoreView.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <optional>

namespace Quadrel::Engine {
class TabView;
class UiButton;
class UiTabButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// One product button of a store tab (StoreProductButton.qml): it shows its product in one of four looks and reports
/// a press with its product.
class StoreButton
{
public:
    StoreButton(Platform::Node& view, QQuickItem& item);

    void SetProduct(EStoreSection section, const ProductItem& product, bool isTapjoyActive);
    /// Hides a button left without a product.
    void Clear();
    bool IsTapJoy() const { return _isTapJoy; }
    const std::optional<ProductItem>& Product() const { return _product; }
    QQuickItem* Item() const { return _item; }
    Engine::UiButton* Button() const;
    QQuickItem* GetTutorialHandObject() const;

    Event<EStoreSection, const ProductItem&, StoreButton&> OnStoreButtonClicked;

private:
    void UpdateForCampaign(bool isVip, bool isSubpackage, const std::string& amountText);
    QQuickItem* Part(const char* name) const;

    QPointer<QQuickItem> _item;
    Handle<Engine::UiButton> _button;
    bool _isTapJoy = false;
    EStoreSection _section = EStoreSection::None;
    std::optional<ProductItem> _product;
};

} // namespace Quadrel::Core
