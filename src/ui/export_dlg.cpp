/*
 * Builds and runs the export header dialogs. TExportDlg lays out one form whose rows depend on the
 * format: XML adds an order list, a comment and an upload check, while the others add an order
 * name. Edit fills the widgets from TExportFields, runs the dialog modally and copies the widgets
 * back only on OK. ExecuteExportDialog wires a fresh dialog, the confirmations and the messages
 * into a TExportDialog and passes it to ExecuteOrder or ExecuteSelection. Any Error that comes
 * back is shown as a message and turns into false.
 */
#include "ui/export_dlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "foundation/cp1251.h"
#include "foundation/datetime.h"
#include "foundation/error.h"
#include "ui/modal.h"
#include "ui/num_edit.h"
#include "ui/qt_date.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// TBM and Vorne have their own captions; XML breaks out of the switch and shares the fallback with
// any other value.
QString Caption(TExportFormat format) {
  switch (format) {
    case TExportFormat::TBM:
      return QStringLiteral("Экспорт \"ТБМ Навигатор\"");
    case TExportFormat::Vorne:
      return QStringLiteral("Экспорт \"Ворне Бела\"");
    case TExportFormat::XML:
      break;
  }
  return QStringLiteral("Экспорт XML");
}

QLineEdit* TextEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(420);
  return edit;
}

// A new dialog is made for each call and freed when the returned pointer goes. As in Caption, XML
// and any unlisted value get TKMExpVBHDlg.
std::unique_ptr<TExportDlg> MakeDialog(TExportFormat format, const TExportContext& context,
                                       QWidget* owner) {
  switch (format) {
    case TExportFormat::TBM:
      return std::make_unique<TKMExpTBMDlg>(context.Config.ExportDir, context.Formats, owner);
    case TExportFormat::Vorne:
      return std::make_unique<TKMExpVorneDlg>(context.Config.ExportDir, context.Formats, owner);
    case TExportFormat::XML:
      break;
  }
  return std::make_unique<TKMExpVBHDlg>(context.Config.ExportDir, context.Formats, owner);
}

}  // namespace

TExportDlg::TExportDlg(TExportFormat format, std::string exportDir, const FormatSettings& formats,
                       QWidget* owner)
    : QDialog(owner), format_(format), exportDir_(std::move(exportDir)) {
  setWindowTitle(Caption(format));
  // orderName_, orderList_, comment_ and upload_ stay null unless their format makes them, so Fill
  // and Take test them before use.
  firmId_ = TextEdit("FirmIDEdit", this);
  firmName_ = TextEdit("FirmNameEdit", this);
  orderNo_ = new TNumEdit(formats, this);
  orderNo_->setObjectName(QStringLiteral("OrderNoEdit"));
  orderNo_->SetNumStyle(TNumStyle::nsInteger);
  orderDate_ = new QDateEdit(this);
  orderDate_->setObjectName(QStringLiteral("OrderDateEdit"));
  orderDate_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  orderDate_->setCalendarPopup(true);
  fileName_ = TextEdit("FileNameEdit", this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Шифр фирмы"), firmId_);
  form->addRow(QStringLiteral("Наименование фирмы"), firmName_);
  form->addRow(QStringLiteral("Номер заявки"), orderNo_);
  // The row order differs by format: XML puts the date right after the request number, the others
  // put it after the order name.
  if (format == TExportFormat::XML) {
    orderList_ = TextEdit("OrderListEdit", this);
    comment_ = TextEdit("CommentEdit", this);
    form->addRow(QStringLiteral("Дата"), orderDate_);
    form->addRow(QStringLiteral("Список заказов"), orderList_);
    form->addRow(QStringLiteral("Комментарии"), comment_);
    form->addRow(QStringLiteral("Файл экспорта"), fileName_);
    upload_ = new QCheckBox(QStringLiteral("Загружать файл экспорта на FTP"), this);
    upload_->setObjectName(QStringLiteral("UploadCheck"));
    form->addRow(upload_);
  } else {
    orderName_ = TextEdit("OrderNameEdit", this);
    form->addRow(QStringLiteral("Наименование заявки"), orderName_);
    form->addRow(QStringLiteral("Дата"), orderDate_);
    form->addRow(QStringLiteral("Файл экспорта"), fileName_);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // This must run after every field exists, since it chains each widget the format made.
  SetTabOrder();
  // Typing the firm code or the number rewrites the file name. textEdited fires only on user
  // edits, so Fill's setText calls leave the remembered file name alone.
  connect(firmId_, &QLineEdit::textEdited, this, &TExportDlg::ProposeFileName);
  connect(orderNo_, &QLineEdit::textEdited, this, &TExportDlg::ProposeFileName);
}

// The fields in the order of the form, whatever order they were made in.
void TExportDlg::SetTabOrder() {
  QList<QWidget*> chain = {firmId_, firmName_, orderNo_};
  if (format_ == TExportFormat::XML)
    chain += {orderDate_, orderList_, comment_, fileName_, upload_};
  else
    chain += {orderName_, orderDate_, fileName_};
  // Each widget is chained to the one before it, so n fields take n−1 calls; TBM's six fields take
  // five.
  for (qsizetype i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

bool TExportDlg::Edit(TExportFields& fields) {
  Fill(fields);
  if (ExecModal(*this) != QDialog::Accepted)
    return false;
  Take(fields);
  return true;
}

void TExportDlg::Fill(const TExportFields& fields) {
  firmId_->setText(ToQ(fields.FirmID));
  firmName_->setText(ToQ(fields.FirmName));
  orderNo_->SetAsInteger(fields.OrderNo);
  if (orderName_)
    orderName_->setText(ToQ(fields.OrderName));
  if (orderList_)
    orderList_->setText(ToQ(fields.OrderList));
  if (comment_)
    comment_->setText(ToQ(fields.Comment));
  // The full value, time of day included, is kept so that Take can tell whether the user changed
  // the day.
  shownDate_ = fields.OrderDate;
  orderDate_->setDate(ToQDate(fields.OrderDate));
  fileName_->setText(ToQ(fields.FileName));
  if (upload_)
    upload_->setChecked(fields.Upload);
}

// A date left as it was keeps its time of day.
void TExportDlg::Take(TExportFields& fields) const {
  fields.FirmID = FromQ(firmId_->text());
  fields.FirmName = FromQ(firmName_->text());
  fields.OrderNo = static_cast<std::int32_t>(orderNo_->AsInteger());
  if (orderName_)
    fields.OrderName = FromQ(orderName_->text());
  if (orderList_)
    fields.OrderList = FromQ(orderList_->text());
  if (comment_)
    fields.Comment = FromQ(comment_->text());
  const QDate date = orderDate_->date();
  // If the picked day equals the shown day, the stored value comes back unchanged, time included.
  // A shown day at 14:30 left alone stays at 14:30, while another day is converted from the picked
  // date alone.
  fields.OrderDate = date == ToQDate(shownDate_) ? shownDate_ : FromQDate(date);
  fields.FileName = FromQ(fileName_->text());
  if (upload_)
    fields.Upload = upload_->isChecked();
}

void TExportDlg::ProposeFileName() {
  std::int32_t number = 0;
  // While the number field holds an entry that is not yet a number, AsInteger raises Error and the
  // proposal uses 0.
  try {
    number = static_cast<std::int32_t>(orderNo_->AsInteger());
  } catch (const Error&) {
    // a number being typed that is no number yet proposes request 0
  }
  // The name is rebuilt from the current firm code and number, replacing anything typed into the
  // file field.
  fileName_->setText(ToQ(ExportFileName(format_, exportDir_, FromQ(firmId_->text()), number)));
}

std::string_view ExportQuestion(TExportFormat format) {
  switch (format) {
    case TExportFormat::TBM:
      return "Экспортировать данные в формат \"ТБМ Навигатор\"?"_w;
    case TExportFormat::Vorne:
      return "Экспортировать данные в формат \"Ворне Бела\"?"_w;
    case TExportFormat::XML:
      break;
  }
  return "Экспортировать данные в формат \"XML\"?"_w;
}

bool ExecuteExportDialog(TExportFormat format, const TExportContext& context,
                         const TrxfOrder* order, const TrxfOrderSelection* selection,
                         QWidget* owner) {
  UiServices& ui = context.Ui;
  TExportDialog dialog;
  // The lambda ignores its TParamsLoad argument and builds a new dialog for each call, which shows
  // the fields and returns them.
  dialog.Edit = [&](TExportFields& fields, const TParamsLoad&) {
    return MakeDialog(format, context, owner)->Edit(fields);
  };
  // These lambdas capture by reference, so dialog must not be kept after this call returns.
  dialog.ConfirmOverwrite = [&ui](std::string_view question) { return ui.AskConfirm(question); };
  dialog.ConfirmOpen = [&ui](std::string_view question) {
    // Only an answer of 1 opens the file; every other value declines.
    return ui.AskTwoButtons(question, "Открыть"_w, "Не открывать"_w, "Вопрос"_w) == 1;
  };
  dialog.ShowError = [&ui](std::string_view message) { ui.ShowError(message); };
  dialog.ShowInfo = [&ui](std::string_view message) { ui.ShowInfo(message); };
  try {
    // A non-null order takes precedence, and selection is then ignored even if given.
    if (order != nullptr)
      return ExecuteOrder(format, order, context, dialog);
    return ExecuteSelection(format, selection, context, dialog);
  } catch (const Error& e) {
    ui.ShowError(e.what());
    return false;
  }
}

}  // namespace rxf::ui
