// The item model of an editing grid over a reference table of the catalogue: the columns it
// shows, their texts in the formats, and every change carried to the dataset. A change the
// catalogue refuses is shown to the user (the model is where the grid's action ends) and leaves
// the grid as the dataset is. Operations that add, post or remove rows reset the model.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_dataset.h"
#include "foundation/format.h"
#include "foundation/ui_services.h"

namespace rxf::ui {

// A lookup column shows, for the row's key, a column of the row with that key in another table,
// and offers that table's rows to choose from.
struct TGridLookup {
  CatalogueTable Table;
  std::string KeyField;     // in Table, matched against the grid column's value
  std::string ResultField;  // shown
};

struct TGridColumn {
  std::string Field;
  QString Title;
  bool ReadOnly = false;
  bool Check = false;  // 0/1 shown as a check box
  std::optional<TGridLookup> Lookup = std::nullopt;
};

class TDataSetModel : public QAbstractTableModel {
 public:
  // dataSet outlives the model; columns name fields of its table.
  TDataSetModel(TCatalogueDataSet& dataSet, std::vector<TGridColumn> columns,
                const FormatSettings& formats, UiServices& ui, QObject* parent = nullptr);

  TCatalogueDataSet& DataSet() const { return dataSet_; }
  const TGridColumn& GridColumn(int column) const { return columns_.at(column); }
  // The table column behind a grid column.
  int FieldIndex(int column) const { return fields_.at(column); }
  const FormatSettings& Formats() const { return formats_; }
  // The table a lookup column chooses from, as the catalogue holds it now.
  const TableView& LookupView(const TGridLookup& lookup) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Display: the text in the formats (a lookup's result); edit: the text to edit, for a lookup
  // its key; check state for check columns.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Edit role: a text read as the column's kind, or a lookup's key; check state for check
  // columns. Moves the cursor to the row first.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // The dataset's operations with the grid kept in step; false when the catalogue refused.
  bool MoveTo(int row);
  bool Insert();
  bool Append();
  bool Edit();
  bool Post();
  bool Cancel();
  bool Delete();
  bool DeleteRows(const std::vector<int>& rows);
  // Any other change of rows (a paste of records): the same handling.
  bool Run(const std::function<void()>& operation);

 private:
  QString LookupText(const TGridLookup& lookup, const TFieldValue& key) const;
  TFieldValue LookupKeyFrom(const QVariant& value, int field) const;
  bool Try(const std::function<void()>& operation);

  TCatalogueDataSet& dataSet_;
  std::vector<TGridColumn> columns_;
  std::vector<int> fields_;
  FormatSettings formats_;
  UiServices& ui_;
};

}  // namespace rxf::ui
