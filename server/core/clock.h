// Where the service gets the time, so that a test can drive it by hand.
#pragma once

#include <chrono>

namespace qelvar::server {

using Millis = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;

  // Since the Unix epoch.
  virtual Millis wall() const = 0;

  // Since any fixed moment. Never set, and never going back.
  virtual Millis steady() const = 0;
};

class SystemClock final : public Clock {
 public:
  Millis wall() const override { return read<std::chrono::system_clock>(); }
  Millis steady() const override { return read<std::chrono::steady_clock>(); }

 private:
  template <typename Source>
  static Millis read() {
    return std::chrono::duration_cast<Millis>(Source::now().time_since_epoch());
  }
};

}  // namespace qelvar::server
