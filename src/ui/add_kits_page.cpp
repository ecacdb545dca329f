/*
 * A page listing the extra kit identifiers held in a caller's vector, which it edits in place.
 * Show binds the vector, and Relist redraws it numbered with catalogue names. AddKit appends an
 * identifier chosen in TSelectComplectDlg, DeleteKit removes the current row, and each then calls
 * OnChange if it is set. Until Show has run, both actions return at once, and the bound vector
 * must outlive the page's use of it.
 */
#include "ui/add_kits_page.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/comp_lookups.h"
#include "ui/qt_text.h"
#include "ui/select_complect_dlg.h"

namespace rxf::ui {

TAddKitsPage::TAddKitsPage(const TDM& dm, QWidget* parent) : QWidget(parent), dm_(dm) {
  listView_ = new QListWidget(this);
  addButton_ = new QPushButton(QStringLiteral("Добавить"), this);
  deleteButton_ = new QPushButton(QStringLiteral("Удалить"), this);
  connect(addButton_, &QPushButton::clicked, this, [this] { AddKit(); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { DeleteKit(); });
  // Insert and Delete call the same member functions as the buttons. WidgetWithChildrenShortcut
  // limits the keys to when focus is inside this page.
  for (const auto& [key, action] : {std::pair{Qt::Key_Insert, &TAddKitsPage::AddKit},
                                    std::pair{Qt::Key_Delete, &TAddKitsPage::DeleteKit}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, action] { (this->*action)(); });
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addButton_);
  buttons->addWidget(deleteButton_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(listView_);
  layout->addLayout(buttons);
}

void TAddKitsPage::Show(std::vector<std::string>& list) {
  list_ = &list;
  // An empty list selects -1, which leaves no current row.
  Relist(list.empty() ? -1 : 0);
}

void TAddKitsPage::AddKit() {
  if (!list_)
    return;
  TSelectComplectDlg picker(dm_, this);
  if (!picker.Execute())
    return;
  list_->push_back(picker.ChosenId());
  Relist(static_cast<int>(list_->size()) - 1);
  if (OnChange)
    OnChange();
}

void TAddKitsPage::DeleteKit() {
  const int row = listView_->currentRow();
  if (!list_ || row < 0 || row >= static_cast<int>(list_->size()))
    return;
  list_->erase(list_->begin() + row);
  // Deleting the last entry moves the selection to the new last one, and deleting the only entry
  // gives -1.
  Relist(std::min(row, static_cast<int>(list_->size()) - 1));
  if (OnChange)
    OnChange();
}

void TAddKitsPage::Relist(int selected) {
  listView_->clear();
  int no = 0;
  for (const std::string& kitId : *list_) {
    ++no;
    // A kit missing from the catalogue shows a warning line without a number, yet still counts, so
    // the numbers of the later kits match their positions.
    const auto name = FindCompName(dm_, kitId);
    listView_->addItem(
        name ? QString::number(no) + ". " + ToQ(*name)
             : QStringLiteral("------ НЕИЗВЕСТНЫЙ КОМПЛЕКТ: ПРОВЕРЬТЕ ДАННЫЕ ------"));
  }
  listView_->setCurrentRow(selected);
}

}  // namespace rxf::ui
