// The positions list model: its columns as the order window shows them, the check box of
// inclusion, moving rows by dragging, and sorting; every case runs under the model tester.
#include "ui/order_list_model.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QtTest>

#include "documents/order.h"
#include "foundation/cp1251.h"
#include "ui/qt_text.h"

namespace rxf::ui {

namespace {

// Builds a position with no order behind it. The name is stored in CP1251, and the price is given
// in whole currency units, so 1234567 shows as 1 234 567,0000.
std::unique_ptr<TrxfConstruction> Position(const char* posNo, const char* name, int width,
                                           int height, int number, std::int64_t priceUnits) {
  auto position = std::make_unique<TrxfConstruction>();
  TShapeParams shape;
  shape.Width = width;
  shape.Height = height;
  position->SetShape(shape, 0);
  position->PosNo = posNo;
  position->PosName = Utf8ToCp1251(name);
  position->Number = number;
  position->Price = Money::FromUnits(priceUnits);
  return position;
}

// Uses the desktop formats with "руб" as the currency and four decimals, the form in which the
// money columns are compared.
FormatSettings RoubleFormats() {
  FormatSettings formats = DesktopFormats();
  formats.CurrencyString = "руб"_w;
  formats.CurrencyDecimals = 4;
  return formats;
}

// Gives the display texts of one column, top row first.
QStringList Column(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts.append(model.index(row, column).data().toString());
  return texts;
}

}  // namespace

class OrderListModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test gets a new order and a new model. The tester is attached before the three appends,
  // so the inserts are checked as well. The rows start as 002, 001, 003.
  void init() {
    order_ = std::make_unique<TrxfOrder>();
    model_ = std::make_unique<TOrderListModel>(*order_, formats_);
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model_->Append(Position("002", "Окно", 700, 1400, 2, 1234567));
    model_->Append(Position("001", "Дверь", 900, 2100, 1, 500));
    model_->Append(Position("003", "Балкон", 800, 2200, 3, 0));
  }
  // Teardown runs in reverse: the tester watches the model, and the model was built over the
  // order.
  void cleanup() {
    tester_.reset();
    model_.reset();
    order_.reset();
  }

  void columnsShowSizesCountsAndMoney() {
    QCOMPARE(model_->columnCount(), 8);
    QStringList titles;
    for (int column = 0; column < model_->columnCount(); ++column)
      titles.append(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QCOMPARE(titles.join('|'),
             QString("[..]|Позиция|Ширина|Высота|Кол-во|Наименование|Цена|Стоимость"));
    QCOMPARE(Column(*model_, kWidthColumn), QStringList({"700", "900", "800"}));
    QCOMPARE(Column(*model_, kHeightColumn), QStringList({"1400", "2100", "2200"}));
    QCOMPARE(Column(*model_, kNumberColumn), QStringList({"2", "1", "3"}));
    QCOMPARE(model_->index(0, kPriceColumn).data().toString(), QString("1 234 567,0000 руб"));
    // Cost is price times count: 1 234 567 × 2 = 2 469 134 in row 0, and 500 × 1 = 500 in row 1.
    QCOMPARE(model_->index(0, kCostColumn).data().toString(), QString("2 469 134,0000 руб"));
    QCOMPARE(model_->index(1, kCostColumn).data().toString(), QString("500,0000 руб"));
  }

  void numbersAndMoneyAreRightAligned_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("right");
    QTest::newRow("check box") << int(kIncludedColumn) << false;
    // The position number is text and stays left-aligned even though it holds digits.
    QTest::newRow("number") << int(kPosNoColumn) << false;
    QTest::newRow("width") << int(kWidthColumn) << true;
    QTest::newRow("height") << int(kHeightColumn) << true;
    QTest::newRow("count") << int(kNumberColumn) << true;
    QTest::newRow("name") << int(kNameColumn) << false;
    QTest::newRow("price") << int(kPriceColumn) << true;
    QTest::newRow("cost") << int(kCostColumn) << true;
  }
  void numbersAndMoneyAreRightAligned() {
    QFETCH(int, column);
    QFETCH(bool, right);
    const Qt::Alignment alignment(model_->index(0, column).data(Qt::TextAlignmentRole).toInt());
    QCOMPARE(alignment.testFlag(Qt::AlignRight), right);
  }

  void theCheckBoxIsTheInclusionFlag() {
    int edits = 0;
    // Counts the model's Edited calls, one per change.
    model_->Edited = [&edits] { ++edits; };
    const QModelIndex check = model_->index(1, kIncludedColumn);
    QVERIFY(model_->flags(check).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model_->flags(model_->index(1, kNameColumn)).testFlag(Qt::ItemIsUserCheckable));
    // A new position starts included.
    QCOMPARE(check.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QVERIFY(model_->setData(check, Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!order_->GetPosition(1).Included);
    QCOMPARE(order_->GetIncludedCount(), 2);
    QCOMPARE(edits, 1);
    // The check state role is refused on any other column.
    QVERIFY(!model_->setData(model_->index(1, kNameColumn), Qt::Checked, Qt::CheckStateRole));
  }

  void invertingFollowsTheFirstRow() {
    // Only row 1 is excluded and the first row is included. The first invert therefore excludes
    // all three rows; flipping each row instead would leave one included.
    order_->GetPosition(1).Included = false;
    model_->InvertAllIncluded();
    QCOMPARE(order_->GetIncludedCount(), 0);
    model_->InvertAllIncluded();
    QCOMPARE(order_->GetIncludedCount(), 3);
  }

  // A row dropped on another takes that row's index; the view never removes the dragged row.
  void draggingMovesThePositionToTheTargetRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<QStringList>("expected");
    // 002 leaves row 0 and is inserted at row 2, giving 001 003 002.
    QTest::newRow("down onto the last") << 0 << 2 << QStringList({"001", "003", "002"});
    // 003 moves to row 0 and the others shift down, giving 003 002 001.
    QTest::newRow("up onto the first") << 2 << 0 << QStringList({"003", "002", "001"});
    // Dropping on the next row swaps the two rows.
    QTest::newRow("onto the next") << 0 << 1 << QStringList({"001", "002", "003"});
  }
  void draggingMovesThePositionToTheTargetRow() {
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(QStringList, expected);
    int edits = 0;
    model_->Edited = [&edits] { ++edits; };
    std::unique_ptr<QMimeData> data(model_->mimeData({model_->index(from, kPosNoColumn)}));
    QVERIFY(model_->canDropMimeData(data.get(), Qt::MoveAction, -1, -1,
                                    model_->index(onto, kNameColumn)));
    // The row has already moved when dropMimeData returns false, and Edited has fired once.
    QVERIFY(!model_->dropMimeData(data.get(), Qt::MoveAction, -1, -1,
                                  model_->index(onto, kNameColumn)));
    QCOMPARE(Column(*model_, kPosNoColumn), expected);
    QCOMPARE(edits, 1);
  }

  void aDropOnItselfOrOfForeignDataChangesNothing() {
    std::unique_ptr<QMimeData> data(model_->mimeData({model_->index(1, kPosNoColumn)}));
    // Dropping row 1 on itself returns false and moves nothing.
    QVERIFY(!model_->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model_->index(1, 0)));
    QMimeData foreign;
    foreign.setText("1");
    // Plain text that the model's own mimeData did not make is refused before any drop.
    QVERIFY(!model_->canDropMimeData(&foreign, Qt::MoveAction, -1, -1, model_->index(0, 0)));
    QCOMPARE(Column(*model_, kPosNoColumn), QStringList({"002", "001", "003"}));
  }

  void sortingByNumberAndByName() {
    model_->Sort(TPositionSort::ByPosNo);
    QCOMPARE(Column(*model_, kPosNoColumn), QStringList({"001", "002", "003"}));
    model_->Sort(TPositionSort::ByName);
    // By name the rows follow Балкон, Дверь, Окно.
    QCOMPARE(Column(*model_, kNameColumn), QStringList({"Балкон", "Дверь", "Окно"}));
  }

  void removingReplacingAndClearing() {
    // Removing row 0 drops 002, leaving 001 and 003.
    model_->Remove(0);
    QCOMPARE(Column(*model_, kPosNoColumn), QStringList({"001", "003"}));
    model_->Replace(1, Position("009", "Новое", 500, 500, 1, 1));
    QCOMPARE(Column(*model_, kPosNoColumn), QStringList({"001", "009"}));
    // The replacement was built without an order and is attached to the model's order.
    QCOMPARE(model_->Position(1).Order, order_.get());
    model_->RemoveAll();
    QCOMPARE(model_->rowCount(), 0);
  }

 private:
  // Set when the test object is built, before init creates the model that is given it.
  FormatSettings formats_ = RoubleFormats();
  std::unique_ptr<TrxfOrder> order_;
  std::unique_ptr<TOrderListModel> model_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::OrderListModelTest)
#include "order_list_model_test.moc"
