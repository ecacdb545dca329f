// The open and save dialogs of orders and selections: their titles, filters, preset filter,
// folders and default extension, worked out as values (the document windows run them), and
// running them through the modal hook so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/configuration.h"

class QWidget;

namespace rxf::ui {

enum class TDocumentKind { Order, Selection };

struct TFileDialogSpec {
  QString Title;
  QStringList Filters;  // as Qt shows them
  int Filter = 1;       // the preset filter, counted from 1
  QString Folder;
  QString DefaultSuffix;
  QString FileName;  // preset, empty for none
};

// "Name|pattern|Name|pattern..." as Qt's filters: the name, with the pattern in brackets added
// when the name does not show it already.
QStringList QtFilters(std::string_view pairs);

// "Открыть...": orders, older orders and selections; preset to selections (3) and SelectionDir
// when opening selections, else to orders (1) and OrdersDir.
TFileDialogSpec OpenDocumentSpec(TDocumentKind kind, const TConfiguration& config);
// The filter chosen in the open dialog tells what its files open as; files chosen under the
// older order filter (2) are not opened.
std::optional<TDocumentKind> OpenedKind(int filter);

// "Сохранить заказ..." or "Сохранить выборку...": the document's own files or all files, in
// OrdersDir or SelectionDir, with fileName preset (the suggested name of a document never saved,
// else its file).
TFileDialogSpec SaveDocumentSpec(TDocumentKind kind, const TConfiguration& config,
                                 const QString& fileName);

struct TOpenChoice {
  QStringList Files;
  int Filter = 1;
};
// Several existing files may be chosen; nullopt when cancelled.
std::optional<TOpenChoice> RunOpenDialog(const TFileDialogSpec& spec, QWidget* owner);
// The folder must exist; nullopt when cancelled.
std::optional<QString> RunSaveDialog(const TFileDialogSpec& spec, QWidget* owner);

}  // namespace rxf::ui
