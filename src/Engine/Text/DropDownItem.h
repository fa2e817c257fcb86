#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <string>

namespace Quadrel::Engine {

/// One row of an open drop-down, on the node that catches the pointer over its item. The item is a copy of the
/// drop-down's prototype with `text` and `selected` properties; its row colour follows `sprite`.
class DropDownItem final : public Platform::Component
{
public:
    explicit DropDownItem(QQuickItem& item) : _item(&item) {}

    void SetIndex(int index);
    int Index() const { return _index; }
    void SetText(const std::string& text);
    void SetSelected(bool selected);
    /// On top of the other rows, or under them.
    void HighLight(bool on);
    void Clear() { OnSelected.Clear(); }
    void OnButtonPressed() { OnSelected.Raise(_index); }
    QQuickItem* Item() const { return _item; }

    // The rows alternate two greys; green is the colour of a choice made, which the chosen row's ring and tick show.
    Sprite EvenImage = "Art/Buttons/Gray.svg";
    Sprite OddImage = "Art/Buttons/GrayDark.svg";
    Runtime::Event<int> OnSelected;

private:
    QPointer<QQuickItem> _item;
    int _index = 0;
};

} // namespace Quadrel::Engine
