#pragma once

namespace quiravo {

// clang-format off
enum class [[nodiscard]] Outcome { kDone, kFailed };
// clang-format on

constexpr Outcome DoneIf(bool succeeded) {
  return succeeded ? Outcome::kDone : Outcome::kFailed;
}

// Marks a step whose failure is passed over in silence.
constexpr void SkipFailure(Outcome) {}

}  // namespace quiravo
