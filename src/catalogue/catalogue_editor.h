// Editing the reference tables of the catalogue (currency rates, price groups, articles). Only
// the system's catalogue file is edited, in place: every save is one transaction on the file,
// after which the table is read again into the catalogue in memory, so that the next lookup and
// calculation see the change and memory never holds what the file does not. A CSV or Paradox
// folder is read as delivered; it becomes editable once imported into its catalogue file.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_opener.h"
#include "catalogue/data_module.h"
#include "catalogue/field_value.h"

namespace rxf {

// A new value for one column of a row (columns of the memory table, schema columns first).
struct TFieldChange {
  int Column;
  TFieldValue Value;
};

class TCatalogueEditor {
 public:
  // dm was read from source (a catalogue file or folder as OpenCatalogue takes it) and outlives
  // the editor.
  TCatalogueEditor(TDM& dm, std::filesystem::path source);

  const TDM& Catalogue() const { return dm_; }
  bool Editable() const { return form_ == CatalogueForm::SqliteFile; }
  // The file that is edited, or that an import writes.
  std::filesystem::path CatalogueFile() const { return CatalogueFileOf(source_); }
  // For a catalogue that is not editable: the one sentence that says so and offers the import.
  std::string ReadOnlyNote() const;
  // Writes the delivered folder into its catalogue file (an existing file is replaced only when
  // the import succeeded whole) and edits that file from now on. Raises Error naming what failed;
  // the catalogue then stays as it was.
  void ImportIntoCatalogueFile();

  // The column whose value identifies a row: the table's primary key when it is one column (the
  // article catalogue's code). A save refuses it empty or taken by another row.
  static std::optional<int> KeyColumn(CatalogueTable table);

  // Writes the changes into the stored row (nullopt: a new row, appended) and returns the row's
  // index afterwards. Raises Error and writes nothing for a catalogue that is not editable, a
  // value that does not fit its column, a key given twice or empty, a currency rate that is not
  // above 0 (prices would be converted with it), a file whose table no longer has the rows memory
  // has (then the table is read again), or a failed write.
  RowIndex SaveRow(CatalogueTable table, std::optional<RowIndex> row,
                   std::span<const TFieldChange> changes);
  // Deletes the stored rows, in one transaction; raises as SaveRow does.
  void DeleteRows(CatalogueTable table, std::span<const RowIndex> rows);

 private:
  void RequireEditable() const;
  template <typename Work>
  void Write(CatalogueTable table, Work&& work);
  void Reload(CatalogueTable table);

  TDM& dm_;
  std::filesystem::path source_;
  CatalogueForm form_;
};

}  // namespace rxf
