#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/PointerEvent.h"

#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Quadrel::Engine {

/// Opens the web or mail link under a click on a label. Links come from text that servers send, so any other kind of
/// address is ignored.
class RichTextLinkOpener final : public Platform::Component, public Platform::IPointerClickHandler
{
public:
    explicit RichTextLinkOpener(QQuickItem& label) : _label(&label) {}

    void OnPointerClick(const Platform::PointerEvent& event) override;
    /// Whether a link of this address may be handed to the system.
    static bool IsOpenable(std::string_view link);

private:
    QPointer<QQuickItem> _label;
};

} // namespace Quadrel::Engine
