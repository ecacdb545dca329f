/*
 * Runs Qt's own, non-native file dialogs from a TFileChoice. Prepare turns the system-style filter
 * into Qt name filters and presets the filter, suffix, folder and file. FindLongExtensions then
 * gives the dialog's file model widened patterns for each filter selected. ChooseFilesToOpen and
 * ChooseFileToSave set the mode, run the dialog through ExecModal and read back the files.
 */
#include "ui/file_choice.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "foundation/disk_path.h"
#include "ui/modal.h"

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

// Qt's name filters are the descriptions of the system's pairs, which carry their patterns.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList names;
  // Even parts are descriptions and odd parts are patterns, so "Заказ (*.rfo)|*.rfo" yields only
  // "Заказ (*.rfo)".
  for (qsizetype i = 0; i < parts.size(); i += 2)
    names.append(parts[i]);
  return names;
}

// The patterns in the name filter's brackets, each "*.abc" joined by "*.abc?*".
QStringList PatternsWithLongExtensions(const QString& nameFilter) {
  // The last bracket pair is used; a name without brackets yields no patterns.
  const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open)
    return {};
  QStringList patterns;
  for (const QString& pattern :
       nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    patterns.append(pattern);
    // Only a plain "*.xxx" widens: "*.rfo" adds "*.rfo?*", which matches "a.rfo370" while "*.rfo"
    // still matches "a.rfo". "*.*", "*.jpeg" and "*.r*x" stay as they are.
    if (pattern.startsWith(QLatin1String("*.")) && pattern.size() == 5 &&
        pattern.indexOf(QLatin1Char('*'), 2) < 0)
      patterns.append(pattern + QLatin1String("?*"));
  }
  return patterns;
}

// After the dialog has set the patterns of the filter in use, the file list takes the wider ones.
void FindLongExtensions(QFileDialog& dialog) {
  const auto widen = [&dialog](const QString& nameFilter) {
    // If the dialog has no file model, the patterns stay as the dialog set them.
    if (auto* files = dialog.findChild<QFileSystemModel*>())
      files->setNameFilters(PatternsWithLongExtensions(nameFilter));
  };
  // The dialog is the connection's context, so the connection ends with it. The direct call widens
  // the filter already in use when the dialog opens.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, widen);
  widen(dialog.selectedNameFilter());
}

void Prepare(QFileDialog& dialog, const TFileChoice& choice) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(choice.Title);
  const QStringList filters = NameFilters(choice.Filter);
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1; a value out of range leaves the dialog's own choice.
  if (choice.FilterIndex >= 1 && choice.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[choice.FilterIndex - 1]);
  QString suffix = choice.DefaultExt;
  // "*.rfo" becomes "rfo", the form setDefaultSuffix takes.
  suffix.remove(QLatin1String("*."));
  dialog.setDefaultSuffix(suffix);
  dialog.setDirectory(QString::fromStdString(DiskPath(choice.Folder).string()));
  if (!choice.FileName.isEmpty())
    dialog.selectFile(choice.FileName);
  FindLongExtensions(dialog);
}

}  // namespace

std::vector<fs::path> ChooseFilesToOpen(QWidget* parent, const TFileChoice& choice,
                                        int* chosenFilter) {
  QFileDialog dialog(parent);
  Prepare(dialog, choice);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  std::vector<fs::path> files;
  if (ExecModal(dialog) != QDialog::Accepted)
    return files;
  for (const QString& file : dialog.selectedFiles())
    files.emplace_back(file.toStdString());
  if (chosenFilter != nullptr)
    *chosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
  return files;
}

std::optional<fs::path> ChooseFileToSave(QWidget* parent, const TFileChoice& choice) {
  QFileDialog dialog(parent);
  Prepare(dialog, choice);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Saving over a file is the save command's to decide, as it always was.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // An accepted dialog with no file selected is treated as cancelled.
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return fs::path(dialog.selectedFiles().first().toStdString());
}

}  // namespace rxf::ui
