// The page "Доп. комплектация" of the fittings dialog: the current sash's additional kits, one
// row each ("1. <name>", or a warning row for a kit missing from FrnComp), added with the kit
// picker ("Добавить" or Insert) and removed ("Удалить" or Delete).
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/data_module.h"

class QListWidget;
class QPushButton;

namespace rxf::ui {

class TAddKitsPage : public QWidget {
 public:
  TAddKitsPage(const TDM& dm, QWidget* parent);

  // Shows and from now on edits list, which must outlive its showing.
  void Show(std::vector<std::string>& list);
  // "Добавить": appends the kit chosen in the kit picker.
  void AddKit();
  // "Удалить": removes the selected row and selects the row now at its place, or the last one.
  void DeleteKit();

  QListWidget* List() const { return listView_; }
  QPushButton* AddButton() const { return addButton_; }
  QPushButton* DeleteButton() const { return deleteButton_; }

  // The list changed (the banner of the dialog follows it).
  std::function<void()> OnChange;

 private:
  void Relist(int selected);

  const TDM& dm_;
  std::vector<std::string>* list_ = nullptr;
  QListWidget* listView_;
  QPushButton* addButton_;
  QPushButton* deleteButton_;
};

}  // namespace rxf::ui
