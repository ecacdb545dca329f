// Shared fixtures of the export tests: a catalogue whose articles exercise every column the
// exports read, and material lists built in code.
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/data_module.h"
#include "documents/mat_list.h"

namespace rxf::test {

// tests/data/exports/catalogue:
//   A-100 "Петля", "шт", articles PA-100, TB-100 (2), P3-100 (3), 12.34 roubles;
//   B-200 a 59-character name, "компл.", no manufacturer articles, 5 roubles;
//   C-300 "  Винт  " and " м " (blanks kept), article PC-300 only, 0.5 euros at 92.5.
const TDM& ExportCatalogue();

struct LineSpec {
  std::string_view id;
  float number;
  std::string_view price;
};

// Material lines in the order given, each costing Number x Price rounded once.
TMatList Lines(const std::vector<LineSpec>& specs);

}  // namespace rxf::test
