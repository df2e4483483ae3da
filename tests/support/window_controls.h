#pragma once

// The window's controls as the tests, the fuzzers and the benchmarks reach them:
// by the name the layout gives each control, which the window sets as its object
// name, as a user or a screen reader would find them, never through the window's
// own members.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The child control of the window with that name and type. A missing or retyped
// control stops the test program with its name, rather than failing later on a
// null pointer.
template <typename Control>
Control* FindControl(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr)
    qFatal("the window has no %s named \"%s\"", Control::staticMetaObject.className(), name);
  return control;
}

// The controls the tests type into, click and read.
struct WindowControls {
  explicit WindowControls(const QWidget& window)
      : edt_M(FindControl<QLineEdit>(window, "edt_M")),
        edt_R(FindControl<QLineEdit>(window, "edt_R")),
        edt_X(FindControl<QLineEdit>(window, "edt_X")),
        edt_Y(FindControl<QLineEdit>(window, "edt_Y")),
        edt_Rez(FindControl<QLineEdit>(window, "edt_Rez")),
        bt_poisk(FindControl<QPushButton>(window, "bt_poisk")),
        bt_clr(FindControl<QPushButton>(window, "bt_clr")),
        osh(FindControl<QLabel>(window, "osh")) {}

  // Puts the four texts into the input fields, each replacing what the field held.
  void Type(const QString& m, const QString& r, const QString& x, const QString& y) const {
    edt_M->setText(m);
    edt_R->setText(r);
    edt_X->setText(x);
    edt_Y->setText(y);
  }

  QLineEdit* edt_M;
  QLineEdit* edt_R;
  QLineEdit* edt_X;
  QLineEdit* edt_Y;
  QLineEdit* edt_Rez;
  QPushButton* bt_poisk;
  QPushButton* bt_clr;
  QLabel* osh;
};
