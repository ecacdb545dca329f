/*
 * Builds a supplier export of an order's or a selection's material list and drives the whole run.
 * Execute loads the remembered header values, passes them to the caller's dialog, saves them on
 * OK, and then hands off to either the text writer or the XML path. The material list is built
 * through a callback only after the dialog is accepted. The XML path can go on to an FTP upload;
 * for every format, the user is then offered the file for viewing if it exists.
 */
#include "exports/export_run.h"

#include <filesystem>
#include <system_error>

#include "exports/file_viewer.h"
#include "exports/text_export.h"
#include "exports/xml_export.h"
#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/paths.h"

namespace rxf {

namespace {

namespace fs = std::filesystem;

using MatListBuilder = std::function<void(TMatList&)>;

// Declined means the user kept an existing file, and that kept file may still be uploaded. Failed
// means building or writing the order raised Error, which blocks the upload.
enum class XmlWrite { Written, Declined, Failed };

// Formats with the invariant settings rather than the user's number formats, filling the %s
// placeholders from args in order.
std::string Message(std::string_view format, std::initializer_list<FormatArg> args) {
  return FormatWith(InvariantFormats(), format, args);
}

// XML falls through to the return after the switch, so any value that is not TBM or Vorne gets the
// XML wording.
std::string_view WriteErrorFormat(TExportFormat format) {
  switch (format) {
    case TExportFormat::TBM:
      return "Ошибка записи данных в файл экспорта ТБМ Навигатор %s!\r\n%s"_w;
    case TExportFormat::Vorne:
      return "Ошибка записи данных в файл экспорта Ворне Бела %s!\r\n%s"_w;
    case TExportFormat::XML:
      break;
  }
  return "Ошибка записи данных в файл экспорта XML %s!\r\n%s"_w;
}

// Creates the file's folder with its parents, and asks before an existing file is replaced: false
// when the user keeps it.
bool PrepareFile(const TExportFields& fields, const TExportDialog& dialog) {
  const fs::path file = DiskPath(fields.FileName);
  std::error_code ignored;  // a folder that cannot be made shows when the file is written
  if (file.has_parent_path())
    fs::create_directories(file.parent_path(), ignored);
  // A failed existence check counts as no file, so no question is asked and the write goes ahead.
  if (!fs::exists(file, ignored))
    return true;
  return dialog.ConfirmOverwrite(
      Message("Файл [%s] уже существует!\r\nПереписать?"_w, {fields.FileName}));
}

// Errors raised while building the list or rendering its text are shown, and no file is written.
// An Error raised by the write itself propagates to the caller of ExecuteOrder or
// ExecuteSelection.
void WriteTextExport(TExportFormat format, const TExportFields& fields, const MatListBuilder& build,
                     const TExportContext& context, const TExportDialog& dialog) {
  if (!PrepareFile(fields, dialog))
    return;
  std::string content;
  try {
    TMatList list;
    build(list);
    // Only the Vorne file is sorted by material ID; the TBM file keeps the list's own order.
    if (format == TExportFormat::Vorne)
      SortMatListByID(list);
    content = TextExportContent(format, fields, list, context.Catalogue, context.Formats);
  } catch (const Error& e) {
    dialog.ShowError(Message(WriteErrorFormat(format), {fields.FileName, e.what()}));
    return;
  }
  // The write sits outside the try, so this path does not catch a failure to write.
  WriteFileAtomically(DiskPath(fields.FileName), content);
}

XmlWrite WriteXml(const TExportFields& fields, const MatListBuilder& build,
                  const TExportContext& context, const TExportDialog& dialog) {
  if (!PrepareFile(fields, dialog))
    return XmlWrite::Declined;
  try {
    TMatList list;
    build(list);
    // The content is fully built before the write starts, so a building failure leaves any
    // existing file at that path untouched.
    WriteFileAtomically(DiskPath(fields.FileName),
                        XmlOrderContent(fields, list, context.Catalogue, context.Formats));
  } catch (const Error& e) {
    dialog.ShowError(Message(WriteErrorFormat(TExportFormat::XML), {fields.FileName, e.what()}));
    return XmlWrite::Failed;
  }
  return XmlWrite::Written;
}

TFtpAccount FtpAccountOf(const TrxfSetup& setup) {
  return {setup.ftpHost, setup.ftpPort, setup.ftpUserName, setup.ftpPassword, setup.ftpDir};
}

void Upload(const TExportFields& fields, const TExportContext& context,
            const TExportDialog& dialog) {
  // The busy cursor stays for the whole blocking upload and is restored when the scope ends, on an
  // error too.
  const BusyCursorScope busy(context.Ui);
  try {
    UploadFile(DiskPath(fields.FileName), ExtractFilePart(fields.FileName, false, true, true),
               FtpAccountOf(context.Setup), context.Ftp);
    dialog.ShowInfo(FtpUploadDone());
  } catch (const Error& e) {
    // Upload errors are only shown, so the offer to view the file still follows.
    dialog.ShowError(e.what());
  }
}

void OfferViewing(const TExportFields& fields, const TExportDialog& dialog) {
  const fs::path file = DiskPath(fields.FileName);
  std::error_code ignored;
  if (!fs::exists(file, ignored))
    return;  // a first export whose building failed left nothing to look at
  if (!dialog.ConfirmOpen("Откыть файл экспорта для просмотра?"_w))
    return;
  try {
    OpenFileForViewing(file);
  } catch (const Error& e) {
    dialog.ShowError(e.what());
  }
}

// The user chose to send what the folder holds when declining to replace it; an order whose
// building failed is not sent at all.
void ExportXml(const TExportFields& fields, const MatListBuilder& build,
               const TExportContext& context, const TExportDialog& dialog) {
  const XmlWrite written = WriteXml(fields, build, context, dialog);
  if (fields.Upload && written != XmlWrite::Failed)
    Upload(fields, context, dialog);
  // The viewing offer follows whatever the write and upload did, and is skipped only when no file
  // exists.
  OfferViewing(fields, dialog);
}

bool Execute(TExportFormat format, std::string_view documentNo, const MatListBuilder& build,
             const TExportContext& context, const TExportDialog& dialog) {
  TExportFields fields;
  // This is the initial upload choice for the dialog, which receives fields as mutable. Text
  // formats always start with no upload.
  fields.Upload = format == TExportFormat::XML && context.Setup.ftpUpload;
  const TParamsLoad load = LoadParams(format, context.Store, context.Setup,
                                      context.Config.ExportDir, documentNo, fields);
  // A failed load is reported but does not stop the run; the dialog still opens with whatever the
  // load filled.
  if (!load.Message.empty())
    dialog.ShowError(load.Message);
  if (!dialog.Edit(fields, load))
    return false;
  // The values are saved before any file is written, so the number advances even if the user later
  // declines or the write fails. For example, a remembered 41 loads as 42 and is saved as 42, so
  // the next run offers 43.
  if (const std::string failed = SaveParams(format, context.Store, fields); !failed.empty())
    dialog.ShowError(failed);
  if (format == TExportFormat::XML)
    ExportXml(fields, build, context, dialog);
  else
    WriteTextExport(format, fields, build, context, dialog);
  // True means the sequence ran after OK, even when messages reported failures along the way.
  return true;
}

}  // namespace

bool ExecuteOrder(TExportFormat format, const TrxfOrder* order, const TExportContext& context,
                  const TExportDialog& dialog) {
  // With no document, the dialog is never shown and nothing is saved.
  if (order == nullptr)
    return false;
  // The lambda captures order by reference and runs only after the dialog is accepted, inside the
  // write step.
  return Execute(
      format, order->OrderNo, [&](TMatList& list) { order->BuildMatList(list); }, context, dialog);
}

bool ExecuteSelection(TExportFormat format, const TrxfOrderSelection* selection,
                      const TExportContext& context, const TExportDialog& dialog) {
  if (selection == nullptr)
    return false;
  // A selection's builder also needs the catalogue and the UI services, which come from the
  // context.
  return Execute(
      format, selection->SelectionNo,
      [&](TMatList& list) { selection->BuildMatList(list, context.Catalogue, context.Ui); },
      context, dialog);
}

}  // namespace rxf
