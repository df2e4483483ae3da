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

#include "appearance.h"
#include "area_scaling.h"
#include "colors.h"
#include "frm1.h"
#include "plot_geometry.h"

namespace {

enum class State { kReady, kAnswered, kRejected };

std::vector<Rgb> Pixels(const Raster& raster) {
  return {raster.data(), raster.data() + std::size_t(raster.width()) * raster.height()};
}

// The colour shown on screen at a client pixel, at whatever screen scale.
QRgb ShownPixel(QWidget& widget, int x, int y) {
  const QImage screen = widget.grab().toImage();
  const qreal scale = screen.devicePixelRatio();
  return screen.pixel(int(x * scale + scale / 2), int(y * scale + scale / 2));
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrm1> window_;

  void Type(TFrm1& w, const char* m, const char* r, const char* x, const char* y) {
    w.edt_M->setText(QString::fromUtf8(m));
    w.edt_R->setText(QString::fromUtf8(r));
    w.edt_X->setText(QString::fromUtf8(x));
    w.edt_Y->setText(QString::fromUtf8(y));
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void ExpectState(const TFrm1& w, State state, const QString& verdict = {}) {
    QCOMPARE(w.bt_poisk->isEnabled(), state == State::kReady);
    QCOMPARE(w.osh->isVisible(), state == State::kRejected);
    QCOMPARE(w.edt_Rez->text(), state == State::kAnswered ? verdict : QString());
  }

 private slots:
  void init() {
    window_ = std::make_unique<TFrm1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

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

  // Every caption keeps the pixel size of its layout font, the captions in the
  // window font all at one size, and sizes itself to its text.
  void captionsKeepTheirLayoutFonts_data() {
    QTest::addColumn<QLabel * TFrm1::*>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixel_size");
    const QString sans = kSansSerifSubstitute;
    const QString caption = kCaptionSubstitute;
    // The layout's heights: -24, -19 and -16 are pixel sizes; 32 and 29 are cell
    // heights, which the caption font's cells fill at 25 and 23 pixels.
    QTest::newRow("osh") << &TFrm1::osh << caption << 25;
    QTest::newRow("lbl_X") << &TFrm1::lbl_X << sans << 24;
    QTest::newRow("lbl_Y") << &TFrm1::lbl_Y << sans << 24;
    QTest::newRow("lbl_PT") << &TFrm1::lbl_PT << caption << 23;
    QTest::newRow("Label1") << &TFrm1::Label1 << sans << 11;
    QTest::newRow("lbl_t") << &TFrm1::lbl_t << sans << 11;
    QTest::newRow("Label4") << &TFrm1::Label4 << sans << 19;
    QTest::newRow("Label3") << &TFrm1::Label3 << sans << 16;
    QTest::newRow("lbl1") << &TFrm1::lbl1 << sans << 11;
    QTest::newRow("lbl2") << &TFrm1::lbl2 << sans << 11;
    QTest::newRow("Lbl_M") << &TFrm1::Lbl_M << sans << 24;
    QTest::newRow("lbl_R") << &TFrm1::lbl_R << sans << 24;
  }
  void captionsKeepTheirLayoutFonts() {
    QFETCH(QLabel * TFrm1::*, caption);
    QFETCH(QString, family);
    QFETCH(int, pixel_size);
    const QLabel* label = (*window_).*caption;
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), pixel_size);
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
  }

  // A positive layout height is met by the largest pixel size whose cell fits.
  void cellHeightsGiveTheLargestSizeThatFits_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    for (const char* family : {kSansSerifFamily, kCaptionFamily}) {
      for (int height : {2, 13, 29, 32, 64}) {
        QTest::addRow("%s, %d", family, height) << QString(family) << height;
      }
    }
  }
  void cellHeightsGiveTheLargestSizeThatFits() {
    QFETCH(QString, family);
    QFETCH(int, height);
    QFont font = LayoutFont(family, height, FontStyle::kBold);
    const int size = font.pixelSize();
    QVERIFY2(QFontMetrics(font).height() <= height, "the cell is too tall");
    font.setPixelSize(size + 1);
    QVERIFY2(QFontMetrics(font).height() > height, "a larger size fits too");
    QCOMPARE(LayoutFont(family, -height).pixelSize(), height);
  }

  // Sized to its text, no caption leaves its parent or lies over another control
  // beside it; the only overlap is the layout's own, the result field over the
  // spaces of Label3, and the two words keep clear of that field.
  void captionsStayInsideAndClearOfOtherControls() {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      const QWidget* parent = label->parentWidget();
      const auto* panel = qobject_cast<const QFrame*>(parent);
      const QRect inside = panel != nullptr ? panel->contentsRect() : parent->rect();
      QVERIFY2(inside.contains(label->geometry()), qPrintable(label->text()));
      for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool control = qobject_cast<const QFrame*>(other) != nullptr ||
                             qobject_cast<const QLineEdit*>(other) != nullptr ||
                             qobject_cast<const QPushButton*>(other) != nullptr;
        if (other == label || !control || (label == window_->Label3 && other == window_->edt_Rez))
          continue;
        QVERIFY2(!label->geometry().intersects(other->geometry()),
                 qPrintable(label->text() + QStringLiteral(" / ") + other->objectName() +
                            other->metaObject()->className()));
      }
    }

    constexpr int kClearance = 2;
    const QLabel& label = *window_->Label3;
    const QRect field = window_->edt_Rez->geometry();
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const QString first_word = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QString last_word = text.section(u' ', -1, -1, QString::SectionSkipEmpty);
    const int first_word_end = label.x() + metrics.horizontalAdvance(first_word);
    const int last_word_start =
        label.x() + metrics.horizontalAdvance(text.left(text.size() - last_word.size()));
    QCOMPARE(first_word, QStringLiteral("Точка"));
    QCOMPARE(last_word, QStringLiteral("области"));
    QVERIFY2(field.left() - first_word_end >= kClearance,
             qPrintable(QString::number(first_word_end)));
    QVERIFY2(last_word_start - (field.right() + 1) >= kClearance,
             qPrintable(QString::number(last_word_start)));
  }

  void opensAtItsPlaceWithFixedSize() {
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Нахождение точки на графике"));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
  }

  void startsReadyWithFocusInTheXField() {
    ExpectState(*window_, State::kReady);
    QCOMPARE(QApplication::focusWidget(), window_->edt_X);
  }

  void tabRunsThroughTheFieldsInLayoutOrder() {
    const QWidget* expected[] = {window_->edt_Y,   window_->bt_poisk, window_->bt_clr,
                                 window_->edt_Rez, window_->edt_M,    window_->edt_R,
                                 window_->edt_X};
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
    Type(w, qPrintable(m), qPrintable(r), qPrintable(x), qPrintable(y));
    Click(w.bt_poisk);
    ExpectState(w, verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);

    // A greyed button ignores clicks, even after a field is corrected.
    w.edt_R->setText(QStringLiteral("5"));
    const std::vector<Rgb> before = Pixels(w.ClientImage());
    Click(w.bt_poisk);
    ExpectState(w, verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);
    QVERIFY(Pixels(w.ClientImage()) == before);

    // The clear button returns to the ready state from either.
    Click(w.bt_clr);
    ExpectState(w, State::kReady);
    for (QLineEdit* field : {w.edt_M, w.edt_R, w.edt_X, w.edt_Y})
      QVERIFY(field->text().isEmpty());
  }

  void rejectedSearchDrawsNothing() {
    const std::vector<Rgb> before = Pixels(window_->ClientImage());
    Type(*window_, "20", "5", "x", "3");
    Click(window_->bt_poisk);
    QVERIFY(Pixels(window_->ClientImage()) == before);
  }

  // The plot stays until the clear, which restores the whole base picture.
  void clearRestoresTheWholeBasePicture() {
    TFrm1& w = *window_;
    const std::vector<Rgb> base = Pixels(w.ClientImage());
    Type(w, "10", "20", "-7", "19");
    Click(w.bt_poisk);
    QVERIFY(Pixels(w.ClientImage()) != base);
    w.hide();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(ShownPixel(w, 150, 150), QColor(Qt::white).rgb());
    Click(w.bt_clr);
    QVERIFY(Pixels(w.ClientImage()) == base);
    QCOMPARE(ShownPixel(w, 150, 150), clBtnFace);
  }

  // What is on screen is the client image; the error caption covers the axis.
  void errorCaptionCoversTheVerticalAxis() {
    TFrm1& w = *window_;
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clRed);
    Click(w.bt_poisk);
    QVERIFY(w.osh->isVisible());
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clBtnFace);
    QCOMPARE(w.ClientImage().pixel(kPlotOrigin, 190), clRed);
  }

  // At any screen scale the client image is drawn scaled with the controls, so
  // the axes and the frame stay where the controls expect them. (This test also
  // runs under QT_SCALE_FACTOR=2.)
  void clientImageScalesWithTheControls() {
    TFrm1& w = *window_;
    const auto at = [&](int x, int y) { return ShownPixel(w, x, y); };
    QCOMPARE(at(kPlotOrigin, 100), clRed);
    QCOMPARE(at(100, kPlotOrigin), clRed);
    QCOMPARE(at(kPlotOrigin + 1, 100), clBtnFace);
    QCOMPARE(at(kFieldFirst, kFieldFirst), clBlack);
    QCOMPARE(at(kFieldFirst - 1, kFieldFirst + 1), clBtnFace);
    QCOMPARE(w.edt_M->mapTo(&w, QPoint(0, 0)), QPoint(416 + 120, 56 + 12));
  }

  // The screen shows the client image scaled by area at the screen's scale: at 2
  // each pixel as a 2 x 2 block, at 1.5 with every line of the picture 1.5
  // screen pixels wide. (This test also runs under QT_SCALE_FACTOR=2 and 1.5.)
  void screenShowsTheClientImageScaledByArea() {
    TFrm1& w = *window_;
    Type(w, "20", "5", "-2", "3");
    Click(w.bt_poisk);
    const QImage screen = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    const Raster& client = w.ClientImage();
    const ScaledPicture expected =
        ScaleByArea(client.data(), client.width(), client.height(), ratio);
    // The plot field and its margin, left of the panels.
    const int right = static_cast<int>(kFieldLast * ratio);
    const int bottom = std::min(screen.height(), expected.height);
    for (int y = 0; y < bottom; ++y) {
      for (int x = 0; x < right; ++x) {
        const QRgb shown = screen.pixel(x, y);
        const QRgb wanted = expected.pixels[static_cast<std::size_t>(y * expected.width + x)];
        if (shown != wanted)
          QFAIL(qPrintable(QStringLiteral("screen pixel (%1, %2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(shown, 0, 16)
                               .arg(wanted, 0, 16)));
      }
    }
  }

  // The surface's colours are set by each drawing step and never restored, so
  // they carry over from one handler to the next.
  void surfaceSettingsCarryOverBetweenHandlers() {
    TFrm1& w = *window_;
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clRed);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Type(w, "20", "5", "-2", "3");
    Click(w.bt_poisk);
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clBlack);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Click(w.bt_clr);
    QCOMPARE(w.Surface().FontColor(), clRed);
  }

  void focusRestsOnTheWindowAfterASearch() {
    TFrm1& w = *window_;
    Type(w, "20", "5", "1", "1");
    Click(w.bt_poisk);
    QCOMPARE(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edt_X);
  }

  void focusStaysOnTheClearButton() {
    Click(window_->bt_clr);
    QCOMPARE(QApplication::focusWidget(), window_->bt_clr);
  }

  void enterAndEscapeStartNothing() {
    TFrm1& w = *window_;
    Type(w, "20", "5", "1", "1");
    for (QLineEdit* field : {w.edt_M, w.edt_R, w.edt_X, w.edt_Y}) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_Enter);
      QTest::keyClick(field, Qt::Key_Escape);
    }
    ExpectState(w, State::kReady);
    QCOMPARE(w.edt_M->text(), QStringLiteral("20"));
  }

  void spaceClicksTheFocusedButton() {
    TFrm1& w = *window_;
    Type(w, "20", "5", "0", "3");
    w.bt_poisk->setFocus();
    QTest::keyClick(w.bt_poisk, Qt::Key_Space);
    ExpectState(w, State::kAnswered, QStringLiteral("Принадлежит"));
    w.bt_clr->setFocus();
    QTest::keyClick(w.bt_clr, Qt::Key_Space);
    ExpectState(w, State::kReady);
  }

  // A long pasted text is validated whole: cut at 32767 characters, this one
  // would read as zero and fail the size check instead of giving a verdict.
  void pastedLongTextIsValidatedWhole() {
    TFrm1& w = *window_;
    const QString long_size = QString(100'000, u'0') + QStringLiteral("5");
    QApplication::clipboard()->setText(long_size);
    w.edt_R->setFocus();
    QTest::keyClick(w.edt_R, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edt_R->text(), long_size);
    w.edt_M->setText(QStringLiteral("20"));
    w.edt_X->setText(QStringLiteral("0"));
    w.edt_Y->setText(QStringLiteral("5"));
    Click(w.bt_poisk);
    ExpectState(w, State::kAnswered, QStringLiteral("Принадлежит"));
  }

  void resultFieldIsReadOnlyButSelectable() {
    TFrm1& w = *window_;
    Type(w, "20", "5", "0", "3");
    Click(w.bt_poisk);
    QVERIFY(w.edt_Rez->isReadOnly());
    QVERIFY(w.edt_Rez->focusPolicy() & Qt::TabFocus);
    w.edt_Rez->setFocus();
    QTest::keyClick(w.edt_Rez, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.edt_Rez, "xyz");
    QCOMPARE(w.edt_Rez->selectedText(), QStringLiteral("Принадлежит"));
    QTest::keyClick(w.edt_Rez, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Принадлежит"));
  }

  void fieldsAndButtonsHaveAccessibleNames() {
    TFrm1& w = *window_;
    const std::pair<QWidget*, QString> named[] = {
        {w.edt_M, "Масштаб"}, {w.edt_R, "Размер"},      {w.edt_X, "Х точки"},
        {w.edt_Y, "Y точки"}, {w.edt_Rez, "Результат"}, {w.bt_poisk, "Поиск положения точки"},
        {w.bt_clr, "Очистка"}};
    for (const auto& [widget, name] : named) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // The plot field describes the region, and after a search the point and verdict.
  void plotFieldDescribesWhatItShows() {
    TFrm1& w = *window_;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    QAccessibleInterface* field =
        window->childAt(w.mapToGlobal(QPoint(100, 100)).x(), w.mapToGlobal(QPoint(100, 100)).y());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("График"));
    const QString base = field->text(QAccessible::Description);
    QVERIFY(base.contains(QStringLiteral("четверть круга")));
    Type(w, "20", "5", "-2", "3");
    Click(w.bt_poisk);
    QVERIFY(field->text(QAccessible::Description)
                .endsWith(QStringLiteral("Точка (-2;3): принадлежит.")));
    Click(w.bt_clr);
    QCOMPARE(field->text(QAccessible::Description), base);
  }

  // The caption reaches screen readers when, and only when, it is shown.
  void errorCaptionIsExposedWhenShown() {
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(window_->osh);
    QVERIFY(caption);
    QVERIFY(caption->state().invisible);
    Click(window_->bt_poisk);
    QVERIFY(!caption->state().invisible);
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Введены неверные данные!"));
    Click(window_->bt_clr);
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
