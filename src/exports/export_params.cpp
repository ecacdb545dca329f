/*
 * Loads and saves the remembered header fields of a supplier export in the user store, under one
 * key per format. LoadParams reads the store, finds the format's key and has FieldFiller fill the
 * fields in the order FieldsInLoadOrder gives. Where nothing is remembered, it falls back to the
 * setup, the document number or the current moment. An Error stops the filling, and the message is
 * returned together with the fields not yet filled. SaveParams writes the fields back in one
 * update and returns an error message, or an empty string.
 */
#include "exports/export_params.h"

#include <limits>

#include "documents/moment.h"
#include "foundation/configuration.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

constexpr std::string_view kFirmID = "FirmID";
constexpr std::string_view kFirmName = "FirmName";
constexpr std::string_view kOrderNo = "OrderNo";
constexpr std::string_view kOrderDate = "OrderDate";
constexpr std::string_view kFileName = "FileName";

std::vector<TExportField> FieldsInLoadOrder(TExportFormat format) {
  // XML fills the order list where the text formats fill the order name; both take the document
  // number.
  const TExportField name =
      format == TExportFormat::XML ? TExportField::OrderList : TExportField::OrderName;
  return {TExportField::FirmID, TExportField::FirmName, TExportField::OrderNo, name,
          TExportField::OrderDate};
}

// Example: a remembered 41 proposes 42, and a missing number (read as 0) proposes 1. The largest
// int32 raises Error instead of overflowing.
std::int32_t NextOrderNo(std::int32_t remembered) {
  if (remembered == std::numeric_limits<std::int32_t>::max())
    throw Error(FormatWith(
        InvariantFormats(),
        "Переполнение целого: сохранённый номер заявки %d нельзя увеличить на 1"_w, {remembered}));
  return remembered + 1;
}

// What one load fills in: the remembered values (empty when the key is missing) and the
// defaults.
class FieldFiller {
 public:
  FieldFiller(TExportFormat format, const StoreKey& values, const TrxfSetup& setup,
              std::string_view exportDir, std::string_view documentNo, TExportFields& fields)
      : format_(format),
        values_(values),
        setup_(setup),
        exportDir_(exportDir),
        documentNo_(documentNo),
        fields_(fields) {}

  void Fill(TExportField field) {
    switch (field) {
      case TExportField::FirmID:
        // The file name is proposed after the firm code and again after the number. Since FirmID
        // comes first, the second proposal is the final one. Example: "0000" and number 42 give
        // "/Z00000042.txt" after the folder.
        fields_.FirmID = Remembered(kFirmID, format_ == TExportFormat::XML ? setup_.INN : "0000");
        ProposeFileName();
        break;
      case TExportField::FirmName:
        fields_.FirmName = Remembered(kFirmName, setup_.Name);
        break;
      case TExportField::OrderNo:
        fields_.OrderNo = NextOrderNo(values_.ReadInteger(kOrderNo).value_or(0));
        ProposeFileName();
        break;
      case TExportField::OrderName:
        fields_.OrderName = documentNo_;
        break;
      case TExportField::OrderList:
        fields_.OrderList = documentNo_;
        break;
      case TExportField::OrderDate:
        // With no remembered date, the date is the moment of loading.
        fields_.OrderDate = values_.ReadDate(kOrderDate).value_or(CurrentMoment());
        break;
    }
  }

 private:
  // The text formats default only a missing value; the XML export an empty one too.
  std::string Remembered(std::string_view name, std::string_view fallback) const {
    const auto text = values_.ReadText(name);
    // Example: a remembered empty firm name stays empty for the text formats, but XML replaces it
    // with the setup's name.
    if (!text || (text->empty() && format_ == TExportFormat::XML))
      return std::string(fallback);
    return *text;
  }

  void ProposeFileName() {
    fields_.FileName = ExportFileName(format_, exportDir_, fields_.FirmID, fields_.OrderNo);
  }

  TExportFormat format_;
  const StoreKey& values_;
  const TrxfSetup& setup_;
  std::string_view exportDir_;
  std::string_view documentNo_;
  TExportFields& fields_;
};

}  // namespace

std::string_view ExportParamsKey(TExportFormat format) {
  switch (format) {
    case TExportFormat::TBM:
      return kTBMKey;
    case TExportFormat::Vorne:
      return kVorneKey;
    case TExportFormat::XML:
      break;
  }
  // XML keeps its values under kConfigKey; the text formats use their own keys.
  return kConfigKey;
}

TParamsLoad LoadParams(TExportFormat format, const UserStore& store, const TrxfSetup& setup,
                       std::string_view exportDir, std::string_view documentNo,
                       TExportFields& fields) {
  const std::vector<TExportField> order = FieldsInLoadOrder(format);
  // The filled count tells how far the filling got before an Error. Example: a failure while
  // reading the number leaves filled at 2, so the number, the name or list, and the date are
  // reported unfilled. Fields filled before the failure keep their values, and a failing
  // store.Read leaves all five unfilled.
  std::size_t filled = 0;
  TParamsLoad load;
  try {
    const StoreKey root = store.Read();
    const StoreKey* key = root.FindKey(ExportParamsKey(format));
    // A missing key acts as an empty one: every value reads as missing and takes its default.
    const StoreKey noValues;
    FieldFiller filler(format, key ? *key : noValues, setup, exportDir, documentNo, fields);
    for (; filled < order.size(); ++filled)
      filler.Fill(order[filled]);
  } catch (const Error& e) {
    load.Message =
        FormatWith(InvariantFormats(),
                   "Ошибка загрузки параметров из системного реестра!\r\n(%s)"_w, {e.what()});
    load.Unfilled.assign(order.begin() + static_cast<std::ptrdiff_t>(filled), order.end());
  }
  return load;
}

std::string SaveParams(TExportFormat format, UserStore& store, const TExportFields& fields) {
  try {
    // All five values are written within one Update callback. Any Error comes back as the message,
    // and no exception leaves this function.
    store.Update([&](StoreKey& root) {
      StoreKey& key = root.CreateKey(ExportParamsKey(format));
      key.WriteText(kFirmID, fields.FirmID);
      key.WriteText(kFirmName, fields.FirmName);
      key.WriteInteger(kOrderNo, fields.OrderNo);
      key.WriteDate(kOrderDate, fields.OrderDate);
      key.WriteText(kFileName, fields.FileName);
    });
  } catch (const Error& e) {
    return FormatWith(InvariantFormats(), "Ошибка записи параметров в системный реестр!\r\n(%s)"_w,
                      {e.what()});
  }
  // The empty string means the values were saved.
  return {};
}

}  // namespace rxf
