// How the synthetic benchmark catalogue is laid out: the size of its blocks, the numbers and codes
// of their entities, and the shared codes (systems, colours, parameters, properties) that the
// generator writes and the benchmark positions choose from.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rxf::bench {

// The entities of one block. Benchmarks use the full block; tests a small one of the same make.
// items is a multiple of 10 (one cycle of item kinds); kits a multiple of 10 (one decade of kit
// kinds).
struct BlockSize {
  int kits;
  int items;
  int keepers;  // counter-plate items
  int composites;
  int accessories;
  int rules;  // property rules
};
inline constexpr BlockSize kFullBlock{5000, 10000, 100, 500, 500, 200};
inline constexpr BlockSize kSmallBlock{100, 200, 10, 20, 20, 20};

inline constexpr int kCodesPerFamily =
    4;  // two neighbouring items share the four codes of a family
inline constexpr int kSystems = 20;
inline constexpr int kProfileSystems = 10;
inline constexpr int kKeeperMullions = 4;

inline std::string Numbered(char prefix, std::int64_t number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return prefix + std::string(width - std::min(width, digits.size()), '0') + digits;
}

// Global numbers and codes of the entities of one block.
struct Block {
  int index;
  BlockSize size;

  std::int64_t Kit(int k) const { return std::int64_t{index} * size.kits + k; }
  std::int64_t Item(int i) const { return std::int64_t{index} * size.items + i; }
  std::int64_t Family(int f) const { return std::int64_t{index} * Families() + f; }
  std::int64_t Keeper(int k) const { return std::int64_t{index} * size.keepers + k; }
  std::int64_t Composite(int c) const { return std::int64_t{index} * size.composites + c; }
  std::int64_t Accessory(int a) const { return std::int64_t{index} * size.accessories + a; }
  int Rule(int r) const { return 100000 + index * size.rules + r; }
  int Families() const { return size.items / 2; }

  std::string KitId(int k) const { return Numbered('K', Kit(k), 7); }
  std::string ItemId(int i) const { return Numbered('E', Item(i), 7); }
  std::string CompositeId(int c) const { return Numbered('V', Composite(c), 6); }
  std::string KeeperId(int k) const { return Numbered('P', Keeper(k), 6); }
  std::string CodeId(int family, int variant) const {
    return Numbered('A', Family(family) * kCodesPerFamily + variant, 8);
  }
  std::string KeeperCode(int k, int profile, int mullion) const {
    return Numbered('B', (Keeper(k) * kProfileSystems + profile) * kKeeperMullions + mullion, 8);
  }
  std::string AccessoryCode(int a) const { return Numbered('Z', Accessory(a), 7); }
};

// The fittings system of system number s (0 .. kSystems - 1): 1204, 1206, ... 1610.
inline int SystemNumber(int s) {
  return (12 + s / 4) * 100 + 4 + 2 * (s % 4);
}
inline std::string ProfileSystem(int p) {
  return Numbered('S', p + 1, 2);
}
// The system a kit belongs to.
inline int KitSystem(const Block& block, int kit) {
  return SystemNumber(static_cast<int>(block.Kit(kit) % kSystems));
}

// Kits come in decades: six main kits, then a handle, a hinge, an additional and another kit.
// Additional kits hold rules about the adjacent sash: they belong on the sash of a two-sash
// position that is calculated second.
enum class KitKind { Main, Handle, Hinge, Additional, Other };

inline KitKind KindOfKit(int kit) {
  const int r = kit % 10;
  if (r < 6)
    return KitKind::Main;
  static constexpr std::array<KitKind, 4> kOthers = {KitKind::Handle, KitKind::Hinge,
                                                     KitKind::Additional, KitKind::Other};
  return kOthers[static_cast<std::size_t>(r - 6)];
}
inline constexpr int kHandleKitOfDecade = 6;
inline constexpr int kHingeKitOfDecade = 7;
inline constexpr int kAdditionalKitOfDecade = 8;

// Main kits alternate between hinges on the left (direction 1) and on the right (2).
inline int KitDirect(int kit) {
  return KindOfKit(kit) == KitKind::Main ? 1 + kit % 2 : 0;
}
inline int HandleSide(int direct) {
  return direct == 2 ? 1 : 3;
}

// Colours that articles come in; the colourless article of an item stands in for any other.
inline constexpr std::array<std::string_view, 4> kFittingsColours = {"9016", "8017", "SR", "TI"};

// Parameter lists: rebates 101..104, backsets 201..205, mullions 301..303, openings 401..403
// (402 opens outwards, 403 is the T-shaped sash no kit allows).
inline constexpr int kFirstRebate = 101;
inline constexpr int kRebates = 4;
inline constexpr int kFirstBackset = 201;
inline constexpr int kBacksets = 5;
inline constexpr int kFirstMullion = 301;
inline constexpr int kMullions = 3;
inline constexpr int kInwardOpening = 401;
inline constexpr int kOutwardOpening = 402;

// Property values are decades 1230 .. 1290 with variants 1 .. 3. A rule lists variant 1 of its
// decade, odd rules variant 2 too; variant 3 is never listed.
inline constexpr int kFirstPropertyDecade = 1230;
inline constexpr int kPropertyDecades = 7;

}  // namespace rxf::bench
