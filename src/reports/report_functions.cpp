// The user functions of the report data module: the material list, the logo, amounts in words and
// the catalogue field lookups. Arguments are evaluated here; one that fails stays empty.
#include <QImage>
#include <algorithm>
#include <charconv>

#include "catalogue/catalog_lookups.h"
#include "catalogue/currency_list.h"
#include "catalogue/data_module.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/money_words.h"
#include "foundation/paths.h"
#include "foundation/text.h"
#include "reports/dm_report.h"

namespace rxf {

namespace {

// Returned in place of a value that cannot be found, so a template shows a visible mark instead of
// a blank.
constexpr std::string_view kNotObtained = "???";
// The default separator of the lists, and the line break of property text.
constexpr std::string_view kLineBreak = "\r\n";

std::string NumberText(double value) {
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back to the same double, so 2.5
  // becomes "2.5" and 3.0 becomes "3".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string AsText(const ExprValue& value) {
  // A value that is neither text nor a number becomes empty text.
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* number = std::get_if<double>(&value))
    return NumberText(*number);
  return {};
}

// The argument's value as text; empty when it is missing or its evaluation fails.
std::string Argument(std::span<const ExprArgument> args, std::size_t index) {
  if (index >= args.size())
    return {};
  try {
    return AsText(args[index]());
  } catch (const Error&) {
    return {};
  }
}

// The argument as an amount of money: a number, or text reading as one with "." or ","; 0 when it
// is neither or fails.
Money AmountArgument(std::span<const ExprArgument> args) {
  if (args.empty())
    return {};
  try {
    const ExprValue value = args[0]();
    if (const auto* number = std::get_if<double>(&value))
      return Money::FromDouble(*number);
    std::string text = Trim(AsText(value));
    // After trimming, commas become dots, so "1234,50" and "1234.50" read the same.
    std::replace(text.begin(), text.end(), ',', '.');
    return Money::Parse(text).value_or(Money());
  } catch (const Error&) {
    return {};
  }
}

// The field of the row as stored; "???" without the row or such a field.
TReportValue FieldOrNotObtained(const std::optional<RowRef>& row, const std::string& field) {
  // A missing row and a missing column both give the mark.
  const auto column = row ? row->Table().FindColumn(field) : std::nullopt;
  if (!column)
    return TReportValue::Text(std::string(kNotObtained));
  return TReportValue::Stored(row->Value(*column));
}

std::optional<RowRef> LocateById(const TableView& view, const std::string& key) {
  return view.Locate("ID", {ExprValue(key)});
}

// The row of the property table whose numeric key the text names; none for text that is no number.
std::optional<RowRef> LocateSysProp(const TDM& dm, std::string_view key) {
  double id = 0;
  // The whole key must read as a number: "12" locates ID 12, while "12a" or empty text give none.
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
  if (key.empty() || error != std::errc() || end != key.data() + key.size())
    return std::nullopt;
  return dm.T_SysProp().Locate("ID", {ExprValue(id)});
}

}  // namespace

std::optional<TReportValue> TDM_Report::UserFunction(std::string_view name,
                                                     std::span<const ExprArgument> args) {
  // Names are matched upper-cased, so template case does not matter; nullopt for any other name
  // hands the call to the engine.
  const std::string key = AnsiUpperCase(name);
  // Any name holding _INIT_ answers Null, even one for which DoInitFunction builds nothing; its
  // first argument is the sort mode.
  if (key.find("_INIT_") != std::string::npos) {
    DoInitFunction(key, Argument(args, 0));
    return TReportValue::Null();
  }
  if (key == "_LOADLOGO") {
    LoadLogo();
    return TReportValue::Null();
  }
  if (key == "_MONEYBYWORD_RUS")
    return TReportValue::Text(MoneyByWord(args));
  if (key == "_GETCATALOG_FIELDBYID")
    return CatalogFieldById(Argument(args, 0), Argument(args, 1));
  if (key == "_GETCATALOG_FIELDLISTBYID")
    return TReportValue::Text(
        CatalogFieldListById(Argument(args, 0), Argument(args, 1), Argument(args, 2)));
  if (key == "_GETSYSPROP_FIELDLISTBYID")
    return TReportValue::Text(
        SysPropFieldListById(Argument(args, 0), Argument(args, 1), Argument(args, 2)));
  if (key == "_REPLACESTR") {
    const std::string text = Argument(args, 0);
    const std::string from = Argument(args, 1);
    const std::string to = Argument(args, 2);
    // Empty text or an empty search string gives empty text.
    if (text.empty() || from.empty())
      return TReportValue::Text({});
    return TReportValue::Text(ReplaceText(text, from, to, false, false));
  }
  if (key == "_GETFURNITEM_FIELDBYID")
    return FurnItemFieldById(Argument(args, 0), Argument(args, 1));
  return std::nullopt;
}

void TDM_Report::DoInitFunction(const std::string& name, const std::string& sortMode) {
  // Only _INIT_ORDERMATLIST and _INIT_SELMATLIST build a list; other names return before touching
  // it.
  const bool forOrder = name == "_INIT_ORDERMATLIST";
  if (!forOrder && name != "_INIT_SELMATLIST")
    return;
  // An existing list is emptied and reused, so without a matching document it is left empty and
  // unsorted.
  if (FMatList)
    FMatList->clear();
  else
    FMatList = std::make_unique<TMatList>();
  try {
    if (forOrder && FOrder)
      FOrder->BuildMatList(*FMatList);
    else if (!forOrder && FSelection)
      FSelection->BuildMatList(*FMatList, dm_, ui_);
    else
      return;
    // The mode must be exactly SORT_BY_NAME; any other, the empty one included, sorts by ID.
    if (sortMode == "SORT_BY_NAME")
      SortMatListByName(*FMatList, dm_);
    else
      SortMatListByID(*FMatList);
  } catch (const Error& e) {
    // Build and sort errors are shown to the user, not raised, so the report goes on with whatever
    // the list holds.
    ui_.ShowError(e.what());
  }
}

void TDM_Report::LoadLogo() {
  // Without an assigned report or a LogoPicture object the call does nothing.
  TReportObject* view = FReport ? FReport->FindObject("LogoPicture") : nullptr;
  if (!view)
    return;
  // A LogoPicture of another kind raises Error, which stops the report's preparing.
  if (view->Kind != TObjectKind::Picture)
    throw Error(std::string("Неверное приведение типа: объект LogoPicture не является рисунком"_w));
  if (setup_.ReportLogo.empty())
    return;
  // The logo name is taken under the catalogue directory; a file that is not found or that QImage
  // cannot load leaves the picture as it was.
  const auto file = LocateFile(config_.CatalogDir + "/" + setup_.ReportLogo);
  if (!file)
    return;
  QImage picture;
  if (picture.load(QString::fromStdString(file->string())))
    view->Picture = picture;
}

std::string TDM_Report::MoneyByWord(std::span<const ExprArgument> args) const {
  // The argument is evaluated before the order check; outside an order run the result is empty.
  const Money amount = AmountArgument(args);
  if (!FOrder)
    return {};
  TMoneyWord words;
  GetCurrencyWords(dm_, FOrder->Currency, words);
  return MoneyToWords(words, amount);
}

std::string TDM_Report::CellText(const ExprValue& value) const {
  // Stored cell values are shown in the number format with the module's formats.
  return DisplayText(TReportValue::Stored(value), TDisplayFormat::Number, formats_);
}

TReportValue TDM_Report::CatalogFieldById(const std::string& code, const std::string& field) const {
  // An empty code or field skips the lookup and gives the mark.
  const auto row = code.empty() || field.empty() ? std::nullopt : LocateCatalog(dm_, code);
  return FieldOrNotObtained(row, field);
}

std::string TDM_Report::CatalogFieldListById(const std::string& codes, const std::string& pieces,
                                             std::string separator) const {
  if (separator.empty())
    separator = kLineBreak;
  if (codes.empty() || pieces.empty())
    return std::string(kNotObtained);
  std::string result;
  const int codeCount = CountTokens(codes, ";");
  const int pieceCount = CountTokens(pieces, ";");
  // Tokens count from 1. Per code, the pieces are joined with nothing between them: a piece naming
  // a column adds that column's text, any other is copied as written, so pieces "NAME;-;PRICE"
  // give the name, "-" and the price. A code that is not found adds nothing but its separator.
  for (int i = 1; i <= codeCount; ++i) {
    if (const auto row = LocateCatalog(dm_, GetToken(codes, i, ";", false))) {
      for (int j = 1; j <= pieceCount; ++j) {
        const std::string piece = GetToken(pieces, j, ";", false);
        const auto column = row->Table().FindColumn(piece);
        result += column ? CellText(row->Value(*column)) : piece;
      }
    }
    // Separators go only between codes: 3 codes get 2 separators and none trails.
    if (i < codeCount)
      result += separator;
  }
  return result;
}

std::string TDM_Report::SysPropFieldListById(const std::string& keys, const std::string& fields,
                                             std::string separator) const {
  if (separator.empty())
    separator = kLineBreak;
  if (keys.empty() || fields.empty())
    return std::string(kNotObtained);
  std::string result;
  const int fieldCount = CountTokens(fields, ";");
  for (int i = 1; i <= CountTokens(keys, ";"); ++i) {
    // Keys are trimmed before they are read as numbers, and a key naming no property row adds
    // nothing, not even a separator.
    const auto row = LocateSysProp(dm_, Trim(GetToken(keys, i, ";", false)));
    if (!row)
      continue;
    for (int j = 1; j <= fieldCount; ++j) {
      const std::string entry = GetToken(fields, j, ";", false);
      const auto column = row->Table().FindColumn(entry);
      // The entry's text is handed to AppendUnique with the separator; an entry naming no column
      // is used as written.
      AppendUnique(result, column ? CellText(row->Value(*column)) : entry, separator, true);
    }
  }
  return result;
}

std::string TDM_Report::GetPropertyList(std::string_view text, bool all) const {
  // CR LF become ";" so lines and ";"-separated entries are read alike.
  const std::string entries = ReplaceText(text, kLineBreak, ";", false, false);
  std::string result;
  for (int i = 1; i <= CountTokens(entries, ";"); ++i) {
    const std::string entry = GetToken(entries, i, ";", false);
    if (entry.size() < 2)
      continue;
    // The first two characters of "kind=ID" are dropped, so "K=15" gives key "15"; entries shorter
    // than two characters are skipped.
    const std::string key = entry.substr(2);
    const auto row = LocateSysProp(dm_, key);
    // Unless all is set, only rows whose Printable is 1 count; keys with no property row are left
    // out.
    if (row && (all || row->Integer("Printable") == 1))
      AppendUnique(result, key, ";", true);
  }
  return result;
}

TReportValue TDM_Report::FurnItemFieldById(const std::string& key, const std::string& field) const {
  // The furniture item is looked up by ID as text; an empty key or field gives the mark.
  const auto row = key.empty() || field.empty() ? std::nullopt : LocateById(dm_.T_FrnItem(), key);
  return FieldOrNotObtained(row, field);
}

}  // namespace rxf
