// Ten thousand questions in a row: every search and clear leaves the window in
// the right state with the right verdict, and the program does not grow.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <random>

#include "heap_in_use.h"
#include "logic/query.h"
#include "tests/support/region_oracle.h"
#include "tests/support/verdicts.h"
#include "tests/support/window_controls.h"
#include "tests/support/window_test_main.h"
#include "ui/frm1.h"

namespace {

constexpr int kCycles = 10'000;
// The heap baseline is taken after this many cycles, so memory that is allocated once early on and
// then kept does not count as growth.
constexpr int kWarmUpCycles = 100;
// In bytes: 1,048,576 over the 9,900 cycles after the warm-up, so a steady leak of about 106 bytes
// per cycle already fails.
constexpr std::int64_t kAllowedGrowth = 1 << 20;

// The texts stand in the order scale, size, x, y, which the test's array of fields must match. The
// numbers agree with the texts only while valid is true.
struct Question {
  QString texts[4];
  bool valid;
  std::int32_t size, x, y;
};

// A valid question about a random point, or one with a broken text.
Question RandomQuestion(std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> scale_of(kSmallestScale, kLargestScale);
  const int scale = scale_of(random);
  // Integer division keeps scale times size within the region limit: with a limit of 200, scale 30
  // allows sizes up to 6, a product of 180.
  std::uniform_int_distribution<int> size_of(kSmallestSize, kLargestRegion / scale);
  const int size = size_of(random);
  const bool extreme = percent(random) < 5;
  // Usually twice the size each way, so size 5 draws from -10 to 10 and points fall both inside
  // and outside; about one question in twenty uses the full 32-bit range.
  std::uniform_int_distribution<std::int32_t> coordinate_of(extreme ? INT32_MIN : -2 * size,
                                                            extreme ? INT32_MAX : 2 * size);
  // Braced initialisation evaluates left to right, so x is drawn before y.
  Question q{{QString::number(scale), QString::number(size), {}, {}},
             true,
             size,
             coordinate_of(random),
             coordinate_of(random)};
  q.texts[2] = QString::number(q.x);
  q.texts[3] = QString::number(q.y);
  if (percent(random) < 30) {
    const QString broken[] = {
        QString(),           QStringLiteral("1.5"),        QStringLiteral("- 1"),
        QStringLiteral("0"), QStringLiteral("2147483648"), QStringLiteral("12 ")};
    std::uniform_int_distribution<int> which(0, 5), field(0, 3);
    const int f = field(random);
    // For "0", field 2 becomes 0 and field 3 becomes 1.
    const QString& text = broken[which(random)];
    // "0" is a valid point coordinate; it breaks only the scale or the size.
    q.texts[text == QStringLiteral("0") ? f % 2 : f] = text;
    q.valid = false;
  }
  return q;
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void manyQuestionsInARow() {
    TFrm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const WindowControls c(w);
    QLineEdit* fields[] = {c.edt_M, c.edt_R, c.edt_X, c.edt_Y};
    // A fixed seed repeats the same questions on each run with the same standard library.
    std::mt19937 random(20261215);
    std::int64_t heap_after_warm_up = 0;

    for (int cycle = 1; cycle <= kCycles; ++cycle) {
      const Question q = RandomQuestion(random);
      for (int i = 0; i < 4; ++i)
        fields[i]->setText(q.texts[i]);
      c.bt_poisk->click();

      const QByteArray where = "cycle " + QByteArray::number(cycle) + ": " + q.texts[0].toUtf8() +
                               " " + q.texts[1].toUtf8() + " " + q.texts[2].toUtf8() + " " +
                               q.texts[3].toUtf8();
      QVERIFY2(!c.bt_poisk->isEnabled(), where);
      QVERIFY2(c.osh->isVisible() == !q.valid, where);
      const QString verdict =
          q.valid ? ExpectedVerdict(region_oracle::Contains(q.size, q.x, q.y)) : QString();
      QVERIFY2(c.edt_Rez->text() == verdict, where);

      c.bt_clr->click();
      // The window paints the restored picture, as it does between a user's clicks.
      QCoreApplication::processEvents();
      QVERIFY2(c.bt_poisk->isEnabled() && !c.osh->isVisible() && c.edt_Rez->text().isEmpty(),
               where);
      // Measured after the clear and its repaint, the same point in the cycle at which the final
      // reading is taken.
      if (cycle == kWarmUpCycles)
        heap_after_warm_up = HeapInUse();
    }

    // Signed, so a heap that shrank gives a negative growth and passes.
    const std::int64_t growth = HeapInUse() - heap_after_warm_up;
    QVERIFY2(growth <= kAllowedGrowth,
             QByteArray("heap grew by ") + QByteArray::number(growth) + " bytes");
  }
};

TOCHKA_WINDOW_TEST_MAIN(SoakTest)

#include "soak_test.moc"
