#pragma once

#include "Packages/CorvaneAds/Managed/IConfirmationDialog.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

/// A two-button dialog of the companion. It is made at once but shown only by `Show`; the companion's button
/// messages find it by its handle for as long as its owner keeps it.
class PlatformConfirmationDialog final : public IConfirmationDialog,
                                         public std::enable_shared_from_this<PlatformConfirmationDialog>
{
public:
    enum class NativeMessageType : std::int32_t { PositiveButton = 0, NegativeButton = 1 };

    static std::shared_ptr<PlatformConfirmationDialog>
    Create(const std::string& message, const std::string& positiveMessage, std::function<void()> positiveCallback,
           const std::string& negativeMessage, std::function<void()> negativeCallback);

    void Show() override;
    void Dismiss() override;
    const NativeHandle& Handle() const { return _handle; }

    /// A button message of the companion.
    static void RaiseEventForNativeMessage(const std::string& message, std::int32_t kind);

private:
    PlatformConfirmationDialog(std::function<void()> positiveCallback, std::function<void()> negativeCallback);

    NativeHandle _handle;
    std::function<void()> _positiveCallback;
    std::function<void()> _negativeCallback;
};

} // namespace Corvane::Ads::Managed
