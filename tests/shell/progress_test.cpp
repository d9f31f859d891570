#include <gtest/gtest.h>

#include "shell/rules/progress.h"

namespace qorin {
namespace {

// One bar over a whole job: each step by its weight, each phase by the weight foretold for it, and
// never back, whatever a job tells.
TEST(ProgressTally, RunsThroughTheWholeJobByWeightAndNeverBack) {
  ProgressTally tally;
  tally.setPhases({1, 3});
  tally.setWeights({1, 3});
  EXPECT_DOUBLE_EQ(tally.done(), 0);
  tally.grow();
  tally.part(0.5);
  EXPECT_DOUBLE_EQ(tally.done(), 0.25 * 0.125);
  tally.grow();  // the first step is done: a quarter of the first phase
  EXPECT_DOUBLE_EQ(tally.done(), 0.25 * 0.25);
  tally.part(1);
  EXPECT_DOUBLE_EQ(tally.done(), 0.25);
  // The second phase starts where the first ended, not from empty.
  tally.setWeights({1});
  EXPECT_DOUBLE_EQ(tally.done(), 0.25);
  tally.grow();
  tally.part(0.5);
  EXPECT_DOUBLE_EQ(tally.done(), 0.625);
  // A part told again from its start, and a phase that was not foretold, keep the bar where it is.
  tally.part(0.1);
  EXPECT_DOUBLE_EQ(tally.done(), 0.625);
  tally.setWeights({1, 1});
  tally.grow();
  EXPECT_DOUBLE_EQ(tally.done(), 0.625);
  tally.grow();
  EXPECT_DOUBLE_EQ(tally.done(), 0.625 + 0.375 / 2);
  // More steps than told stand at the end of the phase.
  tally.grow();
  tally.grow();
  EXPECT_DOUBLE_EQ(tally.done(), 1);
}

TEST(ProgressTally, StepsOfNoWeightAndAPhaseOfNoStepsMoveNothing) {
  ProgressTally tally;
  tally.setWeights({});
  tally.grow();
  tally.part(1);
  EXPECT_DOUBLE_EQ(tally.done(), 0);
  tally.setWeights({0, 2});
  tally.grow();
  tally.part(1);
  EXPECT_DOUBLE_EQ(tally.done(), 0);
  tally.grow();
  tally.part(0.5);
  EXPECT_DOUBLE_EQ(tally.done(), 0.5);
}

}  // namespace
}  // namespace qorin
