// The fittings dialog on the demo catalogue: every demo position built through it as a user
// would gives what the command line calculates; the arrangements and their lists; switching
// sashes keeps every choice; reopening keeps latches and additional kits; the OK checks, Cancel,
// the item list page ("Спецификация") with its articles by hand, the user's handle height.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

#include "catalogue/comp_lookups.h"
#include "dialog_log.h"
#include "fittings_answers.h"
#include "fittings_desk.h"
#include "foundation/cp1251.h"
#include "model/kit_kinds.h"
#include "model/mat_list_item.h"
#include "selection/property_sections.h"
#include "ui/add_kits_page.h"
#include "ui/change_furn_dlg.h"
#include "ui/num_edit.h"
#include "ui/property_inspector.h"
#include "ui/qt_text.h"
#include "ui/select_complect_dlg.h"
#include "ui/spec_page.h"

namespace rxf::ui {

namespace {

using namespace rxf::literals;

// Converts each logged message to a QString, in the order shown, so tests can compare the messages
// the user saw.
QStringList Shown(const RecordingUi& ui) {
  QStringList shown;
  for (const auto& entry : ui.Entries())
    shown << ToQ(entry.text);
  return shown;
}

// The demo catalogue with door handles of groups 33 and 34 and locks of groups 43 and 44.
const TDM& DoorLocksCatalogue() {
  // Static, so the copied files outlive this call and stay readable for the whole test run.
  static QTemporaryDir folder;
  static std::unique_ptr<TDM> dm;
  // The catalogue is built once: the demo CSV files are copied, four kits are appended to
  // FrnComp.csv, and the folder is read. Later calls return the same catalogue.
  if (!dm) {
    const QDir demo(RXF_DEMO_CATALOGUE);
    for (const QString& file : demo.entryList({"*.csv"}))
      QFile::copy(demo.filePath(file), folder.filePath(file));
    QFile kits(folder.filePath("FrnComp.csv"));
    kits.open(QIODevice::Append);
    // Each appended row takes its id and group number from these pairs; every other field is the
    // same for all four rows.
    for (const auto& [id, group] : {std::pair{"1204-GR-33", 33}, std::pair{"1204-GR-34", 34},
                                    std::pair{"1204-ZM-43", 43}, std::pair{"1204-ZM-44", 44}})
      kits.write(
          QString("%1,%2,0,0,Комплект %1,,,0,100,12632256,1,1,1204,0,,,,,1,Комплект %1,,0,0,0,0\n")
              .arg(id)
              .arg(group)
              .toUtf8());
    kits.close();
    CsvCatalogueReader reader(folder.path().toStdString());
    dm = std::make_unique<TDM>(reader);
  }
  return *dm;
}

// Runs steps on the open dialog (their checks may fail the test), then answers it.
DialogLog::Handler Answer(int answer, std::function<void(TSetFurnDlg&)> steps) {
  // A failing QCOMPARE or QVERIFY returns only from steps, so the handler still returns answer and
  // the dialog closes. The cast means this handler may only be registered under the fittings
  // dialog's title.
  return [answer, steps](QDialog& shown) {
    steps(static_cast<TSetFurnDlg&>(shown));
    return answer;
  };
}

}  // namespace

class SetFurnDlgTest : public QObject {
  Q_OBJECT

 private slots:
  // Every window file is tagged kWindowObject; the door file gets its own row with kDoorObject.
  void demoPositionsBuiltThroughTheDialog_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("objectType");
    for (const char* file :
         {"okno-1-stvorka-700x1400.json", "okno-2-stvorki-shtulp.json",
          "okno-2-stvorki-impost-1210.json", "okno-arochnoe.json", "okno-treugolnoe.json"})
      QTest::newRow(file) << QString::fromLatin1(file) << int(kWindowObject);
    QTest::newRow("dver-vhodnaya.json") << "dver-vhodnaya.json" << int(kDoorObject);
  }

  void demoPositionsBuiltThroughTheDialog() {
    QFETCH(QString, file);
    QFETCH(int, objectType);
    FittingsDesk desk(file, static_cast<std::uint8_t>(objectType));
    // The expected result comes from the command-line calculation on the same input. The dialog is
    // then filled by hand and must match it.
    const app::TCalculatedPosition expected =
        app::CalculatePosition(DemoCatalogue(), DesktopFormats(), desk.input, nullptr);
    DialogLog log;
    QString failure;
    // ChooseKits picks each kit as a user would and records the first problem in failure. The
    // handler accepts only if every choice succeeded, and failure is reported after Execute
    // returns.
    log.handlers["Фурнитура"] = [&](QDialog& shown) {
      auto& dialog = static_cast<TSetFurnDlg&>(shown);
      const bool chosen = ChooseKits(dialog, log, DemoCatalogue(), desk.input,
                                     desk.position->HasTwoSashes(), failure);
      return int(chosen ? QDialog::Accepted : QDialog::Rejected);
    };
    TSetFurnDlg dialog(desk.Context(), nullptr);
    const bool confirmed = dialog.Execute(desk.position.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(Shown(desk.ui), QStringList());
    QVERIFY(confirmed);
    // Guards the comparison that follows, so it cannot pass with two empty item lists.
    QVERIFY(!Items(*expected.Position->Flugel1).isEmpty());
    QCOMPARE(Items(*desk.position->Flugel1), Items(*expected.Position->Flugel1));
    QCOMPARE(Items(*desk.position->Flugel2), Items(*expected.Position->Flugel2));
    QCOMPARE(desk.position->Price.ToText(), expected.Position->Price.ToText());
  }

  void arrangementsOfferTheirMainKits_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("sash");
    QTest::addColumn<QStringList>("mainKits");
    QTest::addColumn<QString>("captions");  // of the two sash buttons, "|" between
    QTest::addColumn<bool>("twoSashControls");
    QTest::newRow("single sash: sub-group 0")
        << "okno-1-stvorka-700x1400.json" << int(kWindowObject) << 0
        << QStringList{"1204-PO-L", "1204-PO-R"} << "Левая створка|Правая створка" << false;
    QTest::newRow("left main, left sash: 11")
        << "okno-2-stvorki-impost-1210.json" << int(kWindowObject) << 0 << QStringList{"1210-PO-L"}
        << "Левая створка (Главная)|Правая створка" << true;
    QTest::newRow("left main, right sash: 22, 23, 24")
        << "okno-2-stvorki-impost-1210.json" << int(kWindowObject) << 1 << QStringList{"1210-PO-R"}
        << "Левая створка (Главная)|Правая створка" << true;
    QTest::newRow("right main, right sash: 21")
        << "okno-2-stvorki-shtulp.json" << int(kWindowObject) << 1 << QStringList{"1204-SHT-PO-R"}
        << "Левая створка|Правая створка (Главная)" << true;
    QTest::newRow("right main, left sash: 12, 13, 14")
        << "okno-2-stvorki-shtulp.json" << int(kWindowObject) << 0 << QStringList{"1204-SHT-L"}
        << "Левая створка|Правая створка (Главная)" << true;
    QTest::newRow("door") << "dver-vhodnaya.json" << int(kDoorObject) << 0
                          << QStringList{"1204-DV-L"} << "Левая створка|Правая створка" << false;
  }

  void arrangementsOfferTheirMainKits() {
    QFETCH(QString, file);
    QFETCH(int, objectType);
    QFETCH(int, sash);
    QFETCH(QStringList, mainKits);
    QFETCH(QString, captions);
    QFETCH(bool, twoSashControls);
    FittingsDesk desk(file, static_cast<std::uint8_t>(objectType));
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      // With a single sash, both sash buttons are disabled and unchecked. With two, only the
      // current sash's button is checked, and the latch combo, the stulp combo and the label are
      // enabled only in that case.
      const bool single = !twoSashControls;
      for (int button : {0, 1}) {
        QCOMPARE(dialog.SashButton(button)->isEnabled(), twoSashControls);
        QCOMPARE(dialog.SashButton(button)->isChecked(), !single && button == dialog.CurrentSash());
      }
      QCOMPARE(dialog.SashButton(0)->text() + "|" + dialog.SashButton(1)->text(), captions);
      QCOMPARE(dialog.KitCombo(kLatchKit)->isEnabled(), twoSashControls);
      QCOMPARE(dialog.StulpCombo()->isEnabled(), twoSashControls);
      QCOMPARE(dialog.ShowLabel()->isEnabled(), twoSashControls);
      // Single-sash rows use sash 0, which must already be the current sash, since no button can
      // be clicked.
      if (!single)
        dialog.SashButton(sash)->click();
      QCOMPARE(dialog.CurrentSash(), sash);
      QCOMPARE(Offered(dialog.KitCombo(kMainKit)), mainKits);
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(!dialog.Execute(desk.position.get()));
    QCOMPARE(log.shown, QStringList{"Фурнитура"});
  }

  void handlesLimitAndClearTheLock_data() {
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QStringList>("locks");
    // Which locks are offered depends on the handle chosen. The door-handle row expects all three
    // locks that this catalogue holds.
    QTest::newRow("door handle of group 31: every door lock")
        << "1204-GR-D" << QStringList{"1204-ZM-35", "1204-ZM-43", "1204-ZM-44"};
    QTest::newRow("handle of group 33: groups 41, 43, 42")
        << "1204-GR-33" << QStringList{"1204-ZM-35", "1204-ZM-43"};
    QTest::newRow("handle of group 34: groups 41, 44, 42")
        << "1204-GR-34" << QStringList{"1204-ZM-35", "1204-ZM-44"};
  }

  void handlesLimitAndClearTheLock() {
    QFETCH(QString, handle);
    QFETCH(QStringList, locks);
    // Uses the catalogue with the added group 33, 34, 43 and 44 kits, so those handles and locks
    // can be picked.
    FittingsDesk desk("dver-vhodnaya.json", kDoorObject, DoorLocksCatalogue());
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      QVERIFY(Pick(dialog.KitCombo(kHandleKit), handle.toStdString()));
      QCOMPARE(Offered(dialog.KitCombo(kLockKit)), locks);
      QVERIFY(Pick(dialog.KitCombo(kLockKit), locks.back().toStdString()));
      // Another handle, or none, clears the lock.
      QVERIFY(
          Pick(dialog.KitCombo(kHandleKit), handle == "1204-GR-D" ? "1204-GR-33" : "1204-GR-D"));
      QCOMPARE(dialog.KitCombo(kLockKit)->Id(), "");
      QVERIFY(Pick(dialog.KitCombo(kLockKit), "1204-ZM-35"));
      // Delete on the handle combo clears the handle, and with it the lock picked just before.
      QTest::keyClick(dialog.KitCombo(kHandleKit), Qt::Key_Delete);
      QCOMPARE(dialog.KitCombo(kHandleKit)->Id(), "");
      QCOMPARE(dialog.KitCombo(kLockKit)->Id(), "");
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    dialog.Execute(desk.position.get());
    QCOMPARE(log.shown, QStringList{"Фурнитура"});
  }

  void switchingSashesTwiceKeepsEveryChoice() {
    FittingsDesk desk("okno-2-stvorki-shtulp.json");
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      QString failure;
      // The sash the dialog opens on is filled from the second sash's input, so its snapshot is
      // named rightShown.
      QVERIFY2(ChooseSash(dialog, log, DemoCatalogue(), desk.input.Fittings.Flugel2, failure),
               qPrintable(failure));
      // Snapshot of everything the user can set on the shown sash: the id of every kit kind, the
      // inspector's collected lines and the dorn combo's text.
      const auto shownChoice = [&dialog] {
        QStringList shown;
        for (int kind = 0; kind < kKitKindCount; ++kind)
          shown << ToQ(dialog.KitCombo(kind)->Id());
        for (const std::string& line : dialog.Inspector()->Sections().Collect(DemoCatalogue()))
          shown << ToQ(line);
        shown << dialog.DornCombo()->currentText();
        return shown;
      };
      const QStringList rightShown = shownChoice();
      // Checks that the inspector lines are really part of the snapshot, so the comparisons below
      // also cover the tree.
      QVERIFY(rightShown.contains("1=1302"));
      // Closing the main-kit list rebuilds the tree; the values chosen stay.
      QVERIFY(Pick(dialog.KitCombo(kMainKit), "1204-SHT-PO-R"));
      QCOMPARE(shownChoice(), rightShown);
      dialog.SashButton(0)->click();
      // The result is not checked here; any problem lands in failure, which is checked at the end.
      ChooseSash(dialog, log, DemoCatalogue(), desk.input.Fittings.Flugel1, failure);
      // Selects the dorn entry whose item data is 202, so the left snapshot also holds a value set
      // straight on the combo.
      dialog.DornCombo()->setCurrentIndex(dialog.DornCombo()->findData(202));
      const QStringList leftShown = shownChoice();
      // Two full rounds show that repeated switching neither loses nor mixes the two sashes'
      // choices.
      for (int round = 0; round < 2; ++round) {
        dialog.SashButton(1)->click();
        QCOMPARE(shownChoice(), rightShown);
        dialog.SashButton(0)->click();
        QCOMPARE(shownChoice(), leftShown);
      }
      dialog.SashButton(0)->click();  // the sash already shown: nothing moves
      QCOMPARE(shownChoice(), leftShown);
      dialog.SashButton(1)->click();
      QCOMPARE(shownChoice(), rightShown);
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    dialog.Execute(desk.position.get());
    QCOMPARE(log.shown.size(), 1);
  }

  void reopeningKeepsLatchesAndAdditionalKits_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("latches") << "okno-2-stvorki-shtulp.json";
    QTest::newRow("additional kits") << "okno-1-stvorka-700x1400.json";
  }

  void reopeningKeepsLatchesAndAdditionalKits() {
    QFETCH(QString, file);
    FittingsDesk desk(file);
    // Puts the input's kits on the position first, so the dialog opens on existing latches and
    // additional kits.
    desk.ApplyInput();
    const QStringList before[2] = {Items(*desk.position->Flugel1), Items(*desk.position->Flugel2)};
    const TrxfFurnComp& left = *desk.position->Flugel1->FurnComp;
    const std::string latch = left.LatchID;
    const std::vector<std::string> additional = left.AddComplects;
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Accepted, [&](TSetFurnDlg& dialog) {
      // The latch and additional kits checked belong to the left sash, so with two sashes the left
      // button is clicked first.
      if (desk.position->HasTwoSashes())
        dialog.SashButton(0)->click();
      QCOMPARE(dialog.KitCombo(kLatchKit)->Id(), latch);
      QCOMPARE(dialog.AddKitsPage()->List()->count(), int(additional.size()));
      // The banner is visible exactly when the left sash has additional kits.
      QCOMPARE(dialog.Banner()->isVisibleTo(&dialog), !additional.empty());
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(dialog.Execute(desk.position.get()));
    QCOMPARE(desk.position->Flugel1->FurnComp->LatchID, latch);
    QCOMPARE(desk.position->Flugel1->FurnComp->AddComplects, additional);
    QCOMPARE(Items(*desk.position->Flugel1), before[0]);
    QCOMPARE(Items(*desk.position->Flugel2), before[1]);
  }

  void okNeedsTheMainKits_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("leftKit");
    QTest::addColumn<QString>("rightKit");
    QTest::addColumn<QString>("message");
    // An empty kit means nothing is picked on that sash; the message names the missing side, or no
    // side for a single sash.
    QTest::newRow("single sash") << "okno-1-stvorka-700x1400.json"
                                 << ""
                                 << ""
                                 << "Не указан комплект фурнитуры!";
    QTest::newRow("two sashes, no left") << "okno-2-stvorki-shtulp.json"
                                         << ""
                                         << "1204-SHT-PO-R"
                                         << "Не указан левый комплект фурнитуры!";
    QTest::newRow("two sashes, no right") << "okno-2-stvorki-shtulp.json"
                                          << "1204-SHT-L"
                                          << ""
                                          << "Не указан правый комплект фурнитуры!";
  }

  void okNeedsTheMainKits() {
    QFETCH(QString, file);
    QFETCH(QString, leftKit);
    QFETCH(QString, rightKit);
    QFETCH(QString, message);
    FittingsDesk desk(file);
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      const QString kits[2] = {leftKit, rightKit};
      // The right sash is set before the left, so the left is shown when OK is pressed. For a
      // single sash both kits are empty and nothing is picked.
      for (int sash : {1, 0}) {
        if (desk.position->HasTwoSashes())
          dialog.SashButton(sash)->click();
        if (!kits[sash].isEmpty())
          Pick(dialog.KitCombo(kMainKit), kits[sash].toStdString());
      }
      // OK with a main kit missing shows the message and keeps the dialog open. The handler then
      // rejects, so Execute returns false and the first sash gets no kit.
      dialog.accept();
      QVERIFY(dialog.isVisible());  // the dialog stays
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(!dialog.Execute(desk.position.get()));
    QCOMPARE(Shown(desk.ui), QStringList{message});
    QVERIFY(!desk.position->Flugel1->FurnComp);
  }

  void cancelChangesNothingButTheProfileDefaults() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.ApplyInput();
    const QStringList before = Items(*desk.position->Flugel1);
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      // Clears the handle, changes the main kit and types a profile thickness with a decimal
      // comma, then cancels.
      QTest::keyClick(dialog.KitCombo(kHandleKit), Qt::Key_Delete);
      QVERIFY(Pick(dialog.KitCombo(kMainKit), "1204-PO-R"));
      dialog.ProfThicknessEdit()->SetText("70,0");
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(!dialog.Execute(desk.position.get()));
    QCOMPARE(Items(*desk.position->Flugel1), before);
    QCOMPARE(desk.position->Flugel1->FurnComp->HandleID, "1204-RU-35");
    // Only the profile thickness outlives Cancel: the setup default is 70 while the items and the
    // handle are as before.
    QCOMPARE(desk.setup.DefProfThickness, 70.0f);
  }

  void specificationPageAppliesAndTakesArticlesByHand() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.ApplyInput();
    DialogLog log;
    QStringList added;  // the editor's answers, in turn: article|count|side
    // Each AddArticle call takes the next entry of added, so entries must be queued one per call
    // before calling it.
    log.handlers["Изменить"] = [&](QDialog& shown) {
      auto& editor = static_cast<TChangeFurnDlg&>(shown);
      const QStringList values = added.takeFirst().split('|');
      editor.Article()->setText(values[0]);
      editor.Count()->SetText(values[1]);
      editor.SideNo()->SetText(values[2]);
      return int(QDialog::Accepted);
    };
    int calculated = 0;
    log.handlers["Фурнитура"] = Answer(QDialog::Accepted, [&](TSetFurnDlg& dialog) {
      QVERIFY(Pick(dialog.KitCombo(kMainKit), "1204-PO-R"));
      // Index 2 is the item list page. Opening it applies the chosen kit to the position, as the
      // next check shows, and lists its items.
      dialog.Pages()->setCurrentIndex(2);
      const TrxfFurnComp& kit = *desk.position->Flugel1->FurnComp;
      QCOMPARE(kit.ComplectID, "1204-PO-R");  // applied before listing
      calculated = int(kit.Items.size());
      TSpecPage& spec = *dialog.SpecPage();
      QCOMPARE(spec.Table()->rowCount(), calculated);
      QVERIFY(!spec.NoRecalc()->isChecked());
      // A calculated line of the article is not merged into; the hand-made one is.
      added = QStringList{"FT19002|3|3", "FT19002|2|3"};
      // Both additions are FT19002 on side 3: the first makes a hand-made line and the second
      // merges into it, giving one extra row with count 3 + 2 = 5.
      spec.AddArticle();
      spec.AddArticle();
      // Adding by hand ticks NoRecalc, so leaving and reopening the page keeps the list as it is.
      QVERIFY(spec.NoRecalc()->isChecked());
      QCOMPARE(spec.Table()->rowCount(), calculated + 1);
      // Back on the page, the hand-made line is still there: no recalculation was wanted.
      dialog.Pages()->setCurrentIndex(0);
      dialog.Pages()->setCurrentIndex(2);
      QCOMPARE(spec.Table()->rowCount(), calculated + 1);
      Money total;
      for (int row = 0; row < spec.Table()->rowCount(); ++row)
        total += *Money::Parse(FromQ(spec.Table()->item(row, 8)->text().replace(',', '.')));
      QCOMPARE(spec.Total()->text(), ToQ(FormatWith(DesktopFormats(), "%.4f", {total})));
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(dialog.Execute(desk.position.get()));
    const QStringList items = Items(*desk.position->Flugel1);
    // The merged hand-made line has count 5 and no parent kit, unlike the calculated lines.
    QVERIFY(items.contains("FT19002 x5 L0 S3  "));  // kept: OK did not recalculate
    QCOMPARE(items.size(), calculated + 1);
    Money cost;
    // The position's price is the sum of the first sash's line costs, so the hand-made line is
    // priced too.
    for (const auto& line : desk.position->Flugel1->MatList)
      cost += line->Cost;
    QCOMPARE(desk.position->Price.ToText(), cost.ToText());
  }

  void changingAndDeletingByHandKeepTheParentKit() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.ApplyInput();
    const QStringList before = Items(*desk.position->Flugel1);
    DialogLog log;
    log.handlers["Изменить"] = [](QDialog& shown) {
      auto& editor = static_cast<TChangeFurnDlg&>(shown);
      editor.Article()->setText("FT10201");
      editor.Count()->SetText("7");
      editor.SideNo()->SetText("2");
      return int(QDialog::Accepted);
    };
    log.handlers["Фурнитура"] = Answer(QDialog::Accepted, [&](TSetFurnDlg& dialog) {
      dialog.Pages()->setCurrentIndex(2);
      TSpecPage& spec = *dialog.SpecPage();
      spec.Table()->setCurrentCell(0, 0);
      // A double-click opens the editor, whose handler replaces row 0's article, count and side;
      // editing ticks NoRecalc.
      emit spec.Table()->cellDoubleClicked(0, 0);
      QVERIFY(spec.NoRecalc()->isChecked());
      spec.Table()->setCurrentCell(1, 0);
      // Deletes row 1, so the row after it moves up and the table loses one row.
      spec.DeleteArticle();
      QCOMPARE(spec.Table()->rowCount(), before.size() - 1);
      QCOMPARE(spec.Table()->item(0, 1)->text(), "NV 12.201.00");
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(dialog.Execute(desk.position.get()));
    QStringList expected = before;
    // The edited line keeps its parent kit 1204-PO-L while its article, count and side change.
    expected[0] = "FT10201 x7 L0 S2 1204-PO-L ";
    expected.removeAt(1);
    QCOMPARE(Items(*desk.position->Flugel1), expected);
  }

  void cancelAfterTheSpecificationPageLeavesThePositionChanged() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      // Picking the kit and opening the item list page applies it to the position; the later
      // Cancel does not undo that, so a kit appears where none was before.
      Pick(dialog.KitCombo(kMainKit), "1204-PO-L");
      dialog.Pages()->setCurrentIndex(2);
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(!dialog.Execute(desk.position.get()));
    QVERIFY(desk.position->Flugel1->FurnComp);
    QCOMPARE(desk.position->Flugel1->FurnComp->ComplectID, "1204-PO-L");
  }

  void aFailedCalculationRestoresThePositionAndReturnsToTheFirstPage() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.ApplyInput();
    const QStringList before = Items(*desk.position->Flugel1);
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      // A typed handle height of 1000 mm leaves the handle-side rod too short.
      dialog.UserHeightCheck()->click();
      dialog.HeightEdit()->SetText("1000");
      // Opening the item list page runs the calculation. It fails, shows a message and returns to
      // page 0, and OK fails the same way, so two messages are shown.
      dialog.Pages()->setCurrentIndex(2);
      QCOMPARE(dialog.Pages()->currentIndex(), 0);
      dialog.accept();
      QVERIFY(dialog.isVisible());
    });
    desk.setup.UserDefineHeight = true;
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(!dialog.Execute(desk.position.get()));
    QCOMPARE(Shown(desk.ui).size(), 2);
    QVERIFY(Shown(desk.ui)[0].contains("Мин. допустимая длина"));
    // After the failures the position keeps its earlier items, and its own UserDefineHeight stays
    // off.
    QCOMPARE(Items(*desk.position->Flugel1), before);
    QCOMPARE(desk.position->Flugel1->FurnComp->UserDefineHeight, false);
  }

  void userHandleHeight_data() {
    QTest::addColumn<bool>("allowed");
    QTest::newRow("UserDefineHeight off") << false;
    QTest::newRow("UserDefineHeight on") << true;
  }

  void userHandleHeight() {
    QFETCH(bool, allowed);
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.setup.UserDefineHeight = allowed;
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Rejected, [&](TSetFurnDlg& dialog) {
      QCOMPARE(dialog.FalzSizeLab()->text(), "700 x 1400");
      QCOMPARE(dialog.UserHeightCheck()->isEnabled(), allowed);
      QVERIFY(!dialog.UserHeightCheck()->isChecked());
      QVERIFY(!dialog.HeightEdit()->isEnabled());
      // With UserDefineHeight off, clicking leaves the box unticked. With it on, ticking enables
      // the edit and fills it with 700, the first size shown, and unticking empties and disables
      // it.
      dialog.UserHeightCheck()->click();
      QCOMPARE(dialog.UserHeightCheck()->isChecked(), allowed);
      QCOMPARE(dialog.HeightEdit()->isEnabled(), allowed);
      QCOMPARE(dialog.HeightEdit()->AsInteger(), allowed ? 700 : 0);
      dialog.UserHeightCheck()->click();
      QCOMPARE(dialog.HeightEdit()->AsInteger(), 0);
      QVERIFY(!dialog.HeightEdit()->isEnabled());
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    dialog.Execute(desk.position.get());
    QCOMPARE(log.shown.size(), 1);
  }

  void additionalKitsPage() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    desk.ApplyInput();
    // GONE names no kit in the catalogue, so it is listed as an unknown-kit line between the two
    // known kits.
    desk.position->Flugel1->FurnComp->AddComplects = {"1204-DOP-OGR", "GONE", "1204-DOP-DET"};
    DialogLog log;
    log.handlers["Фурнитура"] = Answer(QDialog::Accepted, [&](TSetFurnDlg& dialog) {
      QListWidget& list = *dialog.AddKitsPage()->List();
      QCOMPARE(list.count(), 3);
      QCOMPARE(list.item(0)->text(), "1. Ограничитель открывания створки");
      QCOMPARE(list.item(1)->text(), "------ НЕИЗВЕСТНЫЙ КОМПЛЕКТ: ПРОВЕРЬТЕ ДАННЫЕ ------");
      QVERIFY(dialog.Banner()->isVisibleTo(&dialog));
      list.setCurrentRow(1);
      // Deleting a middle row keeps the current row at the same place; deleting the last row moves
      // to the new last row.
      dialog.AddKitsPage()->DeleteKit();
      QCOMPARE(list.currentRow(), 1);  // the row now at the same place
      QCOMPARE(list.item(1)->text(), "2. Замок детский (защита от открывания)");
      dialog.AddKitsPage()->DeleteKit();
      QCOMPARE(list.currentRow(), 0);  // the last row
      dialog.AddKitsPage()->DeleteKit();
      QCOMPARE(list.count(), 0);
      // With the list empty the banner hides, and on OK the empty list is written back to the
      // position.
      QVERIFY(!dialog.Banner()->isVisibleTo(&dialog));
    });
    TSetFurnDlg dialog(desk.Context(), nullptr);
    QVERIFY(dialog.Execute(desk.position.get()));
    QVERIFY(desk.position->Flugel1->FurnComp->AddComplects.empty());
  }

  void withoutAPositionNothingIsShown() {
    FittingsDesk desk("okno-1-stvorka-700x1400.json");
    DialogLog log;
    TSetFurnDlg dialog(desk.Context(), nullptr);
    // Without a position, Execute returns false at once, shows no dialog and leaves one message.
    QVERIFY(!dialog.Execute(nullptr));
    QCOMPARE(log.shown, QStringList());
    QCOMPARE(Shown(desk.ui), QStringList{"Указатель на текущий объект = nil!"});
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::SetFurnDlgTest)
#include "set_furn_dlg_test.moc"
