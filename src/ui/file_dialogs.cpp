/*
 * Works out TFileDialogSpec values for opening and saving orders and selections, and runs them in
 * QFileDialog through ExecModal. QtFilters turns the filter pairs into Qt filters. The open dialog
 * reports the filter in use by its position from 1, and OpenedKind maps that back through
 * kOrderFilter and kSelectionFilter, so both constants must follow the pair order of kOpenFilter.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>

#include "foundation/cp1251.h"
#include "ui/modal.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

constexpr std::string_view kOpenFilter =
    "Заказ 370 (*.rfo370)|*.rfo370|Заказ 317 (*.rfo)|*.rfo|Выборка (*.rfs370)|*.rfs370";
// Positions count from 1 in kOpenFilter: 1 is the first pair and 3 the third, while the second
// maps to no kind.
constexpr int kOrderFilter = 1;
constexpr int kSelectionFilter = 3;

void Prepare(QFileDialog& dialog, const TFileDialogSpec& spec) {
  dialog.setWindowTitle(spec.Title);
  dialog.setNameFilters(spec.Filters);
  // A preset out of range leaves the dialog's own choice of filter.
  if (spec.Filter >= 1 && spec.Filter <= spec.Filters.size())
    dialog.selectNameFilter(spec.Filters[spec.Filter - 1]);
  dialog.setDirectory(spec.Folder);
  dialog.setDefaultSuffix(spec.DefaultSuffix);
  if (!spec.FileName.isEmpty())
    dialog.selectFile(spec.FileName);
}

}  // namespace

QStringList QtFilters(std::string_view pairs) {
  const QStringList parts =
      QString::fromUtf8(pairs.data(), static_cast<qsizetype>(pairs.size())).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are taken in name and pattern pairs; a final name without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
    // "Заказ 370 (*.rfo370)" already contains "(*.rfo370)" and is kept as it is, while a pair
    // "Name|*.txt" becomes "Name (*.txt)".
    filters << (parts[i].contains(pattern) ? parts[i] : parts[i] + QLatin1Char(' ') + pattern);
  }
  return filters;
}

TFileDialogSpec OpenDocumentSpec(TDocumentKind kind, const TConfiguration& config) {
  const bool selections = kind == TDocumentKind::Selection;
  return {QStringLiteral("Открыть..."),
          QtFilters(kOpenFilter),
          selections ? kSelectionFilter : kOrderFilter,
          ToQ(selections ? config.SelectionDir : config.OrdersDir),
          QStringLiteral("rfo370"),
          {}};
}

std::optional<TDocumentKind> OpenedKind(int filter) {
  if (filter == kOrderFilter)
    return TDocumentKind::Order;
  if (filter == kSelectionFilter)
    return TDocumentKind::Selection;
  return std::nullopt;
}

TFileDialogSpec SaveDocumentSpec(TDocumentKind kind, const TConfiguration& config,
                                 const QString& fileName) {
  if (kind == TDocumentKind::Order)
    return {QStringLiteral("Сохранить заказ..."),
            QtFilters("Заказ (*.rfo370)|*.rfo370|Все файлы (*.*)|*.*"),
            1,
            ToQ(config.OrdersDir),
            QStringLiteral("rfo370"),
            fileName};
  return {QStringLiteral("Сохранить выборку..."),
          QtFilters("Выборка (*.rfs370)|*.rfs370|Все файлы (*.*)|*.*"),
          1,
          ToQ(config.SelectionDir),
          QStringLiteral("rfs370"),
          fileName};
}

std::optional<TOpenChoice> RunOpenDialog(const TFileDialogSpec& spec, QWidget* owner) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  Prepare(dialog, spec);
  if (ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  // A filter not found in spec.Filters gives −1 + 1 = 0, which OpenedKind maps to no kind.
  return TOpenChoice{dialog.selectedFiles(),
                     static_cast<int>(spec.Filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QString> RunSaveDialog(const TFileDialogSpec& spec, QWidget* owner) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  Prepare(dialog, spec);
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // Only the first selected file is returned.
  return dialog.selectedFiles().constFirst();
}

}  // namespace rxf::ui
