// The header values an export remembers per user between runs, in the per-user store: the text
// formats each under a key of their own, the XML export among the values of the configuration
// key. Orders and selections share them. Values: "FirmID", "FirmName" (texts), "OrderNo" (32-bit
// integer), "OrderDate" (a date-time as 8 bytes), "FileName" (text, written only).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exports/export_fields.h"
#include "foundation/setup.h"
#include "foundation/user_store.h"

namespace rxf {

inline constexpr std::string_view kTBMKey = "\\SoftWare\\Korvat\\Ramulex\\Vavavozur380\\TBM";
inline constexpr std::string_view kVorneKey = "\\SoftWare\\Korvat\\Ramulex\\Vavavozur380\\VORNE";

// The key that holds the format's remembered values.
std::string_view ExportParamsKey(TExportFormat format);

struct TParamsLoad {
  // "Ошибка загрузки параметров из системного реестра!..." when the load stopped; empty when it
  // filled every field.
  std::string Message;
  // The fields the load did not reach, in load order; they keep what they held.
  std::vector<TExportField> Unfilled;
};

// Fills, in this order: the firm code, the firm name, the request number (the remembered one plus
// one), the request name (text formats) or the order list (XML) with documentNo, the date; the
// file name follows the code and the number. Missing values take their defaults: the code "0000"
// (text formats) or the firm's taxpayer number (XML, also for an empty stored code), the firm
// name of the settings (XML: also for an empty stored name), the number 1, the present moment.
// A store that cannot be read, a value of another type, or a remembered number of 2147483647,
// which cannot be increased, stops the load with its message.
TParamsLoad LoadParams(TExportFormat format, const UserStore& store, const TrxfSetup& setup,
                       std::string_view exportDir, std::string_view documentNo,
                       TExportFields& fields);

// Writes "FirmID", "FirmName", "OrderNo", "OrderDate" and "FileName", in this order, creating the
// key. Returns "Ошибка записи параметров в системный реестр!..." when the store cannot be
// written, else empty text.
std::string SaveParams(TExportFormat format, UserStore& store, const TExportFields& fields);

}  // namespace rxf
