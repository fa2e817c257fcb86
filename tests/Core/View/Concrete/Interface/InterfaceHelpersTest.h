/*
 * Gives the interface helper tests a shared fixture: a horizontal Flickable, built from inline
 * QML, that shows 200 of 1000 units of content, with one card near its end. Tests scroll it
 * through the helpers and read the position back as a plain number, which can run from 0 to 1000 -
 * 200 = 800.
 */
#pragma once

#include "Core/View/Concrete/Interface/ScrollFocusing.h"
#include "Core/View/Concrete/Interface/SortingLayerExposer.h"
#include "Core/View/Concrete/Interface/TopHitLayer.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQmlComponent>

using namespace Quadrel::Core;
using namespace Platform;

/// Owns the routines it is asked to run.
class RoutineHost final : public Component
{};

class InterfaceHelpersTest : public QuickTest
{
protected:
    InterfaceHelpersTest()
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(R"(import QtQuick
Flickable {
    width: 200; height: 100
    contentWidth: 1000; contentHeight: 100
    flickableDirection: Flickable.HorizontalFlick
    Item { objectName: "card"; x: 850; y: 0; width: 100; height: 100 }
})",
                          {});
        // create() leaves ownership to the caller, so the unique_ptr takes it.
        _flickable.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(_flickable, nullptr) << component.errorString().toStdString();
        _card = _flickable->findChild<QQuickItem*>("card");
    }

    float ContentX() const { return _flickable->property("contentX").toFloat(); }

    std::unique_ptr<QQuickItem> _flickable;
    QQuickItem* _card = nullptr;
};
