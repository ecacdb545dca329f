/*
 * Adapts a TCatalogueDataSet to Qt's table model. The constructor maps each grid column once to a
 * table field index. data reads the value at row and field and gives it as formatted text, lookup
 * text or a check state. setData moves the dataset cursor to the edited row, parses the value for
 * the column's kind and stores it only if it differs. Every dataset call runs inside Try, which
 * shows an Error to the user and returns false. Calls that can change the set of rows also run
 * inside Run, so attached views get a full model reset.
 */
#include "ui/dataset_model.h"

#include "foundation/error.h"
#include "ui/field_text.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// Converts a field value to what Locate compares against. Text stays text, while integers and
// money become double. Any other alternative, such as an empty value, gives a default-constructed
// ExprValue.
ExprValue AsExprValue(const TFieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return static_cast<double>(*whole);
  if (const auto* money = std::get_if<Money>(&value))
    return money->ToDouble();
  if (const auto* number = std::get_if<double>(&value))
    return *number;
  return {};
}

}  // namespace

TDataSetModel::TDataSetModel(TCatalogueDataSet& dataSet, std::vector<TGridColumn> columns,
                             const FormatSettings& formats, UiServices& ui, QObject* parent)
    : QAbstractTableModel(parent),
      dataSet_(dataSet),
      columns_(std::move(columns)),
      formats_(formats),
      ui_(ui) {
  // fields_ is filled in the order of columns_, so index i in both vectors refers to the same grid
  // column.
  for (const TGridColumn& column : columns_)
    fields_.push_back(dataSet_.Table().ColumnIndex(column.Field));
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
  // The model is flat: a valid parent, which would be a child level, has no rows or columns.
  return parent.isValid() ? 0 : dataSet_.RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const TableView& TDataSetModel::LookupView(const TGridLookup& lookup) const {
  return dataSet_.Catalogue().View(lookup.Table);
}

QString TDataSetModel::LookupText(const TGridLookup& lookup, const TFieldValue& key) const {
  // An empty key shows an empty cell without searching the lookup table.
  if (std::holds_alternative<std::monostate>(key))
    return {};
  // Searches the lookup table by KeyField. For example, an integer key 3 is passed as 3.0 and
  // finds the row whose key is 3. If no row matches, the cell is empty.
  const auto row = LookupView(lookup).Locate(lookup.KeyField, {AsExprValue(key)});
  return row ? ToQ(row->Text(lookup.ResultField)) : QString();
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid))
    return {};
  const TGridColumn& column = columns_[index.column()];
  const int field = fields_[index.column()];
  const TFieldValue value = dataSet_.Value(index.row(), field);
  const Column& def = dataSet_.Table().ColumnAt(field);
  // Check columns answer only the check-state role, so no text is drawn beside the box. Any
  // nonzero integer is shown as checked, and a non-integer value as unchecked.
  if (column.Check) {
    if (role != Qt::CheckStateRole)
      return {};
    const auto* whole = std::get_if<std::int64_t>(&value);
    return whole && *whole != 0 ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::DisplayRole)
    return column.Lookup ? LookupText(*column.Lookup, value) : FieldText(def, value, formats_);
  if (role == Qt::EditRole) {
    if (!column.Lookup)
      return FieldText(def, value, formats_);
    // The lookup editor matches its items by this value, so an integer key is given as qlonglong,
    // the type the combo's item data uses. Other keys fall back to text.
    if (const auto* whole = std::get_if<std::int64_t>(&value))
      return static_cast<qlonglong>(*whole);
    return FieldText(def, value, formats_);
  }
  // Every non-string column is right-aligned unless it is a lookup, whose cell shows text.
  if (role == Qt::TextAlignmentRole && def.Type() != ColumnType::String && !column.Lookup)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return section >= 0 && section < columnCount() ? columns_[section].Title : QVariant();
  // The row marker of the grid: the row being edited or inserted.
  if (section == dataSet_.RecNo() && dataSet_.State() == TDataSetState::Insert)
    return QStringLiteral("*");
  if (section == dataSet_.RecNo() && dataSet_.State() == TDataSetState::Edit)
    return QStringLiteral("✎");
  return QString();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid))
    return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const TGridColumn& column = columns_[index.column()];
  // A read-only column or an unmodifiable dataset leaves the cell selectable but not editable.
  // Otherwise a check column becomes checkable and any other column editable, never both.
  if (column.ReadOnly || !dataSet_.Modifiable())
    return flags;
  return flags | (column.Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

TFieldValue TDataSetModel::LookupKeyFrom(const QVariant& value, int field) const {
  // An invalid or null value, such as a combo with nothing chosen, clears the key. Whole-number
  // key fields take the value through toLongLong, and other fields take it as text.
  if (!value.isValid() || value.isNull())
    return std::monostate{};
  if (IsWholeNumberType(dataSet_.Table().ColumnAt(field).Type()))
    return static_cast<std::int64_t>(value.toLongLong());
  return FromQ(value.toString());
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid))
    return false;
  const TGridColumn& column = columns_[index.column()];
  const int field = fields_[index.column()];
  // Repeats the flags check so a direct setData call cannot get past ReadOnly. A wrong role is
  // also refused; for example, EditRole on a check column returns false.
  const bool editable =
      flags(index) & (column.Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
  if (!editable || role != (column.Check ? Qt::CheckStateRole : Qt::EditRole))
    return false;
  // The dataset writes only to its current record, so the cursor must first reach the edited row.
  // If that move is refused, the value is dropped.
  if (!MoveTo(index.row()))
    return false;
  const bool changed = Try([&] {
    TFieldValue typed;
    if (column.Check)
      typed = std::int64_t{value.toInt() == Qt::Checked ? 1 : 0};
    else if (column.Lookup)
      typed = LookupKeyFrom(value, field);
    else
      typed = ParseFieldText(dataSet_.Table().ColumnAt(field), value.toString(), formats_);
    // Only a differing value is passed to SetValue, so confirming an editor without a change makes
    // no call.
    if (typed != dataSet_.Value(dataSet_.RecNo(), field))
      dataSet_.SetValue(field, std::move(typed));
  });
  // The whole row is reported changed and its header repainted even when the write failed. This
  // makes the view redraw from the dataset and lets the row marker follow its state.
  const int row = dataSet_.RecNo();
  emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
  return changed;
}

bool TDataSetModel::Try(const std::function<void()>& operation) {
  // Only Error is caught; any other exception propagates. The message is shown here, so callers
  // see only the boolean.
  try {
    operation();
    return true;
  } catch (const Error& error) {
    ui_.ShowError(error.what());
    return false;
  }
}

bool TDataSetModel::Run(const std::function<void()>& operation) {
  // The reset brackets the operation even when it fails, because Try catches the Error. This keeps
  // beginResetModel and endResetModel paired.
  beginResetModel();
  const bool done = Try(operation);
  endResetModel();
  return done;
}

bool TDataSetModel::MoveTo(int row) {
  // Staying on the same row does nothing. In browse state the cursor moves without a reset. From
  // an edited or inserted row the move can post the row or be refused, so it goes through Run.
  if (row == dataSet_.RecNo())
    return true;
  if (dataSet_.State() == TDataSetState::Browse) {
    dataSet_.MoveTo(row);
    return true;
  }
  return Run([&] { dataSet_.MoveTo(row); });
}

bool TDataSetModel::Insert() {
  return Run([&] { dataSet_.Insert(); });
}

bool TDataSetModel::Append() {
  return Run([&] { dataSet_.Append(); });
}

bool TDataSetModel::Edit() {
  // Starting an edit changes no rows, so there is no reset. Only the row header is refreshed, to
  // show the edit marker.
  const bool started = Try([&] { dataSet_.Edit(); });
  if (started)
    emit headerDataChanged(Qt::Vertical, dataSet_.RecNo(), dataSet_.RecNo());
  return started;
}

bool TDataSetModel::Post() {
  return Run([&] { dataSet_.Post(); });
}

bool TDataSetModel::Cancel() {
  return Run([&] { dataSet_.Cancel(); });
}

bool TDataSetModel::Delete() {
  return Run([&] { dataSet_.Delete(); });
}

bool TDataSetModel::DeleteRows(const std::vector<int>& rows) {
  return Run([&] { dataSet_.DeleteRows(rows); });
}

}  // namespace rxf::ui
