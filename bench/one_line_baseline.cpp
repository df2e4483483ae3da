// The least a program linked with Qt Core, Gui and Widgets does to answer: it
// prints one line through a Qt string and ends, with the three libraries loaded
// as in any program that links them, the check command's included. The check
// command's start to exit is measured against it.

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstdio>

int main() {
  // Each library is named by a use, so that the linker keeps it even where it
  // leaves out the libraries a program does not use.
  if (QGuiApplication::staticMetaObject.className() == nullptr ||
      QWidget::staticMetaObject.className() == nullptr)
    return 1;
  const QByteArray line = QStringLiteral("Принадлежит").toUtf8();
  std::puts(line.constData());
  return 0;
}
