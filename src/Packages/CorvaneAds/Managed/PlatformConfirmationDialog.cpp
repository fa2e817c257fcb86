/*
 * Shows two-button dialogs through the native companion and routes the button presses back to the
 * right callback. `Create` makes the native dialog, keeps its handle and registers the object
 * under that handle; `Show` and `Dismiss` pass the handle on. A press arrives as a JSON message
 * with a hash code, which `RaiseEventForNativeMessage` turns back into a handle to find the
 * dialog. The registry holds weak references, so a dialog whose owner has let go is no longer
 * found.
 */
#include "Packages/CorvaneAds/Managed/PlatformConfirmationDialog.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads::Managed {

namespace {

using Receiver = UniZuvaNativeMessageReceiver;

struct ExistingConfirmationDialogs
{
    WeakReferenceMap<PlatformConfirmationDialog> Dialogs;
};

// One registry per run, so a handle from an earlier run cannot find a dialog of this one.
WeakReferenceMap<PlatformConfirmationDialog>& Registry()
{
    return Runtime::RunScoped<ExistingConfirmationDialogs>().Dialogs;
}

} // namespace

PlatformConfirmationDialog::PlatformConfirmationDialog(std::function<void()> positiveCallback,
                                                       std::function<void()> negativeCallback) :
    _positiveCallback(std::move(positiveCallback)), _negativeCallback(std::move(negativeCallback))
{}

std::shared_ptr<PlatformConfirmationDialog> PlatformConfirmationDialog::Create(const std::string& message,
                                                                               const std::string& positiveMessage,
                                                                               std::function<void()> positiveCallback,
                                                                               const std::string& negativeMessage,
                                                                               std::function<void()> negativeCallback)
{
    // Set before the native dialog exists, so a button message always has somewhere to go. Setting
    // the same route again for each dialog changes nothing.
    Receiver::SetRoute(Receiver::Route::ConfirmationDialog, &PlatformConfirmationDialog::RaiseEventForNativeMessage);
    // Uses `new` because the private constructor is out of reach for `std::make_shared`.
    std::shared_ptr<PlatformConfirmationDialog> dialog(
        new PlatformConfirmationDialog(std::move(positiveCallback), std::move(negativeCallback)));
    dialog->_handle = UniZuvaNativeInterface::CreateConfirmationDialog(message, positiveMessage, negativeMessage);
    // Needs the handle from the line above, which is the key that button messages are matched
    // against. The caller must keep the returned pointer, since the registry does not.
    Registry().Set(dialog->_handle, dialog);
    return dialog;
}

void PlatformConfirmationDialog::Show()
{
    UniZuvaNativeInterface::ShowConfirmationDialog(_handle);
}

void PlatformConfirmationDialog::Dismiss()
{
    UniZuvaNativeInterface::DismissConfirmationDialog(_handle);
}

// Every failure here ends in a warning and a return, so a malformed message does not throw back
// into the native caller.
void PlatformConfirmationDialog::RaiseEventForNativeMessage(const std::string& message, std::int32_t kind)
{
    Core::VariantMap json;
    try {
        json = JsonFields::ParseObject(message);
    } catch (const std::exception&) {
        Runtime::Console::Warning(
            "PlatformConfirmationDialog RaiseEventForNativeMessage() Unable to deserialize json message.");
        return;
    }
    const std::optional<std::string> hashCode = JsonFields::Text(json, Receiver::HASH_CODE_KEY);
    if (!hashCode) {
        Runtime::Console::Warning("PlatformConfirmationDialog RaiseEventForNativeMessage() No hascode found.");
        return;
    }
    std::shared_ptr<PlatformConfirmationDialog> dialog;
    try {
        // The shared pointer keeps the dialog alive until this method returns, even if the
        // callback releases its last owner.
        dialog = Registry().Get(NativeHandle::CreateWithNativeMessage(hashCode));
    } catch (const std::exception&) {
        // No object has such a hash code.
    }
    // Covers both a hash code that gives no handle and a dialog that is already gone.
    if (!dialog) {
        Runtime::Console::Warning(std::string(Receiver::HandleNotFoundWarning(Receiver::Route::ConfirmationDialog)));
        return;
    }
    // Kind 0 picks the positive callback and kind 1 the negative one; any other kind picks none
    // and is ignored. The callback is copied, so it does not depend on the dialog while it runs.
    const std::function<void()> callback =
        static_cast<NativeMessageType>(kind) == NativeMessageType::PositiveButton   ? dialog->_positiveCallback
        : static_cast<NativeMessageType>(kind) == NativeMessageType::NegativeButton ? dialog->_negativeCallback
                                                                                    : nullptr;
    // A dialog may be created without a callback for a button, and calling an empty function would
    // throw.
    if (callback)
        callback();
}

} // namespace Corvane::Ads::Managed
