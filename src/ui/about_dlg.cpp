/*
 * Shows the about dialog: an enlarged, bold, centred product title, a read-only grid of six
 * version captions with their values, a wrapped note on the maker, and an OK button that accepts
 * the dialog. Every widget is created with the dialog as parent, so Qt deletes them together with
 * it.
 */
#include "ui/about_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/version.h"
#include "ui/qt_text.h"

namespace rxf::ui {

// The grid is made in the initialiser list so that VersionGrid can return it once construction
// ends.
TAboutDlg::TAboutDlg(QWidget* owner) : QDialog(owner), grid_(new QTableWidget(6, 2, this)) {
  setWindowTitle(QStringLiteral("О программе"));
  auto* product = new QLabel(QStringLiteral("RAMULEX ZUZADEVOR"), this);
  QFont big = product->font();
  // The title font is six points above the label's default size.
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  product->setFont(big);
  product->setAlignment(Qt::AlignCenter);

  const QString rows[][2] = {
      {QStringLiteral("Версия"), QStringLiteral("3.81")},
      {QStringLiteral("Сборка"), ToQ(GetExeVersion())},
      {QStringLiteral("Редакция"), QStringLiteral("Русская")},
      {QStringLiteral("Модификация"), QStringLiteral("3.81.5.400")},
      {QStringLiteral("Формат файлов заказов"), ToQ(kOrderFileVersion)},
      {QStringLiteral("Формат файлов выборок"), ToQ(kSelectionFileVersion)},
  };
  // The bound 6 matches both the grid's row count and the rows array; a seventh entry would need
  // all three changed.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 2; ++column)
      grid_->setItem(row, column, new QTableWidgetItem(rows[row][column]));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->resizeColumnsToContents();
  grid_->horizontalHeader()->setStretchLastSection(true);
  // With both headers hidden, six row heights plus 4 pixels lets every row show without scrolling.
  grid_->setMinimumSize(360, grid_->rowHeight(0) * 6 + 4);

  auto* maker =
      new QLabel(QStringLiteral("Модуль подбора фурнитуры для производства окон и дверей.\n"
                                "Разработчик: группа Ramulex."),
                 this);
  maker->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(product);
  layout->addWidget(grid_);
  layout->addWidget(maker);
  layout->addWidget(buttons);
}

}  // namespace rxf::ui
