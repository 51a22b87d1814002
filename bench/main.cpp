/*
 * Runs the benchmarks chosen on the command line while a TestApplication exists.
 */
#include "tests/support/TestApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const TestApplication application(argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
