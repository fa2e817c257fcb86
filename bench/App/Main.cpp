#include "SandboxChild.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Before any thread starts, so that the servers' process is a plain copy of this one.
    Bench::SandboxChild::Start();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
