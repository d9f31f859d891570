/*
 * Turns the phases and steps of a job into one share between 0 and 1. setPhases() divides what the
 * bar has left, setWeights() opens the next phase, grow() its next step, and part() moves within
 * that step. The latter three end in advance(), which can raise `done_` but not lower it.
 */
#include "shell/rules/progress.h"

#include <algorithm>
#include <numeric>

namespace qorin {
namespace {

std::vector<double> positive(std::vector<double> weights) {
  for (double& weight : weights) weight = std::max(weight, 0.0);
  return weights;
}

}  // namespace

void ProgressTally::setPhases(const std::vector<double>& weights) {
  phases_ = positive(weights);
  phasesTotal_ = std::accumulate(phases_.begin(), phases_.end(), 0.0);
  phase_ = -1;
  base_ = done_;
  room_ = 1 - done_;
}

void ProgressTally::setWeights(const std::vector<double>& weights) {
  ++phase_;
  if (phase_ < int(phases_.size()) && phasesTotal_ > 0) {
    const double before = std::accumulate(phases_.begin(), phases_.begin() + phase_, 0.0);
    // With phases weighing 1 and 3 on an empty bar, the second begins at 0.25 and spans 0.75.
    from_ = base_ + room_ * before / phasesTotal_;
    span_ = room_ * phases_[size_t(phase_)] / phasesTotal_;
  } else {
    // A phase that was not foretold has what is left.
    from_ = done_;
    span_ = 1 - done_;
  }
  steps_ = positive(weights);
  stepsTotal_ = std::accumulate(steps_.begin(), steps_.end(), 0.0);
  // No step is under way until the first grow(), so part() adds nothing before it.
  step_ = -1;
  before_ = 0;
  part_ = 0;
  advance();
}

void ProgressTally::grow() {
  if (step_ >= 0 && step_ < int(steps_.size())) before_ += steps_[size_t(step_)];
  ++step_;
  part_ = 0;
  advance();
}

void ProgressTally::part(double done) {
  part_ = std::clamp(done, 0.0, 1.0);
  advance();
}

void ProgressTally::advance() {
  // A phase without weight, such as one of empty files, leaves the bar where it is and avoids a
  // division by zero.
  if (stepsTotal_ <= 0) return;
  const double current = step_ >= 0 && step_ < int(steps_.size()) ? steps_[size_t(step_)] : 0;
  const double inPhase = std::min((before_ + part_ * current) / stepsTotal_, 1.0);
  done_ = std::clamp(std::max(done_, from_ + span_ * inPhase), 0.0, 1.0);
}

}  // namespace qorin
