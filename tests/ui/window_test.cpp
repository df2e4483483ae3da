// The window as a user meets it: layout, fonts, states, focus and keys.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "appearance.h"
#include "colors.h"
#include "field_length_guard.h"
#include "frm1.h"
#include "plot_geometry.h"
#include "window_controls.h"

namespace {

enum class State { kReady, kAnswered, kRejected };

std::vector<Rgb> Pixels(const Raster& raster) {
  const std::size_t count =
      static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height());
  return {raster.data(), raster.data() + count};
}

// The colour shown on screen at a client pixel, at whatever screen scale.
QRgb ShownPixel(QWidget& widget, int x, int y) {
  const QImage screen = widget.grab().toImage();
  const qreal scale = screen.devicePixelRatio();
  return screen.pixel(static_cast<int>(x * scale + scale / 2),
                      static_cast<int>(y * scale + scale / 2));
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrm1> window_;
  std::optional<WindowControls> controls_;

  void Type(const char* m, const char* r, const char* x, const char* y) {
    controls_->edt_M->setText(QString::fromUtf8(m));
    controls_->edt_R->setText(QString::fromUtf8(r));
    controls_->edt_X->setText(QString::fromUtf8(x));
    controls_->edt_Y->setText(QString::fromUtf8(y));
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void ExpectState(State state, const QString& verdict = {}) {
    QCOMPARE(controls_->bt_poisk->isEnabled(), state == State::kReady);
    QCOMPARE(controls_->osh->isVisible(), state == State::kRejected);
    QCOMPARE(controls_->edt_Rez->text(), state == State::kAnswered ? verdict : QString());
  }

 private slots:
  void init() {
    window_ = std::make_unique<TFrm1>();
    controls_.emplace(*window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    controls_.reset();
    window_.reset();
  }

  // Every control of the layout is there under its layout name, as what the
  // layout makes it: a caption, a panel, a field, a button or the plot field.
  void controlsCarryTheirLayoutNames_data() {
    QTest::addColumn<QString>("kind");
    const std::pair<const char*, const char*> controls[] = {
        {"Pole", "QWidget"},         {"Lbl_M", "QLabel"},      {"lbl_R", "QLabel"},
        {"pnl_T", "QFrame"},         {"lbl_X", "QLabel"},      {"lbl_Y", "QLabel"},
        {"edt_M", "QLineEdit"},      {"edt_R", "QLineEdit"},   {"edt_X", "QLineEdit"},
        {"edt_Y", "QLineEdit"},      {"lbl_PT", "QLabel"},     {"Label1", "QLabel"},
        {"bt_poisk", "QPushButton"}, {"edt_Rez", "QLineEdit"}, {"Label3", "QLabel"},
        {"Label4", "QLabel"},        {"osh", "QLabel"},        {"bt_clr", "QPushButton"},
        {"Pnl1", "QFrame"},          {"Pnl2", "QFrame"},       {"lbl1", "QLabel"},
        {"lbl2", "QLabel"},          {"lbl_t", "QLabel"},      {"pnl_shet", "QFrame"}};
    for (const auto& [name, kind] : controls)
      QTest::newRow(name) << QString::fromLatin1(kind);
  }
  void controlsCarryTheirLayoutNames() {
    QFETCH(QString, kind);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<QWidget*> found = window_->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), kind);
  }

  void substituteFontsResolve_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << kSansSerifFamily << kSansSerifSubstitute;
    QTest::newRow("Myriad Web Pro") << kCaptionFamily << kCaptionSubstitute;
  }
  void substituteFontsResolve() {
    QFETCH(QString, family);
    QFETCH(QString, installed);
    QFont bold(family);
    bold.setBold(true);
    QCOMPARE(QFontInfo(QFont(family)).family(), installed);
    QCOMPARE(QFontInfo(bold).family(), installed);
    QVERIFY(QFontInfo(bold).bold());
  }

  // Every caption fits the rectangle the layout gives it.
  void captionsFitTheirRectangles() {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->text()));
      QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
    }
  }

  void opensAtItsPlaceWithFixedSize() {
    // The place is that of the outer corner, frame included, as the desktop
    // shows it; the client area lies inside the frame.
    QCOMPARE(window_->pos(), QPoint(210, 132));
    QCOMPARE(window_->frameGeometry().topLeft(), QPoint(210, 132));
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Нахождение точки на графике"));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
  }

  void startsReadyWithFocusInTheXField() {
    ExpectState(State::kReady);
    QCOMPARE(QApplication::focusWidget(), controls_->edt_X);
  }

  void tabRunsThroughTheFieldsInLayoutOrder() {
    const QWidget* expected[] = {controls_->edt_Y,   controls_->bt_poisk, controls_->bt_clr,
                                 controls_->edt_Rez, controls_->edt_M,    controls_->edt_R,
                                 controls_->edt_X};
    for (const QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void searchLeadsToItsState_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("verdict");  // empty: rejected
    QTest::newRow("typical question inside") << "20"
                                             << "5"
                                             << "-2"
                                             << "3"
                                             << "Принадлежит";
    QTest::newRow("outside, lower right") << "20"
                                          << "5"
                                          << "1"
                                          << "-1"
                                          << "Не принадлежит";
    QTest::newRow("origin") << "10"
                            << "20"
                            << "0"
                            << "0"
                            << "Принадлежит";
    QTest::newRow("32-bit extremes") << "200"
                                     << "1"
                                     << "-2147483648"
                                     << "2147483647"
                                     << "Не принадлежит";
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("scale too small") << "9"
                                     << "5"
                                     << "0"
                                     << "0"
                                     << "";
    QTest::newRow("region too large") << "10"
                                      << "21"
                                      << "0"
                                      << "0"
                                      << "";
    QTest::newRow("x not an integer") << "20"
                                      << "5"
                                      << "1.5"
                                      << "0"
                                      << "";
    QTest::newRow("trailing space") << "20"
                                    << "5 "
                                    << "1"
                                    << "0"
                                    << "";
  }
  void searchLeadsToItsState() {
    QFETCH(QString, m);
    QFETCH(QString, r);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, verdict);
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type(qPrintable(m), qPrintable(r), qPrintable(x), qPrintable(y));
    Click(c.bt_poisk);
    ExpectState(verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);

    // A greyed button ignores clicks, even after a field is corrected.
    c.edt_R->setText(QStringLiteral("5"));
    const std::vector<Rgb> before = Pixels(w.ClientImage());
    Click(c.bt_poisk);
    ExpectState(verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);
    QVERIFY(Pixels(w.ClientImage()) == before);

    // The clear button returns to the ready state from either.
    Click(c.bt_clr);
    ExpectState(State::kReady);
    for (QLineEdit* field : {c.edt_M, c.edt_R, c.edt_X, c.edt_Y})
      QVERIFY(field->text().isEmpty());
  }

  void rejectedSearchDrawsNothing() {
    const std::vector<Rgb> before = Pixels(window_->ClientImage());
    Type("20", "5", "x", "3");
    Click(controls_->bt_poisk);
    QVERIFY(Pixels(window_->ClientImage()) == before);
  }

  // The plot stays until the clear, which restores the whole base picture.
  void clearRestoresTheWholeBasePicture() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    const std::vector<Rgb> base = Pixels(w.ClientImage());
    Type("10", "20", "-7", "19");
    Click(c.bt_poisk);
    QVERIFY(Pixels(w.ClientImage()) != base);
    w.hide();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(ShownPixel(w, 150, 150), QColor(Qt::white).rgb());
    Click(c.bt_clr);
    QVERIFY(Pixels(w.ClientImage()) == base);
    QCOMPARE(ShownPixel(w, 150, 150), clBtnFace);
  }

  // What is on screen is the client image; the error caption covers the axis.
  void errorCaptionCoversTheVerticalAxis() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clRed);
    Click(c.bt_poisk);
    QVERIFY(c.osh->isVisible());
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clBtnFace);
    QCOMPARE(w.ClientImage().Pixel(kPlotOrigin, 190), clRed);
  }

  // At any screen scale the client image is drawn scaled with the controls, so
  // the axes and the frame stay where the controls expect them. (This test also
  // runs under QT_SCALE_FACTOR=2.)
  void clientImageScalesWithTheControls() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    const auto at = [&](int x, int y) { return ShownPixel(w, x, y); };
    QCOMPARE(at(kPlotOrigin, 100), clRed);
    QCOMPARE(at(100, kPlotOrigin), clRed);
    QCOMPARE(at(kPlotOrigin + 1, 100), clBtnFace);
    QCOMPARE(at(kFieldFirst, kFieldFirst), clBlack);
    QCOMPARE(at(kFieldFirst - 1, kFieldFirst + 1), clBtnFace);
    QCOMPARE(c.edt_M->mapTo(&w, QPoint(0, 0)), QPoint(416 + 120, 56 + 12));
  }

  // The surface's colours are set by each drawing step and never restored, so
  // they carry over from one handler to the next.
  void surfaceSettingsCarryOverBetweenHandlers() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clRed);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clBlack);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Click(c.bt_clr);
    QCOMPARE(w.Surface().FontColor(), clRed);
  }

  void focusRestsOnTheWindowAfterASearch() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type("20", "5", "1", "1");
    Click(c.bt_poisk);
    QCOMPARE(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.edt_X);
  }

  void focusStaysOnTheClearButton() {
    Click(controls_->bt_clr);
    QCOMPARE(QApplication::focusWidget(), controls_->bt_clr);
  }

  void enterAndEscapeStartNothing() {
    const WindowControls& c = *controls_;
    Type("20", "5", "1", "1");
    for (QLineEdit* field : {c.edt_M, c.edt_R, c.edt_X, c.edt_Y}) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_Enter);
      QTest::keyClick(field, Qt::Key_Escape);
    }
    ExpectState(State::kReady);
    QCOMPARE(c.edt_M->text(), QStringLiteral("20"));
  }

  void spaceClicksTheFocusedButton() {
    const WindowControls& c = *controls_;
    Type("20", "5", "0", "3");
    c.bt_poisk->setFocus();
    QTest::keyClick(c.bt_poisk, Qt::Key_Space);
    ExpectState(State::kAnswered, QStringLiteral("Принадлежит"));
    c.bt_clr->setFocus();
    QTest::keyClick(c.bt_clr, Qt::Key_Space);
    ExpectState(State::kReady);
  }

  // The longest text a field takes is validated whole: cut short anywhere, this
  // one would read as zero and fail the size check instead of giving a verdict.
  void pastedLongTextIsValidatedWhole() {
    const WindowControls& c = *controls_;
    const QString long_size = QString(kFieldLengthLimit - 1, u'0') + QStringLiteral("5");
    QApplication::clipboard()->setText(long_size);
    c.edt_R->setFocus();
    QTest::keyClick(c.edt_R, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edt_R->text(), long_size);
    c.edt_M->setText(QStringLiteral("20"));
    c.edt_X->setText(QStringLiteral("0"));
    c.edt_Y->setText(QStringLiteral("5"));
    Click(c.bt_poisk);
    ExpectState(State::kAnswered, QStringLiteral("Принадлежит"));
  }

  void resultFieldIsReadOnlyButSelectable() {
    const WindowControls& c = *controls_;
    Type("20", "5", "0", "3");
    Click(c.bt_poisk);
    QVERIFY(c.edt_Rez->isReadOnly());
    QVERIFY(c.edt_Rez->focusPolicy() & Qt::TabFocus);
    c.edt_Rez->setFocus();
    QTest::keyClick(c.edt_Rez, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.edt_Rez, "xyz");
    QCOMPARE(c.edt_Rez->selectedText(), QStringLiteral("Принадлежит"));
    QTest::keyClick(c.edt_Rez, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Принадлежит"));
  }

  void fieldsAndButtonsHaveAccessibleNames() {
    const WindowControls& c = *controls_;
    const std::pair<QWidget*, QString> named[] = {
        {c.edt_M, "Масштаб"}, {c.edt_R, "Размер"},      {c.edt_X, "Х точки"},
        {c.edt_Y, "Y точки"}, {c.edt_Rez, "Результат"}, {c.bt_poisk, "Поиск положения точки"},
        {c.bt_clr, "Очистка"}};
    for (const auto& [widget, name] : named) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // The plot field describes the region, and after a search the point and verdict.
  void plotFieldDescribesWhatItShows() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    QAccessibleInterface* field =
        window->childAt(w.mapToGlobal(QPoint(100, 100)).x(), w.mapToGlobal(QPoint(100, 100)).y());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("График"));
    const QString base = field->text(QAccessible::Description);
    QVERIFY(base.contains(QStringLiteral("четверть круга")));
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QVERIFY(field->text(QAccessible::Description)
                .endsWith(QStringLiteral("Точка (-2;3): принадлежит.")));
    Click(c.bt_clr);
    QCOMPARE(field->text(QAccessible::Description), base);
  }

  // The caption reaches screen readers when, and only when, it is shown.
  void errorCaptionIsExposedWhenShown() {
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(controls_->osh);
    QVERIFY(caption);
    QVERIFY(caption->state().invisible);
    Click(controls_->bt_poisk);
    QVERIFY(!caption->state().invisible);
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Введены неверные данные!"));
    Click(controls_->bt_clr);
    QVERIFY(caption->state().invisible);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ApplyFixedLook(app);
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
