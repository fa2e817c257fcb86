/*
 * Keeps the process-wide Apple adapter in a function-local static, which `CreateInstance` fills
 * and `Instance` reads.
 */
#include "Packages/CorvanePayments/Stores/AppleStoreAdapter.h"

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Packages/CorvaneCore/Util/Option.h"

namespace Corvane::Payments::IAP {

namespace {

std::shared_ptr<AppleStoreAdapter>& AdapterInstance()
{
    static std::shared_ptr<AppleStoreAdapter> instance;
    return instance;
}

} // namespace

std::shared_ptr<AppleStoreAdapter> AppleStoreAdapter::CreateInstance(std::shared_ptr<Core::ThreadDispatcherBase>)
{
    // A second call replaces the adapter; holders of the former one keep it alive. Before the
    // first call `Instance` returns null.
    AdapterInstance() = New<AppleStoreAdapter>();
    return AdapterInstance();
}

std::shared_ptr<AppleStoreAdapter> AppleStoreAdapter::Instance()
{
    return AdapterInstance();
}

} // namespace Corvane::Payments::IAP
