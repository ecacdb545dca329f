// The desktop's start-up flows, with every dialog answered through the test hook.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "dialog_log.h"
#include "foundation/cp1251.h"
#include "foundation/currency_load_file.h"
#include "foundation/datetime.h"
#include "foundation/installed_configs.h"
#include "foundation/startup.h"
#include "test_home.h"
#include "ui/config_list_dlg.h"
#include "ui/desktop_parts.h"
#include "ui/firm_info_dlg.h"
#include "ui/launch_options.h"
#include "ui/main_form.h"
#include "ui/main_order_commands.h"
#include "ui/order_form.h"
#include "ui/qt_text.h"
#include "ui/qt_ui_services.h"

namespace rxf::ui {

namespace fs = std::filesystem;

// Each test sets up configurations in a temporary home, runs the application the way the binary
// does, and compares the titles and texts of the dialogs it showed, in the order they were shown.
class StartupFlowTest : public QObject {
  Q_OBJECT

 private:
  // A configuration whose catalogue folder holds a copy of the demo catalogue and, unless
  // ini is empty, a settings file with that content (UTF-8 here).
  void AddConfig(const TestHome& home, const std::string& name, const std::string& ini) {
    const fs::path catalogue = home.Path() / name / "catalogue";
    fs::create_directories(catalogue);
    // RXF_DEMO_CATALOGUE is copied in full, so every configuration starts with a working
    // catalogue.
    fs::copy(RXF_DEMO_CATALOGUE, catalogue, fs::copy_options::recursive);
    // The ini text is converted to CP1251 before it is written, so the tests write it in UTF-8. An
    // empty ini leaves no file, which the missing-ini test relies on.
    if (!ini.empty())
      TestHome::Put(catalogue / "RXFurniture.ini", Utf8ToCp1251(ini));
    UserStore store(UserStore::DefaultFile());
    // The configuration is recorded in the user store under the temporary home with its catalogue,
    // server and reports folders and an empty fourth path.
    AddInstalledConfig(store, name,
                       {(catalogue).string(), (home.Path() / name / "server").string(),
                        (home.Path() / name / "reports").string(), ""},
                       false);
  }

  // Runs the application as ramulex-gui would; the main window, once shown, is closed at once.
  void Run(const std::vector<std::string>& args, bool* mainWindowShown = nullptr,
           const std::function<void(TDesktopParts&)>& inspect = {}) {
    QtUiServices ui;
    UserStore store(UserStore::DefaultFile());
    TRunContext run{store, ui, DesktopFormats(), {}, nullptr};
    TDesktopParts parts(run);
    // The timer fires every 10 ms on the event loop that RunApplication runs. The first tick that
    // finds the main form visible records it, runs the inspection while the window is up, and then
    // closes it.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
      if (parts.MainForm() != nullptr && parts.MainForm()->isVisible()) {
        if (mainWindowShown != nullptr)
          *mainWindowShown = true;
        if (inspect)
          inspect(parts);
        parts.MainForm()->close();
      }
    });
    closer.start();
    const TLaunchOptions options = ParseLaunchOptions(args);
    // With no --config name, the chooser falls back to the configuration dialog.
    RunApplication(run, parts, options.Params, MakeConfigChooser(options.ConfigName));
  }

  // The firm has a name other than the placeholder, a phone number and an e-mail address, so it
  // passes the firm check; the failing-firm tests use weaker variants.
  static inline const std::string kValidFirm =
      "[Firm]\r\nName=ООО Окна\r\nPhone1=123\r\nEMail=a@b.ru\r\n";

  // The currency dialog that a run opens at its first start of a day (rates load automatically
  // unless the settings say otherwise).
  static QString CurrencyDialog() {
    // The title holds today's short date, so the expected lists match runs made on the current
    // day.
    return "Курсы валют на " + ToQ(FormatShortDate(DesktopFormats(), Today()));
  }

 private slots:
  void noConfigurationEndsWithTheInstallMessage() {
    TestHome home;
    DialogLog log;
    // No configuration is registered, so the run stops at the install error before any other
    // dialog.
    Run({"ramulex-gui"});
    QCOMPARE(log.shown,
             QStringList{"Ошибка: В системе не установлены пути доступа к базам данных!\n"
                         "Инсталлируйте заново программу!"});
  }

  void oneConfigurationStillAsksAndReachesTheMainWindow() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    QStringList offered;
    log.handlers["Конфигурация"] = [&](QDialog& dialog) {
      const auto* combo = static_cast<TConfigListDlg&>(dialog).ConfigCombo();
      for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
      return int(QDialog::Accepted);
    };
    bool shown = false;
    // /NoPresentation skips the presentation window (compare the presentation test). The chooser
    // is still shown even though only one configuration exists.
    Run({"ramulex-gui", "/NoPresentation"}, &shown);
    QCOMPARE(offered, QStringList{"Main"});
    QCOMPARE(log.shown, (QStringList{"Конфигурация", CurrencyDialog()}));
    QVERIFY(shown);
  }

  void aCancelledChoiceEndsSilently() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    // Rejecting the choice ends the run before any message box or main window appears.
    log.handlers["Конфигурация"] = [](QDialog&) { return int(QDialog::Rejected); };
    bool shown = false;
    Run({"ramulex-gui"}, &shown);
    QCOMPARE(log.shown, QStringList{"Конфигурация"});
    QVERIFY(!shown);
  }

  void configSwitchPicksWithoutTheDialogIgnoringCase() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    AddConfig(home, "Other", "");
    DialogLog log;
    bool shown = false;
    // "main" selects "Main" regardless of case. The presentation is also switched off by
    // "x/nopresentationx", because no presentation title is logged even though the switch sits
    // inside a longer argument.
    Run({"ramulex-gui", "--config", "main", "x/nopresentationx"}, &shown);
    QCOMPARE(log.shown, QStringList{CurrencyDialog()});
    QVERIFY(shown);
  }

  void configSwitchNamingNoConfigurationIsReported() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    // The name is checked against the installed list, and a missing name ends the run with the
    // error shown below.
    Run({"ramulex-gui", "--config", "Нет"});
    QCOMPARE(log.shown, QStringList{"Ошибка: Ошибка открытия конфигурации Нет!\n"
                                    "Указанная конфигурация не числиться в списке."});
  }

  void aMissingIniEndsWithTheWarning() {
    TestHome home;
    // An empty ini means no settings file is written, so the run stops with the warning.
    AddConfig(home, "Main", "");
    DialogLog log;
    bool shown = false;
    Run({"ramulex-gui", "--config", "Main"}, &shown);
    QCOMPARE(log.shown,
             QStringList{"Предупреждение: Не найден файл конфигурации! Переустановите программу "
                         "или произведите настройку вручную!"});
    QVERIFY(!shown);
  }

  void aFailingFirmCheckOpensTheFirmDialogAndEnds() {
    TestHome home;
    // The placeholder name fails the firm check. Once the dialog is accepted, the run asks for a
    // restart and the new name is saved in CP1251.
    AddConfig(home, "Main", "[Firm]\r\nName=Наименование Вашей организации\r\n");
    DialogLog log;
    log.handlers["Реквизиты фирмы"] = [](QDialog& dialog) {
      auto& firm = static_cast<TFirmInfoDlg&>(dialog);
      firm.Edit(&TrxfSetup::Name)->setText("ООО Рамы");
      return int(QDialog::Accepted);
    };
    bool shown = false;
    Run({"ramulex-gui", "--config", "Main"}, &shown);
    QCOMPARE(
        log.shown,
        (QStringList{"Предупреждение: Пропишите корректно наименование Вашей организации!",
                     "Реквизиты фирмы", "Предупреждение: Необходимо перезапустить программу!"}));
    QVERIFY(!shown);
    const std::string ini = TestHome::Get(home.Path() / "Main/catalogue/RXFurniture.ini");
    QVERIFY(ini.find(Utf8ToCp1251("Name=ООО Рамы")) != std::string::npos);
  }

  void aCancelledFirmDialogEndsWithoutTheRestartWarning() {
    TestHome home;
    // "Телефон" is not accepted as a contact number. Cancelling the firm dialog skips both saving
    // the firm and the restart warning.
    AddConfig(home, "Main", "[Firm]\r\nName=ООО Окна\r\nPhone1=Телефон\r\n");
    DialogLog log;
    log.handlers["Реквизиты фирмы"] = [](QDialog&) { return int(QDialog::Rejected); };
    Run({"ramulex-gui", "--config", "Main"});
    QCOMPARE(log.shown, (QStringList{"Предупреждение: Пропишите корректно как минимум один "
                                     "контактный номер для связи!",
                                     "Реквизиты фирмы"}));
  }

  void theMainWindowNamesTheConfigurationAndHasTheCatalogue() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    QString caption;
    bool catalogueOpen = false;
    Run({"ramulex-gui", "/nopresentation", "--config", "Main"}, nullptr, [&](TDesktopParts& parts) {
      caption = parts.MainForm()->windowTitle();
      catalogueOpen = parts.Catalogue() != nullptr;
    });
    QCOMPARE(log.shown, QStringList{CurrencyDialog()});
    // The caption joins the product title and the configuration name in brackets.
    QCOMPARE(caption, QString("Ramulex ZUZADEVOR: [Main]"));
    QVERIFY(catalogueOpen);
  }

  // With the catalogue and the registry open, an order window's positions are made and changed
  // through the fittings dialog.
  void anOrderWindowOffersNewAndChangedPositions() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    bool newPosition = false;
    bool addButton = false;
    Run({"ramulex-gui", "/nopresentation", "--config", "Main"}, nullptr, [&](TDesktopParts& parts) {
      // The main form is made the active window before the new-order action is triggered.
      // ActiveOrder then reads the order window that the action opened.
      QApplication::setActiveWindow(parts.MainForm());
      parts.MainForm()->Actions().NewOrderItem->trigger();
      const TOrderForm* order = parts.MainForm()->OrderCommands()->ActiveOrder();
      newPosition = order && order->Actions().NewPosItem->isEnabled();
      addButton = parts.MainForm()->ToolBars().NewPosBut->isEnabled();
    });
    QVERIFY(newPosition);
    QVERIFY(addButton);
  }

  void thePresentationIsTheFirstActionUnlessSwitchedOff() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    DialogLog log;
    Run({"ramulex-gui", "--config", "Main"});
    // Without the switch, the presentation window titled with the product name comes first, and
    // the currency dialog follows it.
    QCOMPARE(log.shown, (QStringList{"Ramulex ZUZADEVOR", CurrencyDialog()}));
  }

  void theCurrencyDialogOpensAtTheFirstStartOfADay() {
    TestHome home;
    AddConfig(home, "Main", kValidFirm);
    // Both runs happen on the same day: the first loads the rates and shows the dialog, the second
    // shows nothing. The date stored in server/Ramulex.lcu is what tells them apart, and
    // value_or(0) makes the test fail if that file is missing.
    for (const bool first : {true, false}) {
      DialogLog log;
      Run({"ramulex-gui", "/nopresentation", "--config", "Main"});
      QCOMPARE(log.shown, first ? QStringList{CurrencyDialog()} : QStringList{});
    }
    QCOMPARE(ReadLastCurrencyLoad((home.Path() / "Main/server/Ramulex.lcu").string()).value_or(0),
             Today());
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::StartupFlowTest)
#include "startup_flow_test.moc"
