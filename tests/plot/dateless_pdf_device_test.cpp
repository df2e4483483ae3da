// The date blanked as the PDF writer's bytes pass: whatever pieces the bytes
// come in, the output is the input with the first creation date's entry, key
// to closing parenthesis, turned to spaces, and every other byte as it was.

#include "plot/dateless_pdf_device.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cerrno>
#include <string>
#include <vector>

namespace {

// As many spaces as the text has bytes.
QByteArray Spaces(QByteArrayView text) {
  return QByteArray(text.size(), ' ');
}

struct BlankingCase {
  const char* name;
  QByteArray input;
  QByteArray expected;
};

const std::vector<BlankingCase>& BlankingCases() {
  static const std::vector<BlankingCase> cases = {
      {"the information dictionary", "1 0 obj\n<<\n/Title (x)\n/CreationDate (D:20270105)\n>>",
       "1 0 obj\n<<\n/Title (x)\n" + Spaces("/CreationDate (D:20270105)") + "\n>>"},
      {"no date", "%PDF-1.4\n/Producer (Qt)\n", "%PDF-1.4\n/Producer (Qt)\n"},
      {"the key's beginning left unfinished at the end", "<< /Creation", "<< /Creation"},
      {"the key's beginning broken off, then the key", "/CreationD/Creat//CreationDate (D:1)/End",
       "/CreationD/Creat/" + Spaces("/CreationDate (D:1)") + "/End"},
      {"only the first date", "/CreationDate (1)/CreationDate (2)",
       Spaces("/CreationDate (1)") + "/CreationDate (2)"},
  };
  return cases;
}

// What the device hands on for the input written in pieces that end at the
// given offsets.
QByteArray Passed(const QByteArray& input, const std::vector<qsizetype>& cuts) {
  QByteArray output;
  DatelessPdfDevice device([&output](QByteArrayView bytes) {
    output.append(bytes);
    return true;
  });
  qsizetype from = 0;
  for (const qsizetype cut : cuts) {
    device.write(input.constData() + from, cut - from);
    from = cut;
  }
  device.write(input.constData() + from, input.size() - from);
  EXPECT_EQ(device.Finish(), 0);
  return output;
}

TEST(DatelessPdfDeviceTest, BlanksTheDateWhateverThePieces) {
  for (const BlankingCase& blanking : BlankingCases()) {
    const qsizetype size = blanking.input.size();
    for (qsizetype first = 0; first <= size; ++first) {
      for (qsizetype second = first; second <= size; ++second) {
        EXPECT_EQ(Passed(blanking.input, {first, second}), blanking.expected)
            << blanking.name << ", cut at " << first << " and " << second;
      }
    }
    std::vector<qsizetype> every_byte;
    for (qsizetype cut = 1; cut < size; ++cut)
      every_byte.push_back(cut);
    EXPECT_EQ(Passed(blanking.input, every_byte), blanking.expected)
        << blanking.name << ", a byte at a time";
  }
}

TEST(DatelessPdfDeviceTest, StopsAtTheFirstFailedWrite) {
  int calls = 0;
  DatelessPdfDevice device([&calls](QByteArrayView) {
    ++calls;
    errno = ENOSPC;
    return false;
  });
  device.write("%PDF-1.4\n");
  EXPECT_EQ(device.Finish(), ENOSPC);
  EXPECT_EQ(device.write(QByteArray(1 << 20, 'x')), -1);
  EXPECT_EQ(device.Finish(), ENOSPC);
  EXPECT_EQ(calls, 1);
}

}  // namespace
