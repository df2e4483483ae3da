// What a focused input field costs while the user only looks at it: its caret
// blinks, and each blink lays out and redraws the field's whole line. The CPU
// time per second of the field holding the longest text it takes, in the scripts
// that cost most to lay out, is compared with that of an empty focused field.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <ctime>

#include "tests/support/window_controls.h"
#include "ui/fields/field_length_guard.h"
#include "ui/frm1.h"

namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts the field's paints, to tell that the caret really blinked.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Each iteration is one second of the event loop with the focus in the field; its
// time is the CPU time the whole process spent in that second.
void FocusedField(benchmark::State& state, const QString& text) {
  TFrm1 window;
  window.show();
  window.activateWindow();
  QLineEdit* field = FindControl<QLineEdit>(window, "edt_X");
  field->setFocus();
  field->setText(text);
  PaintCounter counter;
  field->installEventFilter(&counter);
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();

  for (auto _ : state) {
    const double start = ProcessCpuSeconds();
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    state.SetIterationTime(ProcessCpuSeconds() - start);
  }

  if (field->text() != text || !field->hasFocus())
    state.SkipWithError("the field lost its text or the focus");
  else if (counter.paints < 2)
    state.SkipWithError("the field's caret did not blink");
}

void FocusedEmptyField(benchmark::State& state) {
  FocusedField(state, QString());
}

void FocusedFieldWithLongestText(benchmark::State& state) {
  const QString pattern = QStringLiteral("Ъ1\U0001F600ع中");
  QString text;
  while (text.size() < kFieldLengthLimit)
    text += pattern;
  text.truncate(kFieldLengthLimit);
  FocusedField(state, text);
}

}  // namespace

BENCHMARK(FocusedEmptyField)->Name("focused_field/empty")->UseManualTime()->Iterations(2);
BENCHMARK(FocusedFieldWithLongestText)
    ->Name("focused_field/longest_text")
    ->UseManualTime()
    ->Iterations(2);
