// The window's search state as a value: it follows the search, the clear and
// the changes of the input fields, announces each change once, and agrees with
// what the controls show; the picker goes by it.

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"
#include "ui/state/search_state.h"

using State = SearchState::State;

class SearchStateTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;

  const SearchState& Current() const { return driver_->Window().State(); }

  // The state, and the controls that show it to the user: the search button is
  // enabled only when ready, the error caption visible only when rejected.
  void ExpectState(State state) const {
    QCOMPARE(Current().state(), state);
    QCOMPARE(Current().CanSearch(), state == State::kReady);
    QCOMPARE(driver_->Button("bt_poisk")->isEnabled(), state == State::kReady);
    QCOMPARE(driver_->Find<QLabel>("osh")->isVisible(), state == State::kRejected);
  }

  // The states that the spy saw announced, in order.
  static QList<State> Announced(const QSignalSpy& spy) {
    QList<State> states;
    for (const QList<QVariant>& arguments : spy)
      states << arguments.at(0).value<State>();
    return states;
  }

 private slots:
  void init() { driver_ = std::make_unique<WindowDriver>(); }
  void cleanup() { driver_.reset(); }

  void startsReady() { ExpectState(State::kReady); }

  // A search moves to answered or rejected, announced once; a second click on the
  // greyed button changes nothing; the clear returns to ready, announced once.
  void followsSearchAndClear_data() {
    QTest::addColumn<QStringList>("fields");  // scale, size, x, y
    QTest::addColumn<State>("after_search");
    QTest::newRow("valid, inside") << QStringList{"20", "5", "-2", "3"} << State::kAnswered;
    QTest::newRow("valid, outside") << QStringList{"20", "5", "9", "9"} << State::kAnswered;
    QTest::newRow("empty fields") << QStringList{"", "", "", ""} << State::kRejected;
    QTest::newRow("region too large") << QStringList{"10", "21", "0", "0"} << State::kRejected;
    QTest::newRow("scale below 10") << QStringList{"9", "1", "0", "0"} << State::kRejected;
  }
  void followsSearchAndClear() {
    QFETCH(QStringList, fields);
    QFETCH(State, after_search);
    QSignalSpy spy(&Current(), &SearchState::changed);
    driver_->Type(fields[0], fields[1], fields[2], fields[3]);
    QVERIFY(spy.isEmpty());

    driver_->Click("bt_poisk");
    ExpectState(after_search);
    QCOMPARE(Announced(spy), QList<State>{after_search});

    driver_->Click("bt_poisk");
    ExpectState(after_search);
    QCOMPARE(spy.size(), 1);

    driver_->Click("bt_clr");
    ExpectState(State::kReady);
    QCOMPARE(Announced(spy), (QList<State>{after_search, State::kReady}));
  }

  // A clear while ready leaves the state as it is and announces nothing.
  void clearWhileReadyAnnouncesNothing() {
    QSignalSpy spy(&Current(), &SearchState::changed);
    driver_->Click("bt_clr");
    ExpectState(State::kReady);
    QVERIFY(spy.isEmpty());
  }

  // Setting the state it holds announces nothing; each change is announced once,
  // with the new state.
  void announcesOnlyChanges() {
    SearchState state;
    QSignalSpy spy(&state, &SearchState::changed);
    QCOMPARE(state.state(), State::kReady);
    state.Set(State::kReady);
    QVERIFY(spy.isEmpty());
    state.Set(State::kRejected);
    state.Set(State::kRejected);
    state.Set(State::kAnswered);
    state.Set(State::kReady);
    QCOMPARE(Announced(spy), (QList<State>{State::kRejected, State::kAnswered, State::kReady}));
    QCOMPARE(state.state(), State::kReady);
  }

  // A changed text returns an answered or a refused window to ready, announced
  // once; changes while ready announce nothing.
  void changedTextReturnsToReady_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<State>("after_search");
    QTest::newRow("answered") << QStringLiteral("5") << State::kAnswered;
    QTest::newRow("refused") << QStringLiteral("50") << State::kRejected;
  }
  void changedTextReturnsToReady() {
    QFETCH(QString, size);
    QFETCH(State, after_search);
    QSignalSpy spy(&Current(), &SearchState::changed);
    driver_->Type(QStringLiteral("20"), size, QStringLiteral("3"), QStringLiteral("4"));
    driver_->Click("bt_poisk");
    ExpectState(after_search);
    driver_->Field("edt_Y")->setText(QStringLiteral("2"));
    ExpectState(State::kReady);
    driver_->Field("edt_X")->setText(QStringLiteral("7"));
    ExpectState(State::kReady);
    QCOMPARE(Announced(spy), (QList<State>{after_search, State::kReady}));
  }

  // The picker goes by the state: after an answer or a refusal a click on the
  // plot field starts the next question, which returns to ready, announced
  // once; while ready it only picks.
  void pickerGoesByTheState() {
    QWidget* field = driver_->Find<QWidget>("Pole");
    const QPoint unit_right_and_up = QPoint(228, 188) - field->pos();
    QSignalSpy spy(&Current(), &SearchState::changed);
    driver_->Type(QStringLiteral("20"), QStringLiteral("x"), QStringLiteral("3"),
                  QStringLiteral("4"));
    driver_->Click("bt_poisk");
    ExpectState(State::kRejected);
    QTest::mouseClick(field, Qt::LeftButton, {}, unit_right_and_up);
    ExpectState(State::kReady);
    QCOMPARE(driver_->Field("edt_X")->text(), QStringLiteral("1"));
    QCOMPARE(driver_->Field("edt_Y")->text(), QStringLiteral("1"));

    driver_->Click("bt_clr");
    driver_->Type(QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("3"),
                  QStringLiteral("4"));
    driver_->Click("bt_poisk");
    ExpectState(State::kAnswered);
    QTest::mouseClick(field, Qt::LeftButton, {}, unit_right_and_up);
    ExpectState(State::kReady);
    QCOMPARE(driver_->Field("edt_X")->text(), QStringLiteral("1"));
    QCOMPARE(driver_->Field("edt_Y")->text(), QStringLiteral("1"));
    QCOMPARE(Announced(spy),
             (QList<State>{State::kRejected, State::kReady, State::kAnswered, State::kReady}));

    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(168, 268) - field->pos());
    ExpectState(State::kReady);
    QCOMPARE(driver_->Field("edt_X")->text(), QStringLiteral("-2"));
    QCOMPARE(driver_->Field("edt_Y")->text(), QStringLiteral("-3"));
    QCOMPARE(spy.size(), 4);
  }
};

TOCHKA_WINDOW_TEST_MAIN(SearchStateTest)

#include "search_state_test.moc"
