#include "ui/order_file_dialogs.h"

#include <QFileDialog>

namespace rxf::ui {

namespace fs = std::filesystem;

namespace {

QString QtPath(const fs::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

TSaveFileChooser OrderSaveDialog(QWidget* owner) {
  return [owner](const fs::path& suggested) -> std::optional<fs::path> {
    QFileDialog dialog(owner, QStringLiteral("Сохранить заказ..."), QtPath(suggested),
                       QStringLiteral("Заказ (*.rfo370);;Все файлы (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("rfo370"));
    dialog.selectFile(QtPath(suggested));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    return fs::path(dialog.selectedFiles().first().toStdString());
  };
}

TOpenFilesChooser OrderOpenDialog(QWidget* owner) {
  return [owner](const fs::path& folder) {
    const QStringList names =
        QFileDialog::getOpenFileNames(owner, QStringLiteral("Открыть..."), QtPath(folder),
                                      QStringLiteral("Заказ 370 (*.rfo370)"));
    std::vector<fs::path> files;
    for (const QString& name : names)
      files.emplace_back(name.toStdString());
    return files;
  };
}

}  // namespace rxf::ui
