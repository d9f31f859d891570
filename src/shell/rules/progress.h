#pragma once

#include <QString>
#include <vector>

namespace qorin {

/// How a long job tells where it is. This one tells nobody; the window `frmbar` shows it.
class Progress {
 public:
  virtual ~Progress() = default;
  /// Shares the job among the phases to come, by their weights (their sizes, or how long each takes), so
  /// that one bar runs through the whole job. Without it, each phase takes what the bar has left.
  virtual void setPhases(const std::vector<double>& /*weights*/) {}
  /// Begins the next phase, of so many steps of equal weight.
  virtual void setMax(int steps) { setWeights(std::vector<double>(size_t(std::max(steps, 0)), 1.0)); }
  /// Begins the next phase, of steps of these weights: a table's rows, a file's bytes.
  virtual void setWeights(const std::vector<double>& /*weights*/) {}
  /// Begins the next step.
  virtual void grow(const QString& /*label*/) {}
  /// How far the step under way has come, from 0 to 1, so that one long step moves the bar too.
  virtual void part(double /*done*/) {}
};

/// How much of a whole job is done, from what it tells: it never goes back.
class ProgressTally {
 public:
  void setPhases(const std::vector<double>& weights);
  void setWeights(const std::vector<double>& weights);
  void grow();
  void part(double done);
  /// From 0 to 1.
  double done() const { return done_; }

 private:
  void advance();

  std::vector<double> phases_;
  double phasesTotal_ = 0;
  int phase_ = -1;
  double base_ = 0;  // where the phases told begin on the whole bar
  double room_ = 1;  // and how much of it they share
  double from_ = 0;  // where the phase under way begins on the whole bar
  double span_ = 1;  // and how much of it it has
  std::vector<double> steps_;
  double stepsTotal_ = 0;
  int step_ = -1;
  double before_ = 0;  // the weights of the steps before the one under way
  double part_ = 0;
  double done_ = 0;
};

}  // namespace qorin
