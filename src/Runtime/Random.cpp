/*
 * Draws random numbers from one generator for the whole process, seeded by the system's random
 * device until `Seed` restarts it. A mutex guards each use of it.
 */
#include "Runtime/Random.h"

#include <mutex>
#include <random>

namespace Runtime::Random {
namespace {

std::mutex mutex;

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Seed(std::uint64_t seed)
{
    const std::scoped_lock lock(mutex);
    Generator().seed(seed);
}

double Value()
{
    const std::scoped_lock lock(mutex);
    return std::uniform_real_distribution<double>()(Generator());
}

int Range(int lowest, int limit)
{
    const std::scoped_lock lock(mutex);
    // The distribution includes both its ends, hence `limit - 1`.
    return limit > lowest ? std::uniform_int_distribution<int>(lowest, limit - 1)(Generator()) : lowest;
}

float Range(float lowest, float limit)
{
    // `Value` takes the mutex itself; holding it here too would deadlock.
    return lowest + static_cast<float>(Value()) * (limit - lowest);
}

} // namespace Runtime::Random
