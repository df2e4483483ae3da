// The least a program on Qt Core does to answer: it prints one line through a Qt
// string and ends, with Qt Core loaded as any program that links it. The check
// command's start to exit is measured against it.

#include <QString>
#include <cstdio>

int main() {
  const QByteArray line = QStringLiteral("Принадлежит").toUtf8();
  std::puts(line.constData());
  return 0;
}
