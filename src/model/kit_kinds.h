// The seven kit identifiers of a choice, read and written by kind (TKitKind order: main kit,
// handle, hinges, lock, cylinder, closer, latches), for code that treats every kind alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/kit_choice.h"

namespace rxf {

inline constexpr int kKitKindCount = 7;

inline std::string& KitIdOf(TKitChoice& choice, int kind) {
  std::string* ids[kKitKindCount] = {&choice.ComplectID, &choice.HandleID,   &choice.HingeID,
                                     &choice.LockID,     &choice.CylinderID, &choice.DriveID,
                                     &choice.LatchID};
  return *ids[kind];
}

inline const std::string& KitIdOf(const TKitChoice& choice, int kind) {
  return KitIdOf(const_cast<TKitChoice&>(choice), kind);
}

// One value per kind, in kind order.
using TPerKind = std::array<std::int32_t, kKitKindCount>;

}  // namespace rxf
