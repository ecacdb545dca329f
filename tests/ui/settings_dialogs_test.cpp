// The settings dialogs: filled from the settings, OK copies every field back, Cancel changes
// nothing; the message boxes and the two-button box answer as the core expects.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "dialog_log.h"
#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "test_home.h"
#include "ui/btn_dlg2.h"
#include "ui/firm_info_dlg.h"
#include "ui/ftp_setup_dlg.h"
#include "ui/num_edit.h"
#include "ui/options_dlg.h"
#include "ui/qt_text.h"
#include "ui/qt_ui_services.h"
#include "ui/russian_translation.h"

namespace rxf::ui {

// Each test builds fresh settings inside a TestHome and answers the dialog through a DialogLog
// handler keyed by its title. The handler edits the widgets and returns the code that Execute
// turns into its result, so no window waits for a user.
class SettingsDialogsTest : public QObject {
  Q_OBJECT

  struct Settings {
    TConfiguration config;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi ui;
    // The members are declared in this order because setup is built from config, store and ui, and
    // C++ constructs members in declaration order.
    TrxfSetup setup{config, store, ui, DesktopFormats()};
  };

 private slots:
  // A true confirm makes the handler accept the dialog and a false one makes it reject. The ftp
  // and firm tests reuse this same table.
  void options_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }

  void options() {
    QFETCH(bool, confirm);
    TestHome home;
    Settings s;
    // AutoReg starts true and the other four flags start false, so toggling all five gives a clear
    // result: OK turns AutoReg false and the rest true, while Cancel keeps the starting values.
    s.setup.AutoReg = true;
    s.setup.AutoLoadCurrency = false;
    DialogLog log;
    log.handlers["Параметры"] = [&](QDialog& dialog) {
      auto& options = static_cast<TOptionsDlg&>(dialog);
      // Rejecting here makes the ok row fail, because Execute would then return false against an
      // expected true. That shows the checkbox was filled from the settings before it was toggled.
      if (!options.Check(&TrxfSetup::AutoReg)->isChecked())
        return int(QDialog::Rejected);  // not filled from the settings
      for (bool TrxfSetup::*field :
           {&TrxfSetup::AlertIfNotFull, &TrxfSetup::AutoLoadCurrency, &TrxfSetup::AutoReg,
            &TrxfSetup::AutoOpenReg, &TrxfSetup::MoveToRecycled})
        options.Check(field)->toggle();
      return int(confirm ? QDialog::Accepted : QDialog::Rejected);
    };
    // The dialog is a temporary object; the comparisons below check that Execute wrote the fields
    // back only when it was accepted.
    QCOMPARE(TOptionsDlg(s.setup, nullptr).Execute(), confirm);
    QCOMPARE(s.setup.AutoReg, !confirm);
    QCOMPARE(s.setup.AutoLoadCurrency, confirm);
    QCOMPARE(s.setup.AlertIfNotFull, confirm);
    QCOMPARE(s.setup.AutoOpenReg, confirm);
    QCOMPARE(s.setup.MoveToRecycled, confirm);
  }

  void ftp_data() { options_data(); }

  void ftp() {
    QFETCH(bool, confirm);
    TestHome home;
    Settings s;
    s.setup.ftpHost = "ftp.example.org";
    s.setup.ftpPort = 21;
    DialogLog log;
    QString shownPort;
    log.handlers["Настройка FTP"] = [&](QDialog& dialog) -> int {
      auto& ftp = static_cast<TFTPSetupDlg&>(dialog);
      // The port is read before the edits, so the test checks that the stored 21 is shown as the
      // text "21".
      shownPort = ftp.Port()->text();
      ftp.Host()->setText("files.example.org");
      ftp.Port()->SetAsInteger(2121);
      ftp.UserName()->setText("окна");
      ftp.Password()->setText("секрет");
      ftp.Dir()->setText("/in");
      ftp.Upload()->setChecked(true);
      return int(confirm ? QDialog::Accepted : QDialog::Rejected);
    };
    QCOMPARE(TFTPSetupDlg(s.setup, DesktopFormats(), nullptr).Execute(), confirm);
    QCOMPARE(shownPort, QString("21"));
    QCOMPARE(s.setup.ftpHost, std::string(confirm ? "files.example.org" : "ftp.example.org"));
    QCOMPARE(s.setup.ftpPort, confirm ? 2121 : 21);
    // The user name and password start empty, so after Cancel they must still be empty. After OK
    // they must equal the _w form of the typed text.
    QCOMPARE(s.setup.ftpUserName, confirm ? std::string("окна"_w) : std::string());
    QCOMPARE(s.setup.ftpPassword, confirm ? std::string("секрет"_w) : std::string());
    QCOMPARE(s.setup.ftpUpload, confirm);
  }

  void firm_data() { options_data(); }

  void firm() {
    QFETCH(bool, confirm);
    TestHome home;
    Settings s;
    s.setup.Name = "ООО Окна"_w;
    DialogLog log;
    QString shownName;
    log.handlers["Реквизиты фирмы"] = [&](QDialog& dialog) -> int {
      auto& firm = static_cast<TFirmInfoDlg&>(dialog);
      shownName = firm.Edit(&TrxfSetup::Name)->text();
      firm.Edit(&TrxfSetup::Phone3)->setText("333");
      firm.Edit(&TrxfSetup::BookKeeper)->setText("Иванова");
      return int(confirm ? QDialog::Accepted : QDialog::Rejected);
    };
    // Phone3 and BookKeeper start empty, so after a rejected dialog they stay empty.
    QCOMPARE(EditFirmInfo(s.setup, nullptr), confirm);
    QCOMPARE(shownName, QString("ООО Окна"));
    QCOMPARE(s.setup.Phone3, confirm ? std::string("333") : std::string());
    QCOMPARE(s.setup.BookKeeper, confirm ? std::string("Иванова"_w) : std::string());
  }

  void firmLogoIsPreviewed() {
    TestHome home;
    Settings s;
    // A 40×20 red PNG is written into the temporary home, and the dialog is only constructed,
    // never executed. So the logo preview must be loaded by the constructor.
    const QString file = QString::fromStdString((home.Path() / "logo.png").string());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(file));
    s.setup.Logo = FromQ(file);
    TFirmInfoDlg dialog(s.setup, nullptr);
    QVERIFY(!dialog.LogoPreview()->pixmap().isNull());
  }

  void russianStandardButtons() {
    // With the translation installed, the standard Cancel button reads "Отмена". AskConfirm
    // returns false when the box answers Cancel, and the log records "title: text".
    QVERIFY(InstallRussianTranslation(*QCoreApplication::instance()));
    DialogLog log;
    QString cancelText;
    log.handlers["Подтверждение"] = [&](QDialog& dialog) {
      cancelText = static_cast<QMessageBox&>(dialog).button(QMessageBox::Cancel)->text();
      return int(QMessageBox::Cancel);
    };
    QtUiServices ui;
    QVERIFY(!ui.AskConfirm("Удалить?"_w));
    QCOMPARE(cancelText, QString("Отмена"));
    QCOMPARE(log.shown, QStringList{"Подтверждение: Удалить?"});
  }

  void twoButtonsAnswer_data() {
    // The value is the button number that AskTwoButtons is expected to return.
    QTest::addColumn<int>("press");  // 0: closed otherwise
    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
    QTest::newRow("closed") << 0;
  }

  void twoButtonsAnswer() {
    QFETCH(int, press);
    DialogLog log;
    log.handlers["Выбор"] = [&](QDialog& dialog) {
      auto& box = static_cast<TBtnDlg2&>(dialog);
      // The handler always returns Rejected, so the answer must come from which button was
      // clicked. When no button is clicked, AskTwoButtons returns 0.
      if (press == 1)
        box.Button1()->click();
      if (press == 2)
        box.Button2()->click();
      return int(QDialog::Rejected);
    };
    QtUiServices ui;
    QCOMPARE(ui.AskTwoButtons("Что делать?"_w, "Заменить"_w, "Оставить"_w, "Выбор"_w), press);
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::SettingsDialogsTest)
#include "settings_dialogs_test.moc"
