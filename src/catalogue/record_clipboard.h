// Copying rows of a reference table and pasting them back, as the editing grids offer it: a
// record snapshot (TCustomRec) holds some or all field values of one row, and the one record
// clipboard of a run (TRecClipBoard) holds the snapshots of the rows last copied. A record knows
// the table it came from and is applied only to that table; fields are matched by name, letter
// case ignored.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_dataset.h"

namespace rxf {

struct TRecField {
  std::string Name;
  TFieldValue Value;
};

class TCustomRec {
 public:
  // The values of row of dataSet: every field when fieldNames is null; else the listed fields
  // that the table has, in list order; or, with exclude, every field not listed.
  TCustomRec(const TCatalogueDataSet& dataSet, int row, bool exclude,
             const std::vector<std::string>* fieldNames);

  const std::vector<TRecField>& Fields() const { return fields_; }
  std::optional<CatalogueTable> DataSet() const { return table_; }

  // Writes every held value into the same-named field of dataSet's current row (fields it no
  // longer has are skipped); false, doing nothing, when dataSet is another table.
  bool ApplyTo(TCatalogueDataSet& dataSet) const;
  // The same, with the fields named in names taking the value at the same index in values.
  bool ApplyToWith(TCatalogueDataSet& dataSet, std::span<const std::string> names,
                   std::span<const TFieldValue> values) const;
  void SetValue(std::string_view name, TFieldValue value);
  void Clear();

 private:
  std::optional<CatalogueTable> table_;
  std::vector<TRecField> fields_;
};

class TRecClipBoard {
 public:
  std::size_t Count() const { return records_.size(); }
  const std::vector<TCustomRec>& Records() const { return records_; }

  // Does nothing for an empty table. Otherwise holds, in place of what it held, a record of each
  // row in selectedRows when more than one is given, else of the current row.
  void CopyRecords(const TCatalogueDataSet& table, const std::vector<std::string>* fieldNames,
                   bool exclude, std::span<const int> selectedRows);
  // Does nothing unless table is the table copied from and records are held. For each record in
  // order starts a row (mode 0: inserted before the current row; 1: appended; else the current
  // row edited), applies the record, and posts the row when several records are held or postEach
  // is set: one pasted record is left for the user to complete or cancel. The records stay held.
  void PasteRecords(TCatalogueDataSet& table, int mode, bool postEach) const;

 private:
  std::optional<CatalogueTable> table_;
  std::vector<TCustomRec> records_;
};

}  // namespace rxf
