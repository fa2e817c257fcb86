#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Quadrel::Engine {

/// Reports the link under a click on a label, for the view to act on.
class RichTextLinker final : public Platform::Component, public Platform::IPointerClickHandler
{
public:
    explicit RichTextLinker(QQuickItem& label) : _linkLabel(&label) {}

    void OnPointerClick(const Platform::PointerEvent& event) override;

    Runtime::Event<const std::string&> OnClickedEvent;

private:
    QPointer<QQuickItem> _linkLabel;
};

} // namespace Quadrel::Engine
