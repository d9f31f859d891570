#pragma once

#include "platform/store/connection.h"

namespace qorin {

/// Tells the other workstations that this one has the data open. It is a shared lock of the
/// operating system on a file that holds nothing, so it dies with the program.
class Presence {
 public:
  /// Refused while another workstation has the data to itself.
  explicit Presence(const QString& lockFile);

  /// Has the data to itself for as long as it lives. Refused while another workstation is present.
  class Alone {
   public:
    explicit Alone(Presence& presence);
    ~Alone();
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;

   private:
    Presence& presence_;
    bool outermost_;
  };

 private:
  void share();

  Connection connection_;
  bool alone_ = false;
};

}  // namespace qorin
