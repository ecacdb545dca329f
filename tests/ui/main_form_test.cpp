// The main window: its enabling rules as a table of states, and the frame's own behaviour.
#include "ui/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QToolBar>
#include <QtTest>

#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "foundation/setup.h"
#include "foundation/user_folders.h"
#include "test_home.h"
#include "ui/application_names.h"
#include "ui/main_menu_rules.h"

namespace rxf::ui {

namespace {

// A child that reports fixed commands and may refuse to close.
class FakeChild : public QWidget, public TMainChild {
 public:
  // The command set is held by value, so the main window gets the same answer each time it asks.
  explicit FakeChild(TChildCommands commands) : commands_(commands) {}
  TChildCommands Commands() const override { return commands_; }
  bool refuseClose = false;

 protected:
  // Ignoring the event is how a Qt widget refuses to close. When refuseClose is false, the event
  // keeps its default accepted state and the child closes.
  void closeEvent(QCloseEvent* event) override {
    if (refuseClose)
      event->ignore();
  }

 private:
  TChildCommands commands_;
};

// The order set enables everything the order band uses. The registry set gives only four flags and
// a band, and the remaining members keep their defaults.
const TChildCommands kOrderWindow{true, true, true, true, TChildBand::Order, true, false, true};
const TChildCommands kRegistryWindow{false, false, false, true, TChildBand::Registry};

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the number of children, which child is active and developer mode. The expected
  // value lists the usable items, joined by spaces.
  void rules_data() {
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("active");  // 0 none, 1 order, 2 registry
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("expected");  // the usable items, in TMainMenuRules order
    QTest::newRow("no child") << 0 << 0 << false << "";
    QTest::newRow("no child, developer") << 0 << 0 << true << "developer";
    // With children present but none active, only Close is usable, so Close needs a child to exist
    // but not to be active.
    QTest::newRow("children, none active") << 2 << 0 << false << "close";
    QTest::newRow("order active") << 1 << 1 << false
                                  << "close save saveas saveall print orderband newpos deletepos";
    QTest::newRow("registry active, developer")
        << 1 << 2 << true << "close print registryband developer";
  }

  void rules() {
    QFETCH(int, children);
    QFETCH(int, active);
    QFETCH(bool, developer);
    QFETCH(QString, expected);
    // An empty optional stands for no active child. Values of active other than 1 and 2 also leave
    // it empty.
    std::optional<TChildCommands> commands;
    if (active == 1)
      commands = kOrderWindow;
    if (active == 2)
      commands = kRegistryWindow;
    const TMainMenuRules r = MainMenuRules(children, commands, developer);
    QStringList usable;
    // The pairs follow the order of the rule struct's fields, so the joined string is stable. A
    // rule flag without a pair here is never checked.
    const std::pair<bool, const char*> items[] = {{r.Close, "close"},
                                                  {r.Save, "save"},
                                                  {r.SaveAs, "saveas"},
                                                  {r.SaveAll, "saveall"},
                                                  {r.Print, "print"},
                                                  {r.OrderBand, "orderband"},
                                                  {r.NewPos, "newpos"},
                                                  {r.EditPos, "editpos"},
                                                  {r.DeletePos, "deletepos"},
                                                  {r.RegistryBand, "registryband"},
                                                  {r.DeveloperItems, "developer"}};
    for (const auto& [on, name] : items)
      if (on)
        usable.append(name);
    QCOMPARE(usable.join(' '), expected);
  }

  // Adding and activating a child moves the window out of its empty state: Close All and Save
  // become enabled, and the order tool bar is shown while the list tool bar stays hidden.
  void theWindowFollowsItsActiveChild() {
    TestHome home;
    Fixture f(false);
    QVERIFY(!f.form.Actions().CloseItem->isEnabled());
    QVERIFY(!f.form.ToolBars().OrderToolBar->isVisibleTo(&f.form));
    auto* order = new FakeChild(kOrderWindow);
    f.form.AddChild(order);
    // The sub-window is made active explicitly before the checks, so the rules see an active
    // child.
    f.form.MdiArea()->setActiveSubWindow(f.form.MdiArea()->subWindowList().first());
    QVERIFY(f.form.Actions().CloseAllItem->isEnabled());
    QVERIFY(f.form.Actions().SaveItem->isEnabled());
    QVERIFY(f.form.ToolBars().OrderToolBar->isVisibleTo(&f.form));
    QVERIFY(!f.form.ToolBars().OrderLstToolBar->isVisibleTo(&f.form));
  }

  // A fresh fixture is built for each mode because developer mode enters through the configuration
  // at construction.
  void developerItemsShowOnlyInDeveloperMode() {
    TestHome home;
    for (const bool developer : {false, true}) {
      Fixture f(developer);
      for (QAction* item : {f.form.Actions().ReportDesignItem, f.form.Actions().CatalogItem,
                            f.form.Actions().FTPItem})
        QCOMPARE(item->isVisible(), developer);
    }
  }

  void captionSizeAndCurrencyItem() {
    TestHome home;
    Fixture f(false);
    // The title joins the application caption with the configuration name in square brackets.
    QCOMPARE(f.form.windowTitle(), QString("Ramulex ZUZADEVOR: [Демо]"));
    f.form.show();
    // Resizing to 300 by 200 still leaves 640 by 480, so the form does not shrink below that size.
    f.form.resize(300, 200);
    QCOMPARE(f.form.size(), QSize(640, 480));
    QVERIFY(f.form.Actions().CurrencyItem->text().startsWith("Курсы валют на "));
    // Exactly ten characters must follow the fixed prefix of the currency item's text.
    QCOMPARE(f.form.Actions().CurrencyItem->text().size(), QString("Курсы валют на ").size() + 10);
  }

  void aChildThatRefusesKeepsTheWindowOpenAndAllAreAsked() {
    TestHome home;
    Fixture f(false);
    auto* first = new FakeChild(kOrderWindow);
    auto* refusing = new FakeChild(kOrderWindow);
    refusing->refuseClose = true;
    f.form.AddChild(first);
    f.form.AddChild(refusing);
    f.form.show();
    // One child refuses, so close returns false. Only the refusing child's sub-window remains,
    // which shows that the other child was asked and closed.
    QVERIFY(!f.form.close());
    QCOMPARE(f.form.MdiArea()->subWindowList().size(), 1);
    refusing->refuseClose = false;
    // The window is maximised before the second close so the test can check that closing stores
    // the window state in the setup.
    f.form.showMaximized();
    QVERIFY(f.form.close());
    QCOMPARE(f.setup.DezeredezMainWinState, TWindowState::Maximized);
  }

  void debugModeFollowsTheCheckItem() {
    TestHome home;
    Fixture f(false);
    // Each trigger toggles the checkable item, and the setup flag follows it in both directions.
    f.form.Actions().DebugModeItem->trigger();
    QVERIFY(f.setup.DebugMode);
    f.form.Actions().DebugModeItem->trigger();
    QVERIFY(!f.setup.DebugMode);
  }

  void qtFoldersAreTheSystemsOwn() {
    TestHome home;
    // After SetApplicationNames, Qt's writable config and data locations must equal the program's
    // own folders, and the config folder must lie under the test home at config/ramulex.
    SetApplicationNames();
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
             QString::fromStdString(UserConfigFolder().string()));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
             QString::fromStdString(UserDataFolder().string()));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
             QString::fromStdString((home.Path() / "config/ramulex").string()));
  }

  void hintsGoToTheFirstPanel() {
    TestHome home;
    Fixture f(false);
    // A status tip sent straight to the form must land in status panel 0.
    QStatusTipEvent tip("Подсказка");
    QApplication::sendEvent(&f.form, &tip);
    QCOMPARE(f.form.StatusText(0), QString("Подсказка"));
  }

 private:
  // Members are built in declaration order: config from the developer flag, then store, ui and
  // setup, and the form last because it takes config and setup by reference. Moving form above
  // them would pass it unbuilt objects.
  struct Fixture {
    explicit Fixture(bool developer)
        : config(Config(developer)), form(config, setup, DesktopFormats()) {}
    static TConfiguration Config(bool developer) {
      TConfiguration config;
      config.ConfigName = "Демо"_w;
      config.DeveloperMode = developer;
      return config;
    }
    TConfiguration config;
    UserStore store{UserStore::DefaultFile()};
    RecordingUi ui;
    TrxfSetup setup{config, store, ui, DesktopFormats()};
    TMainForm form;
  };
};

}  // namespace rxf::ui

QTEST_MAIN(rxf::ui::MainFormTest)
#include "main_form_test.moc"
