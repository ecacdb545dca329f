// The export of an order's or a selection's material list to a supplier, as the document windows
// run it: the remembered header values are loaded, the dialog shows them, and on OK the values
// are remembered and the file written; the XML order may then be uploaded and opened for viewing.
// The dialog and every question and message are the caller's: the desktop shows them, the command
// line answers from its options and prints.
//
// Files are written whole or not at all (a temporary file renamed over the target): a failure
// never leaves a half-written export under the supplier's name, and an XML order whose building
// failed is neither written nor uploaded.
#pragma once

#include <functional>
#include <string_view>

#include "catalogue/data_module.h"
#include "documents/order.h"
#include "documents/order_selection.h"
#include "exports/export_fields.h"
#include "exports/export_params.h"
#include "exports/ftp_upload.h"
#include "foundation/configuration.h"
#include "foundation/format.h"
#include "foundation/setup.h"
#include "foundation/ui_services.h"
#include "foundation/user_store.h"

namespace rxf {

struct TExportContext {
  const TConfiguration& Config;  // the export folder
  const TrxfSetup& Setup;        // the firm's name and taxpayer number, the FTP account
  UserStore& Store;              // the remembered values
  const TDM& Catalogue;          // articles, names, units; a selection's prices
  const FormatSettings& Formats;
  UiServices& Ui;  // a selection's orders report their loading through it
  TFtpLimits Ftp{};
};

struct TExportDialog {
  // The dialog: shows the fields as the load left them, lets the user change them, and gives true
  // for OK. load tells which fields the load could not fill.
  std::function<bool(TExportFields& fields, const TParamsLoad& load)> Edit;
  // "Файл [%s] уже существует!\r\nПереписать?" (OK/Cancel): true replaces the file.
  std::function<bool(std::string_view question)> ConfirmOverwrite;
  // "Откыть файл экспорта для просмотра?" (buttons "Открыть" and "Не открывать", caption
  // "Вопрос"): true opens the file.
  std::function<bool(std::string_view question)> ConfirmOpen;
  // Messages that do not stop the sequence (remembered values, the file, the upload).
  std::function<void(std::string_view message)> ShowError;
  // "Заявка сохранена на сервер FTP.".
  std::function<void(std::string_view message)> ShowInfo;
};

// The export of the order's material list (its included positions, merged in order): false at
// once without an order, false when the dialog is cancelled, else true once the sequence ran,
// whatever its messages said. A file that cannot be written at all raises Error.
bool ExecuteOrder(TExportFormat format, const TrxfOrder* order, const TExportContext& context,
                  const TExportDialog& dialog);

// The same for a selection, whose list comes sorted by article code and priced anew.
bool ExecuteSelection(TExportFormat format, const TrxfOrderSelection* selection,
                      const TExportContext& context, const TExportDialog& dialog);

}  // namespace rxf
