// Writes the pixels of an image file as plain RGBA: four bytes a pixel, red,
// green, blue and alpha, not premultiplied, row after row from the top.
//
//   image_rgba IMAGE OUTPUT
//
// The build turns the launcher's icon into the bytes the program carries with
// it (ui/window_icon.h), reading it with Qt's own image reader, so that the
// program shows exactly what QImage makes of the installed PNG. Exits 1, saying
// why, when the image cannot be read or the output cannot be written.

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: image_rgba IMAGE OUTPUT\n", stderr);
    return 1;
  }
  QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "image_rgba: cannot read the image %s\n", argv[1]);
    return 1;
  }
  image.convertTo(QImage::Format_RGBA8888);
  QFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "image_rgba: cannot write %s\n", argv[2]);
    return 1;
  }
  // Rows are written without the padding a QImage may keep at their ends.
  const qint64 row_bytes = qint64{image.width()} * 4;
  for (int y = 0; y < image.height(); ++y) {
    if (output.write(reinterpret_cast<const char*>(image.constScanLine(y)), row_bytes) !=
        row_bytes) {
      std::fprintf(stderr, "image_rgba: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return output.flush() ? 0 : 1;
}
