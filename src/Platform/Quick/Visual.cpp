/*
 * Holds one Qt Quick item for a node and ends it together with the component. The item starts
 * hidden, and enabling does not show it but only marks the scene changed, while disabling hides it
 * at once. Qt may delete the item first, which leaves the QPointer null, so teardown and disabling
 * check it.
 */
#include "Platform/Quick/Visual.h"

#include "Platform/Scene/Scene.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Platform {

Visual::Visual(QQuickItem* item, std::shared_ptr<QQmlComponent> prototype) :
    _item(item), _prototype(std::move(prototype))
{
    if (!item)
        throw ArgumentException("A visual needs an item");
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setVisible(false);
}

Visual::~Visual()
{
    if (_item) {
        _item->setVisible(false);
        _item->setParentItem(nullptr);
        // Deletion waits for Qt's event loop, so an item whose own handler led here is not freed
        // under that handler.
        _item->deleteLater();
    }
}

std::shared_ptr<Component> Visual::Clone() const
{
    if (!_prototype)
        throw NotSupportedException("This visual was not made from a packaged view and cannot be copied");
    auto* item = qobject_cast<QQuickItem*>(_prototype->create(qmlContext(_item.data())));
    if (!item)
        throw InvalidOperationException("The copy of a view could not be made: " +
                                        _prototype->errorString().toStdString());
    auto copy = New<Visual>(item, _prototype);
    copy->PixelSize = PixelSize;
    copy->PassPointerToQt = PassPointerToQt;
    return copy;
}

void Visual::OnEnable()
{
    Scene::Current().MarkChanged();
}

void Visual::OnDisable()
{
    if (_item)
        _item->setVisible(false);
    Scene::Current().MarkChanged();
}

} // namespace Platform
