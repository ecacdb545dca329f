// ramulex-screenshots OUTDIR: renders the main window and every dialog of the desktop to PNG files,
// without a display (run it with QT_QPA_PLATFORM=offscreen), so that they can be looked at.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/screenshots_documents.h"
#include "app/screenshots_orders.h"
#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "ui/about_dlg.h"
#include "ui/btn_dlg2.h"
#include "ui/config_list_dlg.h"
#include "ui/firm_info_dlg.h"
#include "ui/ftp_setup_dlg.h"
#include "ui/main_form.h"
#include "ui/options_dlg.h"
#include "ui/presentation_form.h"
#include "ui/russian_translation.h"
#include "ui/splash_form.h"
#include "ui/ui_resources.h"

using namespace rxf::literals;

namespace {

bool Save(QWidget& widget, const QDir& folder, const char* name) {
  widget.show();
  QApplication::processEvents();
  const QString file = folder.filePath(QString::fromLatin1(name) + ".png");
  const bool saved = widget.grab().save(file);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", file.toLocal8Bit().constData());
  widget.hide();
  return saved;
}

void FillDemoFirm(rxf::TrxfSetup& setup) {
  setup.Name = "ООО «Демо-Окна»"_w;
  setup.Address = "г. Москва, ул. Оконная, д. 1"_w;
  setup.ZipCode = "495"_w;
  setup.Phone1 = "123-45-67"_w;
  setup.EMail = "info@demo-okna.ru"_w;
  setup.Internet = "demo-okna.ru"_w;
  setup.Director = "Петров П. П."_w;
  setup.ftpHost = "ftp.example.org";
  setup.ftpPort = 21;
  setup.AutoReg = true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ramulex-screenshots OUTDIR\n");
    return 2;
  }
  rxf::ui::InstallRussianTranslation(application);
  rxf::ui::InitUiResources();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  folder.mkpath(QStringLiteral("."));

  rxf::TConfiguration config;
  config.ConfigName = "Demo";
  config.DeveloperMode = true;
  rxf::UserStore store(std::filesystem::temp_directory_path() / "ramulex-screenshots.json");
  rxf::RecordingUi ui;
  rxf::TrxfSetup setup(config, store, ui, rxf::DesktopFormats());
  FillDemoFirm(setup);

  bool ok = true;
  rxf::ui::TMainForm main(config, setup, rxf::DesktopFormats());
  main.resize(900, 600);
  main.SetStatusText(0, QStringLiteral("Готово"));
  ok &= Save(main, folder, "main-window");
  rxf::ui::TSplashForm splash;
  splash.SetLabel(QStringLiteral("Загрузка системы..."));
  splash.SetProgress(40);
  ok &= Save(splash, folder, "splash");
  rxf::ui::TConfigListDlg configs({std::string("Demo"), std::string("Основная"_w)}, 0);
  ok &= Save(configs, folder, "config-list");
  rxf::ui::TFirmInfoDlg firm(setup, nullptr);
  ok &= Save(firm, folder, "firm-info");
  rxf::ui::TOptionsDlg options(setup, nullptr);
  ok &= Save(options, folder, "options");
  rxf::ui::TFTPSetupDlg ftp(setup, rxf::DesktopFormats(), nullptr);
  ok &= Save(ftp, folder, "ftp-setup");
  rxf::ui::TAboutDlg about(nullptr);
  ok &= Save(about, folder, "about");
  rxf::ui::TPresentationForm presentation(setup, nullptr);
  ok &= Save(presentation, folder, "presentation");
  rxf::ui::TBtnDlg2 twoButtons(QStringLiteral("Файл экспорта уже существует. Заменить его?"),
                               QStringLiteral("Заменить"), QStringLiteral("Оставить"),
                               QStringLiteral("Экспорт"), nullptr);
  ok &= Save(twoButtons, folder, "two-buttons");
  QMessageBox question(QMessageBox::Question, QStringLiteral("Подтверждение"),
                       QStringLiteral("Создать выборку на основании выделенных заказов?"),
                       QMessageBox::Ok | QMessageBox::Cancel);
  ok &= Save(question, folder, "message-box");
  ok &= rxf::app::SaveOrderScreens(
      setup, [&folder](QWidget& widget, const char* name) { return Save(widget, folder, name); });
  ok &= SaveDocumentWindows(folder, setup, ui);
  std::filesystem::remove(store.File());
  return ok ? 0 : 1;
}
