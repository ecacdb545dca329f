/*
 * Adapts the shared file dialogs to the chooser callbacks of order windows. Each function returns
 * a lambda that runs its dialog only when called and converts between QString and
 * std::filesystem::path. The lambdas hold config by reference, so the configuration must outlive
 * them.
 */
#include "ui/order_file_dialogs.h"

#include "ui/file_dialogs.h"

namespace rxf::ui {

namespace fs = std::filesystem;

TSaveFileChooser OrderSaveDialog(const TConfiguration& config, QWidget* owner) {
  return [&config, owner](const fs::path& suggested) -> std::optional<fs::path> {
    const std::optional<QString> chosen = RunSaveDialog(
        SaveDocumentSpec(TDocumentKind::Order, config, QString::fromStdString(suggested.string())),
        owner);
    // Cancelling gives no path.
    if (!chosen)
      return std::nullopt;
    return fs::path(chosen->toStdString());
  };
}

TOpenFilesChooser OrderOpenDialog(const TConfiguration& config, QWidget* owner) {
  return [&config, owner] {
    std::vector<fs::path> files;
    const std::optional<TOpenChoice> choice =
        RunOpenDialog(OpenDocumentSpec(TDocumentKind::Order, config), owner);
    // Cancelling and choosing under another filter both give an empty list, so the caller opens
    // nothing.
    if (!choice || OpenedKind(choice->Filter) != TDocumentKind::Order)
      return files;
    for (const QString& name : choice->Files)
      files.emplace_back(name.toStdString());
    return files;
  };
}

}  // namespace rxf::ui
