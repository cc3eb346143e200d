#pragma once

#include <unistd.h>

namespace quiravo {

// Owns a file descriptor. A negative one, as a failed open gives, counts as false.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }

  void Close() {
    if (number_ >= 0) {
      close(number_);
      number_ = -1;
    }
  }

 private:
  int number_;
};

}  // namespace quiravo
