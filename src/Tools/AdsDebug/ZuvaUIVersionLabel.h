#pragma once

#include "Platform/Scene/Component.h"

#include <string>

namespace Corvane::Ads::DebugMenu {

/// The line with the ads SDK's version and the engine's.
class ZuvaUIVersionLabel final : public Platform::Component
{
public:
    explicit ZuvaUIVersionLabel(QQuickItem* label) : _label(label) {}
    static std::string VersionText();

protected:
    void Start() override;

private:
    QPointer<QQuickItem> _label;
};

} // namespace Corvane::Ads::DebugMenu
