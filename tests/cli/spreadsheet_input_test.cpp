// Questions as spreadsheets save them: each export shape of one class's file is
// answered as the questions themselves, and the decoding of the input holds
// wherever the blocks of the input end.

#include <QString>
#include <QStringEncoder>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/batch.h"
#include "cli/input_encoding.h"
#include "logic/query.h"
#include "logic/region.h"
#include "tests/cli/batch_run.h"

namespace {

// Builds one class's questions in the shapes that spreadsheets save, runs each through RunBatch
// and expects the same answers from all of them. Rows and QuotedRows lay out kClass with a given
// separator and line end, and Utf16 and Windows1251 then change the encoding of the result. The
// second half feeds InputDecoder directly, cutting the same input into blocks of several sizes,
// because the decoded text must not depend on where a block ends.
std::string AnswerAll(const std::string& input) {
  const BatchRun run = RunBatch(input);
  EXPECT_FALSE(run.error) << run.error.value_or("");
  return run.output;
}

// UTF-8 text as UTF-16 with a byte-order mark (two-byte characters only, as the
// class file has).
std::string Utf16(std::string_view utf8, bool little_endian) {
  // The mark tells the reader the byte order, so it has to agree with the order in which the loop
  // below writes each unit.
  std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  // There is no step in the loop's head, because a character takes one byte or two and the body
  // moves i itself.
  for (std::size_t i = 0; i < utf8.size();) {
    // Where char is signed, a byte such as 0xD0 is negative and would never pass the comparison
    // with 0xC0.
    const auto byte = static_cast<unsigned char>(utf8[i]);
    unsigned unit = byte;
    // A lead byte of a longer sequence. It is read as the first of exactly two, so the text must
    // hold no three-byte character and must not end here.
    if (byte >= 0xC0) {
      // Five bits come from the first byte and six from the second. For п, the bytes D0 BF give
      // 0x10 << 6 | 0x3F = 0x43F.
      unit = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      i += 2;
    } else {
      ++i;
    }
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // For 0x43F the little-endian order writes 3F 04 and the big-endian one 04 3F.
    out += little_endian ? low : high;
    out += little_endian ? high : low;
  }
  return out;
}

// UTF-8 text in Windows-1251, as a spreadsheet on a Russian Windows saves CSV.
std::string Windows1251(const std::string& utf8) {
  QStringEncoder encoder("windows-1251");
  // The type is spelled out because encode() returns a helper object that does its work when
  // converted. With auto there would be no QByteArray yet.
  const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8));
  return bytes.toStdString();
}

// One class's questions, cell by cell, as the teacher typed them into a sheet.
const std::vector<std::array<std::string, 4>> kClass{
    {"20", "5", "-2", "3"},   {"20", "5", "2", "-3"}, {"10", "20", "0", "0"},
    {"20", "5", "2,5", "1"},  {"9", "5", "0", "0"},   {"40", "5", "3", "4"},
    {"20", "5", "пять", "1"},
};

// With quote_commas just the cells that hold a comma are quoted, here «2,5». This is needed when
// the comma is also the separator: unquoted, that row would have five cells instead of four.
std::string Rows(std::string_view separator, std::string_view line_end, bool quote_commas) {
  std::string file;
  for (const auto& row : kClass) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0)
        file += separator;
      const bool quoted = quote_commas && row[i].find(',') != std::string::npos;
      file += quoted ? "\"" + row[i] + "\"" : row[i];
    }
    // The last row gets its line end too, so a caller can append one more row or a whole second
    // export.
    file += line_end;
  }
  return file;
}

// The same rows with every cell in quotes, as spreadsheets write them when told
// to quote every cell.
std::string QuotedRows(const std::string& separator, const std::string& line_end) {
  std::string file;
  for (const auto& row : kClass) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0)
        file += separator;
      file += "\"" + row[i] + "\"";
    }
    file += line_end;
  }
  return file;
}

// The seven rows of kClass give seven answers in their order. Cells keep their text in every
// shape, so a change to kClass must be matched in the list of answers below.
TEST(SpreadsheetInput, EachExportShapeIsAnsweredAsItsQuestions) {
  const std::string inside(VerdictText(true));
  const std::string outside(VerdictText(false));
  const std::string invalid(kInvalidQueryText);
  // X = 2,5 is no integer, M = 9 is too small, «пять» is no number.
  const std::string answers = inside + "\n" + outside + "\n" + inside + "\n" + invalid + "\n" +
                              invalid + "\n" + inside + "\n" + invalid + "\n";
  // A separator inside quotes doesn't split: «"20";"5";"-2;3"» is three texts and so invalid, as
  // is «"20 5" -2 3». In the joined exports the second byte-order mark stands directly before an
  // M, and it must not spoil that number. Empty lines and rows of empty cells are answered as
  // invalid, not skipped, so answers keep step with lines.
  const struct {
    const char* shape;
    std::string file;
    std::string answers;
  } exports[] = {
      {"CSV UTF-8: a byte-order mark, ';', CR LF", "\xEF\xBB\xBF" + Rows(";", "\r\n", false),
       answers},
      {"CSV (Macintosh): ';', CR alone", Rows(";", "\r", false), answers},
      {"CSV (MS-DOS): ';', CR LF", Rows(";", "\r\n", false), answers},
      {"CSV with commas, the decimal comma quoted", Rows(",", "\n", true), answers},
      {"Unicode text: UTF-16 LE, tabs, CR LF", Utf16(Rows("\t", "\r\n", false), true), answers},
      {"UTF-16 BE, tabs, LF", Utf16(Rows("\t", "\n", false), false), answers},
      {"text with tabs and the decimal comma", Rows("\t", "\n", false), answers},
      {"a last line without its end", Rows(";", "\r", false) + "20;5;-2;3",
       answers + inside + "\n"},
      {"CSV on a Russian Windows: Windows-1251, ';', CR LF", Windows1251(Rows(";", "\r\n", false)),
       answers},
      {"two UTF-8 exports joined, each with its byte-order mark",
       "\xEF\xBB\xBF" + Rows(";", "\r\n", false) + "\xEF\xBB\xBF" + Rows(";", "\r\n", false),
       answers + answers},
      {"two UTF-16 exports joined, each with its byte-order mark",
       Utf16(Rows("\t", "\r\n", false), true) + Utf16(Rows("\t", "\r\n", false), true),
       answers + answers},
      {"every cell quoted, ';'", QuotedRows(";", "\r\n"), answers},
      {"every cell quoted, ','", QuotedRows(",", "\n"), answers},
      {"every cell quoted, tabs", QuotedRows("\t", "\r\n"), answers},
      {"quoted separators stay in their text",
       "\"20\";\"5\";\"-2;3\"\n\"20\",\"5\",\"-2, 3\"\n\"20 5\" -2 3\n",
       invalid + "\n" + invalid + "\n" + invalid + "\n"},
      {"spaces outside the quotes, none inside", " \"20\" ;\"5\" ; \"-2\";\" 3\"\n", inside + "\n"},
      {"empty lines, answered as before", "20;5;-2;3\n\n;;;\r\n",
       inside + "\n" + invalid + "\n" + invalid + "\n"},
  };
  for (const auto& test : exports)
    EXPECT_EQ(AnswerAll(test.file), test.answers) << test.shape;
}

// The decoded text of `input` given in blocks of `block` bytes.
std::string Decode(std::string_view input, std::size_t block) {
  // A new decoder for each input, since it carries state from block to block, such as a mark or a
  // character of which only a part has arrived.
  InputDecoder decoder;
  std::string text;
  // substr shortens the last block by itself. The block size must be above 0, or start would never
  // move.
  for (std::size_t start = 0; start < input.size(); start += block)
    text += decoder.Decode(input.substr(start, block));
  // Hands over what was still held back at the end: «EF BB», the start of a mark that never came,
  // appears as it is, and half a UTF-16 character as U+FFFD.
  text += decoder.Finish();
  return text;
}

TEST(InputDecoder, DecodesWhereverTheBlocksEnd) {
  // Inputs with zero bytes are given an explicit length, as a plain literal would end at the first
  // zero. The units D83D and DE00 form one character, 0x10000 + (0x3D << 10) + 0x200 = U+1F600, or
  // F0 9F 98 80 in UTF-8. A UTF-8 mark is removed at the start and kept anywhere later.
  const struct {
    const char* name;
    std::string input;
    std::string text;
  } cases[] = {
      {"no mark", "20 5 -2 3\n", "20 5 -2 3\n"},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "20 5",
       "20 5"},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
      {"a mark later is a text", "1\xEF\xBB\xBF", "1\xEF\xBB\xBF"},
      {"the start of a mark and the end of the input", "\xEF\xBB", "\xEF\xBB"},
      {"a byte that starts no mark",
       "\xEF"
       "A",
       "\xEF"
       "A"},
      {"one byte 0xFF", "\xFF", "\xFF"},
      {"UTF-16 LE",
       std::string("\xFF\xFE"
                   "2\0"
                   "0\0"
                   ";\0"
                   "\x16\x04",
                   10),
       "20;\xD0\x96"},
      {"UTF-16 BE",
       std::string("\xFE\xFF\0"
                   "2\0"
                   "0\x04\x16",
                   8),
       "20\xD0\x96"},
      {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {"a high surrogate without its pair",
       std::string("\xFF\xFE\x3D\xD8"
                   "A\0",
                   6),
       "\xEF\xBF\xBD"
       "A"},
      {"a low surrogate alone", std::string("\xFF\xFE\x00\xDE", 4), "\xEF\xBF\xBD"},
      {"an odd byte at the end",
       std::string("\xFF\xFE"
                   "A\0"
                   "B",
                   5),
       "A\xEF\xBF\xBD"},
      {"a high surrogate at the end", std::string("\xFF\xFE\x3D\xD8", 4), "\xEF\xBF\xBD"},
      {"nothing", "", ""},
  };
  for (const auto& test : cases) {
    // Blocks of 1 cut inside every mark and unit, 2 cuts the UTF-8 mark before its last byte and a
    // surrogate pair between its halves, and 3 cuts inside UTF-16 units. 64 is longer than each
    // input, which then arrives whole.
    for (const std::size_t block :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{64}})
      EXPECT_EQ(Decode(test.input, block), test.text) << test.name << ", blocks of " << block;
  }
}

}  // namespace
