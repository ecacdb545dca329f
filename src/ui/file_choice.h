// The open and save dialogs of the document windows, run through ExecModal so that a test can
// answer them. Filters are given in the system's form, "Name (*.ext)|*.ext|...", and folders as
// the configuration names them (Windows-1251). A three-letter extension pattern also finds the
// longer extensions that begin with it, as short file names made it do where the system comes
// from: "Заказ (*.rfo)" shows the ".rfo370" order files.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace rxf::ui {

struct TFileChoice {
  QString Title;
  QString Filter;
  int FilterIndex = 1;  // from 1
  QString DefaultExt;   // "*.rfo": added to a name typed without one
  std::string Folder;
  QString FileName;  // proposed
};

// The existing files chosen, several at once, in the order the dialog gives them; none when
// cancelled. chosenFilter, when given, receives the filter in use at the end (from 1).
std::vector<std::filesystem::path> ChooseFilesToOpen(QWidget* parent, const TFileChoice& choice,
                                                     int* chosenFilter = nullptr);
// The file to save to; nullopt when cancelled.
std::optional<std::filesystem::path> ChooseFileToSave(QWidget* parent, const TFileChoice& choice);

}  // namespace rxf::ui
