// What the registry and selection window tests share: a configuration in a temporary home with its
// registry, the desktop's message boxes answered through the dialog log, and answers for the open
// and save dialogs.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "dialog_log.h"
#include "documents/order_registry.h"
#include "foundation/setup.h"
#include "foundation/user_store.h"
#include "order_files.h"
#include "test_home.h"
#include "ui/qt_ui_services.h"
#include "ui/window_context.h"

namespace rxf::ui {

struct WindowFixture {
  WindowFixture() {
    log.handlers["Подтверждение"] = [this](QDialog&) { return int(answer); };
  }

  std::filesystem::path Orders() const { return DiskPath(config.OrdersDir); }
  std::filesystem::path Selections() const { return DiskPath(config.SelectionDir); }
  // Writes the order into the orders folder as <file> and registers it.
  std::filesystem::path Register(const TestOrder& order, const std::string& file) {
    const auto path = WriteOrderFile(Orders() / file, order);
    registry.RegisterOrder(*MakeOrder(order), path, "", true);
    return path;
  }
  // The texts of the boxes shown so far, "<title>: <text>", and forgets them.
  QStringList TakeShown() {
    QStringList shown = log.shown;
    log.shown.clear();
    return shown;
  }

  TestHome home;
  TConfiguration config = TestConfiguration(home.Path());
  UserStore store{UserStore::DefaultFile()};
  QtUiServices ui;
  TrxfSetup setup{config, store, ui, DesktopFormats()};
  FormatSettings formats = DesktopFormats();
  TOrderRegistry registry{config, ui, formats};
  TWindowContext context{config, setup, ui, formats, &registry, nullptr, {}};
  DialogLog log;
  QMessageBox::StandardButton answer = QMessageBox::Ok;  // to every question
};

// Answers a file dialog with the names (in its folder, or full paths); records its texts.
struct FileAnswer {
  explicit FileAnswer(QStringList chosen = {}) : names(std::move(chosen)) {}

  QStringList names;
  QString title, folder;
  QStringList filters;
  QString selectedFilter, proposed;

  DialogLog::Handler operator()() {
    return [this](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      title = dialog.windowTitle();
      folder = dialog.directory().absolutePath();
      filters = dialog.nameFilters();
      selectedFilter = dialog.selectedNameFilter();
      proposed = dialog.selectedFiles().value(0);
      if (names.isEmpty())
        return int(QDialog::Rejected);
      QStringList quoted;
      for (const QString& name : names)
        quoted.append('"' + name + '"');
      dialog.selectFile(names.size() == 1 ? names.first() : quoted.join(' '));
      return int(QDialog::Accepted);
    };
  }
};

}  // namespace rxf::ui
