#pragma once
// The main of a benchmark program whose game code logs as it runs: the log's echo is off, then
// Google Benchmark runs the benchmarks the command line names. Written once, in the program's
// file, in place of BENCHMARK_MAIN().

#include <benchmark/benchmark.h>

#include "engine/Log.h"

#define HAMSTER_QUIET_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { \
    engine::Log::SetEcho(false); \
    benchmark::Initialize(&argc, argv); \
    benchmark::RunSpecifiedBenchmarks(); \
    return 0; \
  }
