/*
 * Builds record snapshots by reading the cells of a given row of a data set, and writes them back
 * into a data set's current row by column name. A clipboard keeps a list of such snapshots.
 * CopyRecords replaces the held records and remembers the source table. PasteRecords opens a row
 * per record through Insert, Append or Edit and lets the record apply itself. Name matches, on the
 * exclude list and on the paste overrides alike, use AnsiSameText.
 */
#include "catalogue/record_clipboard.h"

#include <algorithm>

#include "foundation/cp1251.h"

namespace rxf {

namespace {

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [name](const std::string& listed) { return AnsiSameText(listed, name); });
}

}  // namespace

TCustomRec::TCustomRec(const TCatalogueDataSet& dataSet, int row, bool exclude,
                       const std::vector<std::string>* fieldNames)
    : table_(dataSet.TableId()) {
  const MemoryTable& table = dataSet.Table();
  const auto take = [&](int column) {
    fields_.push_back({table.ColumnAt(column).Name(), dataSet.Value(row, column)});
  };
  if (fieldNames && !exclude) {
    // A listed name the table lacks is skipped, and a name listed twice is taken twice.
    for (const std::string& name : *fieldNames)
      if (const auto column = table.FindColumn(name))
        take(*column);
    return;
  }
  for (int column = 0; column < table.ColumnCount(); ++column)
    if (!fieldNames || !Listed(*fieldNames, table.ColumnAt(column).Name()))
      take(column);
}

bool TCustomRec::ApplyTo(TCatalogueDataSet& dataSet) const {
  return ApplyToWith(dataSet, {}, {});
}

bool TCustomRec::ApplyToWith(TCatalogueDataSet& dataSet, std::span<const std::string> names,
                             std::span<const TFieldValue> values) const {
  if (!table_ || *table_ != dataSet.TableId())
    return false;
  for (const TRecField& field : fields_) {
    const auto column = dataSet.Table().FindColumn(field.Name);
    if (!column)
      continue;
    const auto given = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
      return AnsiSameText(name, field.Name);
    });
    // Equals names.size() when no name matched; a matched name with no value at its index falls
    // back to the held value, e.g. names {A, B} with one value leaves B as copied.
    const auto index = static_cast<std::size_t>(given - names.begin());
    dataSet.SetValue(*column,
                     given != names.end() && index < values.size() ? values[index] : field.Value);
  }
  return true;
}

void TCustomRec::SetValue(std::string_view name, TFieldValue value) {
  // Every field with that name is changed; an unknown name changes nothing.
  for (TRecField& field : fields_)
    if (AnsiSameText(field.Name, name))
      field.Value = std::move(value);
}

void TCustomRec::Clear() {
  fields_.clear();
  table_.reset();
}

void TRecClipBoard::CopyRecords(const TCatalogueDataSet& table,
                                const std::vector<std::string>* fieldNames, bool exclude,
                                std::span<const int> selectedRows) {
  // Returns before the clear, so copying from an empty table keeps the records held earlier.
  if (table.IsEmpty())
    return;
  records_.clear();
  table_ = table.TableId();
  if (selectedRows.size() > 1) {
    for (const int row : selectedRows)
      records_.emplace_back(table, row, exclude, fieldNames);
  } else {
    records_.emplace_back(table, table.RecNo(), exclude, fieldNames);
  }
}

void TRecClipBoard::PasteRecords(TCatalogueDataSet& table, int mode, bool postEach) const {
  if (records_.empty() || table_ != table.TableId())
    return;
  for (const TCustomRec& record : records_) {
    if (mode == 0)
      table.Insert();
    else if (mode == 1)
      table.Append();
    else
      table.Edit();
    record.ApplyTo(table);
    if (records_.size() > 1 || postEach)
      table.Post();
  }
}

}  // namespace rxf
