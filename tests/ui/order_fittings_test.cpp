// The order window with its real fittings dialog: a new position goes through the position dialog
// and the fittings dialog and lands with the items and price the kits give; cancelling either
// dialog leaves the order as it was; changing a position works on a copy; the articles of an item
// that several qualify for are the user's choice.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "catalogue/csv_reader.h"
#include "fittings_answers.h"
#include "order_fixture.h"
#include "ui/fittings_editor.h"
#include "ui/lookup2_dlg.h"
#include "ui/order_form.h"
#include "ui/spec_page.h"

namespace rxf::ui {

namespace {

using namespace rxf::literals;

// An order window whose fittings dialog is the desktop's, on an order whose properties give the
// input's systems, types and colours (as the properties dialog leaves them).
struct FittingsWindow {
  explicit FittingsWindow(const char* file) : input(DemoInput(file)) {
    f.services->EditFittings =
        MakeFittingsEditor(DemoCatalogue(), *f.setup, f.ui, DesktopFormats(), nullptr);
    form = std::make_unique<TOrderForm>(*f.services);
    TrxfOrder& order = form->Order();
    const TPositionFittings& fittings = input.Fittings;
    order.FurnSys = fittings.FurnSys;
    order.ProfSys = fittings.ProfSys;
    order.FurnColor = fittings.FurnColor;
    order.Falz = fittings.FalzType;
    order.StulpType = fittings.StulpFalzType;
    order.OpenType = fittings.FlugelType;
    order.OuterProfColor = input.OuterProfColor;
    order.InnerProfColor = input.InnerProfColor;
    f.setup->DefProfWidth = fittings.ProfWidth;
    f.setup->DefProfThickness = fittings.ProfThickness;
    form->resize(900, 500);
    form->show();
    form->Activate();
  }

  // The position dialog answered with the input's shape and sizes.
  void AnswerPosition(int answer) {
    log.handlers["Новая позиция"] = [this, answer](QDialog& dialog) {
      Child<QComboBox>(dialog, "ObjectTypeCombo")->setCurrentIndex(objectType);
      FillPositionDialog(dialog, input);
      return answer;
    };
  }

  // The fittings dialog answered with the input's choice, then with answer.
  void AnswerFittings(int answer) {
    log.handlers["Фурнитура"] = [this, answer](QDialog& shown) {
      auto& dialog = static_cast<TSetFurnDlg&>(shown);
      const bool chosen = ChooseKits(dialog, log, DemoCatalogue(), input,
                                     dialog.WorkingCopy().HasTwoSashes(), failure);
      return chosen ? answer : int(QDialog::Rejected);
    };
  }

  // What the engine makes of the input for a position of this order, as the command line does.
  std::unique_ptr<TrxfConstruction> Expected(const char* file) {
    auto position = f.DemoPosition(form->Order(), file, "001");
    position->ObjectType = static_cast<std::uint8_t>(objectType);
    return position;
  }

  OrderFixture f;
  app::TPositionInput input;
  int objectType = kWindowObject;
  std::unique_ptr<TOrderForm> form;
  DialogLog log;
  QString failure;
};

// The demo catalogue where the P58 corner counter-plate has a second qualifying article, the P70
// one: the calculation of a P58 window has to ask which.
const TDM& TwoCornerPlatesCatalogue() {
  static QTemporaryDir folder;
  static std::unique_ptr<TDM> dm;
  if (!dm) {
    const QDir demo(RXF_DEMO_CATALOGUE);
    for (const QString& file : demo.entryList({"*.csv"}))
      QFile::copy(demo.filePath(file), folder.filePath(file));
    QFile articles(folder.filePath("FrnArt.csv"));
    articles.open(QIODevice::Append);
    articles.write(
        "SCHL_C,FT1503P70,9001,0,0,0,0.00,9999.00,0,9999,0,0.00,9999.00,0,9999,0,9999,"
        "P58,0,9999,0,9999,0,9999,0,9999,0.00,9999.00,0,9999,0,9999,,0,3\n");
    articles.close();
    CsvCatalogueReader reader(folder.path().toStdString());
    dm = std::make_unique<TDM>(reader);
  }
  return *dm;
}

QStringList Articles(const TrxfFlugel& sash) {
  QStringList articles;
  for (const auto& item : sash.FurnComp->Items)
    articles << ToQ(item->Article);
  return articles;
}

QStringList Shown(const RecordingUi& ui) {
  QStringList shown;
  for (const auto& entry : ui.Entries())
    shown << ToQ(entry.text);
  return shown;
}

}  // namespace

class OrderFittingsTest : public QObject {
  Q_OBJECT

 private slots:
  void newAndChangeAreOfferedWithTheFittingsDialog() {
    FittingsWindow w(kDemoPositions[0]);
    QVERIFY(w.form->Actions().NewPosItem->isEnabled());
    QVERIFY(!w.form->Actions().EditPosItem->isEnabled());  // no row yet
    QVERIFY(w.form->Commands().NewPos);
  }

  void aNewPositionGoesThroughBothDialogs_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("objectType");
    for (int index = 0; index < 6; ++index)
      QTest::newRow(kDemoPositions[index])
          << index << int(index == 5 ? kDoorObject : kWindowObject);
  }

  void aNewPositionGoesThroughBothDialogs() {
    QFETCH(int, index);
    QFETCH(int, objectType);
    FittingsWindow w(kDemoPositions[index]);
    w.objectType = objectType;
    w.AnswerPosition(QDialog::Accepted);
    w.AnswerFittings(QDialog::Accepted);
    w.form->Actions().NewPosItem->trigger();
    QVERIFY2(w.failure.isEmpty(), qPrintable(w.failure));
    QCOMPARE(Shown(w.f.ui), QStringList());
    QCOMPARE(w.log.shown.mid(0, 2), QStringList({"Новая позиция", "Фурнитура"}));
    QCOMPARE(w.form->Model().rowCount(), 1);
    QVERIFY(!w.form->Saved());
    const TrxfConstruction& added = w.form->Model().Position(0);
    const auto expected = w.Expected(kDemoPositions[index]);
    QVERIFY(!Items(*added.Flugel1).isEmpty());
    QCOMPARE(Items(*added.Flugel1), Items(*expected->Flugel1));
    if (expected->Flugel2)
      QCOMPARE(Items(*added.Flugel2), Items(*expected->Flugel2));
    QCOMPARE(added.Price.ToText(), expected->Price.ToText());
    QCOMPARE(w.form->Model().index(0, kPriceColumn).data().toString(),
             ToQ(FormatMoney(w.form->Formats(), added.Price)));
  }

  void cancellingEitherDialogLeavesTheOrderAlone_data() {
    QTest::addColumn<int>("positionAnswer");
    QTest::addColumn<int>("fittingsAnswer");
    QTest::addColumn<bool>("fittingsShown");
    QTest::newRow("position dialog cancelled")
        << int(QDialog::Rejected) << int(QDialog::Accepted) << false;
    QTest::newRow("fittings dialog cancelled")
        << int(QDialog::Accepted) << int(QDialog::Rejected) << true;
  }

  void cancellingEitherDialogLeavesTheOrderAlone() {
    QFETCH(int, positionAnswer);
    QFETCH(int, fittingsAnswer);
    QFETCH(bool, fittingsShown);
    FittingsWindow w(kDemoPositions[0]);
    w.form->Model().Append(w.Expected(kDemoPositions[0]));
    const std::size_t before = w.form->Order().Count();
    w.AnswerPosition(positionAnswer);
    w.AnswerFittings(fittingsAnswer);
    w.form->Actions().NewPosItem->trigger();
    QCOMPARE(w.log.shown.value(0), QString("Новая позиция"));
    QCOMPARE(w.log.shown.contains("Фурнитура"), fittingsShown);
    QCOMPARE(w.form->Order().Count(), before);
    QCOMPARE(w.form->Model().rowCount(), 1);
    QVERIFY(w.form->Saved());
    QCOMPARE(Shown(w.f.ui), QStringList());
  }

  // Cancel keeps the original even after the item list page applied the choice to the copy;
  // OK replaces it by the changed copy.
  void changingAPositionEditsACopy_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel after the item list page") << int(QDialog::Rejected);
    QTest::newRow("ok") << int(QDialog::Accepted);
  }

  void changingAPositionEditsACopy() {
    QFETCH(int, answer);
    FittingsWindow w(kDemoPositions[0]);
    w.form->Model().Append(w.Expected(kDemoPositions[0]));
    w.form->ListView()->selectRow(0);
    QVERIFY(w.form->Actions().EditPosItem->isEnabled());
    const TrxfConstruction* original = &w.form->Model().Position(0);
    const QStringList originalItems = Items(*original->Flugel1);
    const std::string originalPrice = original->Price.ToText();
    const std::string originalKit = original->Flugel1->FurnComp->ComplectID;
    w.log.handlers["Фурнитура"] = [&](QDialog& shown) {
      auto& dialog = static_cast<TSetFurnDlg&>(shown);
      const bool picked = Pick(dialog.KitCombo(kMainKit), "1204-PO-R");
      dialog.Pages()->setCurrentIndex(2);  // the item list page applies the choice
      return picked ? answer : int(QDialog::Rejected);
    };
    w.form->Actions().EditPosItem->trigger();
    QCOMPARE(w.log.shown, QStringList({"Фурнитура"}));
    QCOMPARE(Shown(w.f.ui), QStringList());
    const TrxfConstruction& now = w.form->Model().Position(0);
    if (answer == QDialog::Rejected) {
      QVERIFY(&now == original);
      QCOMPARE(now.Flugel1->FurnComp->ComplectID, originalKit);
      QCOMPARE(Items(*now.Flugel1), originalItems);
      QCOMPARE(now.Price.ToText(), originalPrice);
      QVERIFY(w.form->Saved());
    } else {
      QVERIFY(&now != original);
      QCOMPARE(now.Flugel1->FurnComp->ComplectID, std::string("1204-PO-R"));
      QVERIFY(Items(*now.Flugel1) != originalItems);
      QVERIFY(!w.form->Saved());
    }
  }
  // The list offers the qualifying articles with the first current; the line current when it
  // closes is the article used, also when it is cancelled.
  void anArticleSeveralQualifyForIsTheUsersChoice_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("unused");
    QTest::newRow("first confirmed") << 0 << int(QDialog::Accepted) << "FT1503P58"
                                     << "FT1503P70";
    QTest::newRow("second confirmed") << 1 << int(QDialog::Accepted) << "FT1503P70"
                                      << "FT1503P58";
    QTest::newRow("cancelled on the second") << 1 << int(QDialog::Rejected) << "FT1503P70"
                                             << "FT1503P58";
  }

  void anArticleSeveralQualifyForIsTheUsersChoice() {
    QFETCH(int, line);
    QFETCH(int, answer);
    QFETCH(QString, used);
    QFETCH(QString, unused);
    FittingsWindow w(kDemoPositions[0]);
    const auto position = w.Expected(kDemoPositions[0]);
    QVERIFY(Articles(*position->Flugel1).contains("FT1503P58"));
    QStringList offered;
    int firstCurrent = -1;
    w.log.handlers["Список артикулов"] = [&](QDialog& dialog) {
      QTableView* grid = static_cast<TDBLookup2Dlg&>(dialog).Grid();
      offered.clear();
      for (int row = 0; row < grid->model()->rowCount(); ++row)
        offered << grid->model()->index(row, 0).data().toString();
      firstCurrent = grid->currentIndex().row();
      grid->setCurrentIndex(grid->model()->index(line, 0));
      return answer;
    };
    const TFittingsDialog edit = MakeFittingsEditor(TwoCornerPlatesCatalogue(), *w.f.setup, w.f.ui,
                                                    DesktopFormats(), nullptr);
    QVERIFY(edit(*position));
    QCOMPARE(offered, QStringList({"FT1503P58", "FT1503P70"}));
    QCOMPARE(firstCurrent, 0);
    QVERIFY(Articles(*position->Flugel1).contains(used));
    QVERIFY(!Articles(*position->Flugel1).contains(unused));
  }
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::OrderFittingsTest)
#include "order_fittings_test.moc"
