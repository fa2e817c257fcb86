/*
 * Keeps the one process-wide factory behind a mutex, creating the default when it is asked for and
 * none is set.
 */
#include "Packages/CorvaneCore/Logging/LoggerFactory.h"

#include "Packages/CorvaneCore/Logging/LoggerFactoryBase.h"
#include "Packages/CorvaneCore/Logging/LoggerFactoryVLogger.h"

#include <mutex>

namespace Corvane::Core::VLogger {

namespace {

struct FactorySlot
{
    std::mutex Mutex;
    std::shared_ptr<LoggerFactoryBase> Factory;
};

FactorySlot& Slot()
{
    static FactorySlot slot;
    return slot;
}

} // namespace

std::shared_ptr<LoggerFactoryBase> LoggerFactory::Instance()
{
    const std::scoped_lock lock(Slot().Mutex);
    if (!Slot().Factory)
        Slot().Factory = New<LoggerFactoryVLogger>();
    return Slot().Factory;
}

void LoggerFactory::Instance(std::shared_ptr<LoggerFactoryBase> factory)
{
    const std::scoped_lock lock(Slot().Mutex);
    // The previous factory is released, not disposed. Null makes the next read create the default.
    Slot().Factory = std::move(factory);
}

void LoggerFactory::Dispose()
{
    std::shared_ptr<LoggerFactoryBase> factory;
    {
        const std::scoped_lock lock(Slot().Mutex);
        // Takes the factory out under the lock but disposes it after release: the mutex is not
        // recursive, so a `Dispose` that called `Instance` would otherwise deadlock.
        factory.swap(Slot().Factory);
    }
    if (factory)
        factory->Dispose();
}

} // namespace Corvane::Core::VLogger
