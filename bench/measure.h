#pragma once

#include <benchmark/benchmark.h>

#include "rows.h"
#include "support/office.h"

/// Each figure stands beside its floor from the same run, since only their ratio carries over to
/// another machine.
namespace qorin::bench {

double secondsOf(const std::function<void()>& work);
/// The best of several runs, for work that can be repeated.
double bestSecondsOf(int runs, const std::function<void()>& work);

/// The floor of a batch job: writing so many rows of the table with one prepared statement in one
/// transaction, into an empty folder.
double writingFloor(const Name& table, int count);

/// Reports one measurement. Register its benchmark with MEASURED.
void report(benchmark::State& state, double seconds, double floorSeconds);

}  // namespace qorin::bench

#define MEASURED(function) BENCHMARK(function)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
