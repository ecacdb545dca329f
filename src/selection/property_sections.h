// The properties the fittings dialog lets the user choose for a sash: one section per kind of kit,
// each holding a row per property group of the chosen kit's rule (FrnProp rows of the kit's
// PropKey joined with SysProp), with the group's value names and the chosen one. The dialog's
// tree only shows these rows; building, restoring from a property list and collecting into one
// happen here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/data_module.h"
#include "model/kit_kinds.h"

namespace rxf {

// One row of the property query: a value a kit's rule offers.
struct TPropertyQueryRow {
  std::int32_t ID = 0;  // SysProp.ID
  std::string GroupName;
  std::string ValueName;
  bool Default = false;
  std::int32_t PropKey = 0;
};

// The FrnProp rows whose PropKey is one of keys, in walk order, each with its SysProp rows.
std::vector<TPropertyQueryRow> QueryKitProperties(const TDM& dm, const TPerKind& keys);

// FrnComp.PropKey of each kind's kit; 0 for a kind without a kit or a kit missing from FrnComp.
TPerKind KitPropKeys(const TDM& dm, const TKitChoice& choice);

struct TPropertyValue {
  std::int32_t ID = 0;
  std::string Name;
};

// A property group: its values are alternatives; SysProp identifiers of one group share their
// tens (Group = ID div 10 x 10).
struct TPropertyRow {
  int Kind = 0;
  std::int32_t Group = 0;
  std::string Caption;
  std::vector<TPropertyValue> Values;
  std::string Value;  // the chosen value's name; empty when none
};

class TPropertySections {
 public:
  // Every section from the kits' keys (kind order).
  void Build(const TDM& dm, const TPerKind& keys);
  // Only the section of kind, from its kit's key; the other sections stay as they are.
  void RebuildKind(const TDM& dm, int kind, std::int32_t key);
  // Empties the section of kind (its kit was cleared).
  void ClearKind(int kind);
  // Selects the values of "kind=ID" lines; lines without a matching row or value are skipped.
  void Restore(std::span<const std::string> properties);
  // A "kind=ID" line per row with a value, the ID being the smallest SysProp identifier from the
  // row's group up to 1000 above it whose ValueName is the row's value.
  std::vector<std::string> Collect(const TDM& dm) const;

  // Rows in kind order, each section's rows in query order.
  const std::vector<TPropertyRow>& Rows() const { return rows_; }
  // Chooses one of the row's value names; false when the row has no such value.
  bool Choose(std::size_t row, const std::string& valueName);

 private:
  // Adds the query's rows, their kind given by kindOf.
  template <typename KindOf>
  void AddRows(const std::vector<TPropertyQueryRow>& query, KindOf kindOf);

  std::vector<TPropertyRow> rows_;
};

}  // namespace rxf
