// The dimension lines a sketch shows, as a small set of the codes 0, 1 and 2. The order window
// and reports pass all three; the fittings dialog passes none, which also reserves no room.
#pragma once

#include <initializer_list>
#include <vector>

namespace rxf {

enum class TSizeOption {
  Overall = 0,                 // the position's total width and height
  SidePoints = 1,              // through the end points of every side of each sash
  SidePointsSkipExtremes = 2,  // as SidePoints, less sides lying wholly on the sash's extremes
};

class TSizeOptions {
 public:
  TSizeOptions() = default;
  TSizeOptions(std::initializer_list<TSizeOption> options) {
    for (TSizeOption option : options)
      bits_ |= Bit(option);
  }
  static TSizeOptions All() {
    return {TSizeOption::Overall, TSizeOption::SidePoints, TSizeOption::SidePointsSkipExtremes};
  }

  bool Contains(TSizeOption option) const { return (bits_ & Bit(option)) != 0; }
  bool Empty() const { return bits_ == 0; }
  // The codes in ascending order.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (int code = 0; code < 3; ++code)
      if (Contains(static_cast<TSizeOption>(code)))
        codes.push_back(code);
    return codes;
  }

 private:
  static unsigned Bit(TSizeOption option) { return 1u << static_cast<unsigned>(option); }
  unsigned bits_ = 0;
};

}  // namespace rxf
