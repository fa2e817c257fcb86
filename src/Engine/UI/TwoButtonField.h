#pragma once

#include "Engine/Buttons/ButtonBase.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

#include <string>
#include <vector>

namespace Quadrel::Engine {

class UiButton;

/// One choice of a value picker: its text (a localisation key when the picker localises) and its picture.
struct TextSpritePair
{
    std::string Text;
    Sprite Sprite;
};

/// Picks one value of a short list with a left and a right arrow; an arrow is usable only where there is a value
/// beyond it. QML: `field` is a text item, `image` an item with a `source`.
class TwoButtonField final : public Platform::Component
{
public:
    TwoButtonField(QQuickItem* field, QQuickItem* image, UiButton& leftButton, UiButton& rightButton);

    void SetValues(std::vector<TextSpritePair> items);
    /// Shows the value at `position` without raising `OnSelected`.
    void SetIndex(int position);
    int Index() const { return _index; }
    void SetTextColor(const QColor& color);

    void OnLeftButtonClicked();
    void OnRightButtonClicked();

    bool ChangeBackground = true;
    bool Localize = true;
    Runtime::Event<int> OnSelected;

protected:
    void Awake() override;

private:
    void Redraw();
    static void SetUsable(UiButton* button, bool usable);

    QPointer<QQuickItem> _field;
    QPointer<QQuickItem> _image;
    Handle<UiButton> _leftButton;
    Handle<UiButton> _rightButton;
    std::vector<TextSpritePair> _items;
    int _index = 0;
};

} // namespace Quadrel::Engine
