#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <utility>

#include "ui/appearance.h"
#include "ui/context_menu_key.h"
#include "ui/desktop_id.h"
#include "ui/first_paint_exit.h"
#include "ui/window_icon.h"

std::unique_ptr<TFrm1> StartProgram(QApplication& app) {
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  ApplyFixedLook(app);
  OpenContextMenusOnShiftF10(app);
  auto window = std::make_unique<TFrm1>();
  ExitAfterFirstPaintIfAsked(*window);
  return window;
}

std::unique_ptr<PracticeWindow> StartPractice(QApplication& app,
                                              std::vector<PracticeQuestion> questions,
                                              std::optional<QString> pupil_name,
                                              PracticeResults results) {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kPracticeDesktopId));
  // On X11 the window's instance name (the first half of WM_CLASS, which a
  // launcher's StartupWMClass may name) is the resource name ICCCM reads from
  // RESOURCE_NAME, taken when the first window is made; without it the practice
  // window would be a «tochka» like the main one, under the main launcher. The
  // class stays the program's name, which screen readers say.
  qputenv("RESOURCE_NAME", kPracticeWindowClass);
  ApplyFixedLook(app);
  OpenContextMenusOnShiftF10(app);
  auto window = std::make_unique<PracticeWindow>(std::move(questions), std::move(pupil_name),
                                                 std::move(results));
  // The program's icon, which the practice launcher shares.
  window->setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId), BuiltInWindowIcon()));
  return window;
}
