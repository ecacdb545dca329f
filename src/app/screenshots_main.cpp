// ramulex-screenshots OUTDIR: renders the main window and every dialog of the desktop to PNG files,
// without a display (run it with QT_QPA_PLATFORM=offscreen), so that they can be looked at.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/screenshots_documents.h"
#include "app/screenshots_orders.h"
#include "catalogue/catalogue_editor.h"
#include "catalogue/catalogue_import.h"
#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "ui/about_dlg.h"
#include "ui/ani_form.h"
#include "ui/btn_dlg2.h"
#include "ui/catalog_dlg.h"
#include "ui/config_list_dlg.h"
#include "ui/currency_dlg.h"
#include "ui/firm_info_dlg.h"
#include "ui/ftp_setup_dlg.h"
#include "ui/lookup2_dlg.h"
#include "ui/main_form.h"
#include "ui/modal.h"
#include "ui/options_dlg.h"
#include "ui/presentation_form.h"
#include "ui/price_group_dlg.h"
#include "ui/russian_translation.h"
#include "ui/splash_form.h"
#include "ui/ui_resources.h"

using namespace rxf::literals;

namespace {

// Shows the widget, lets pending events lay it out and paint, grabs it into name.png in folder and
// hides it again. The outcome is printed as wrote or FAILED and returned, so callers can fold it
// into one result.
bool Save(QWidget& widget, const QDir& folder, const char* name) {
  widget.show();
  QApplication::processEvents();
  const QString file = folder.filePath(QString::fromLatin1(name) + ".png");
  const bool saved = widget.grab().save(file);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", file.toLocal8Bit().constData());
  widget.hide();
  return saved;
}

// Fills the firm, contact and FTP fields of setup before the dialogs that take setup are pictured,
// so they do not show empty fields.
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

// The reference dialogs over the demo catalogue: imported into a catalogue file of their own,
// and once more as delivered (CSV files), read-only.
bool SaveReferenceDialogsIn(const std::filesystem::path& base, const rxf::TrxfSetup& setup,
                            const QDir& folder) {
  namespace fs = std::filesystem;
  // The imported copy is a catalogue file built from the CSV files; the callback ignores each
  // table it is handed.
  fs::create_directories(base / "imported");
  rxf::ImportCatalogue(RXF_DEMO_CATALOGUE, base / "imported" / rxf::kCatalogueFileName,
                       [](const rxf::MemoryTable&) {});
  // fs::copy fails on files that already exist, which is why SaveReferenceDialogs clears base
  // before calling this.
  fs::copy(RXF_DEMO_CATALOGUE, base / "delivered", fs::copy_options::recursive);
  // Each catalogue is opened and wrapped in an editor of its own; the currency, price group and
  // catalogue dialogs take the editor.
  const auto dm = rxf::OpenCatalogue(base / "imported");
  rxf::TCatalogueEditor editor(*dm, base / "imported");
  const auto deliveredDm = rxf::OpenCatalogue(base / "delivered");
  rxf::TCatalogueEditor delivered(*deliveredDm, base / "delivered");
  const rxf::FormatSettings formats = rxf::DesktopFormats();

  bool ok = true;
  rxf::ui::TCurrencyDlg rates(editor, formats, QStringLiteral("Курсы валют на 13.12.2026"),
                              nullptr);
  ok &= Save(rates, folder, "currency");
  rxf::TRecClipBoard clipboard;
  rxf::ui::TPriceGroupDlg groups(editor, clipboard, setup, formats, nullptr);
  ok &= Save(groups, folder, "price-groups");
  // Both catalogue dialogs are given the same 1100 by 700 rectangle.
  const QRect mainArea(0, 0, 1100, 700);
  rxf::ui::TCatalogDlg articles(editor, formats, mainArea, nullptr);
  ok &= Save(articles, folder, "catalogue");
  rxf::ui::TCatalogDlg readOnly(delivered, formats, mainArea, nullptr);
  ok &= Save(readOnly, folder, "catalogue-read-only");
  {
    // The chooser runs modally: the hook takes its picture while it is up.
    rxf::ui::ModalHookScope hook([&](QDialog& dialog) {
      // Returning Rejected makes the chooser come back as cancelled right after the picture; the
      // hook is confined to this block.
      ok &= Save(dialog, folder, "article-chooser");
      return int(QDialog::Rejected);
    });
    // The first three article rows are offered as the alternatives.
    const auto rows = dm->T_FrnArt().Rows().first(3);
    // MakeArticleChooser returns a callable, invoked at once with the title, the prompt, the two
    // column names and the rows.
    rxf::ui::MakeArticleChooser(*dm, nullptr)(
        {std::string("Список артикулов"_w),
         std::string("В документации присутствует несколько альтернативных вариантов. "
                     "Выберите нужный элемент."_w),
         "CatalogID", "CatalogNameLookup", rows});
  }
  rxf::ui::TAniForm progress(nullptr);
  progress.ProgressBar()->setValue(40);
  ok &= Save(progress, folder, "progress");
  return ok;
}

// Clears leftovers of an earlier run before the catalogue copies are made, removes the folder
// again afterwards and returns what the dialogs reported.
bool SaveReferenceDialogs(const rxf::TrxfSetup& setup, const QDir& folder) {
  const auto base = std::filesystem::temp_directory_path() / "ramulex-screenshots-catalogue";
  std::filesystem::remove_all(base);
  const bool ok = SaveReferenceDialogsIn(base, setup, folder);
  std::filesystem::remove_all(base);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object comes before the argument check, since every widget below needs it; a
  // wrong argument count exits with 2.
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ramulex-screenshots OUTDIR\n");
    return 2;
  }
  // Translation and resources are installed before any widget is created, so every picture uses
  // them.
  rxf::ui::InstallRussianTranslation(application);
  rxf::ui::InitUiResources();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath on "." creates the output folder with any missing parents.
  folder.mkpath(QStringLiteral("."));

  rxf::TConfiguration config;
  config.ConfigName = "Demo";
  config.DeveloperMode = true;
  // The setup's user settings go to a JSON file in the temp folder, deleted once all pictures are
  // taken.
  rxf::UserStore store(std::filesystem::temp_directory_path() / "ramulex-screenshots.json");
  rxf::RecordingUi ui;
  rxf::TrxfSetup setup(config, store, ui, rxf::DesktopFormats());
  FillDemoFirm(setup);

  // Each result is folded in with &=, so one failure gives exit code 1 while the remaining
  // pictures are still taken.
  bool ok = true;
  rxf::ui::TMainForm main(config, setup, rxf::DesktopFormats());
  main.resize(900, 600);
  main.SetStatusText(0, QStringLiteral("Готово"));
  ok &= Save(main, folder, "main-window");
  rxf::ui::TSplashForm splash;
  splash.SetLabel(QStringLiteral("Загрузка системы..."));
  splash.SetProgress(40);
  ok &= Save(splash, folder, "splash");
  // Two configuration names, the first one current.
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
  // Save only shows the message box instead of executing it, so the picture is taken without
  // blocking.
  QMessageBox question(QMessageBox::Question, QStringLiteral("Подтверждение"),
                       QStringLiteral("Создать выборку на основании выделенных заказов?"),
                       QMessageBox::Ok | QMessageBox::Cancel);
  ok &= Save(question, folder, "message-box");
  ok &= SaveReferenceDialogs(setup, folder);
  // The order screens get Save with this folder bound; they run before SaveDocumentWindows, which
  // resets the window state they leave in setup.
  ok &= rxf::app::SaveOrderScreens(
      setup, [&folder](QWidget& widget, const char* name) { return Save(widget, folder, name); });
  ok &= SaveDocumentWindows(folder, setup, ui);
  std::filesystem::remove(store.File());
  return ok ? 0 : 1;
}
