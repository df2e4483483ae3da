/*
 * Checks the region membership decision in three ways: a table of expected reasons with their full
 * sentences, exact values at the 32-bit corners, and a property check run over many points. The
 * property check, ExpectReasonHolds, recomputes the arithmetic in 128 bits, confirms that the
 * reason's place and bound fit the point, and then hands the sentence to
 * ExpectTypesetAsTheTextbook. Random points and the fuzzer's saved inputs both feed it. Its ASSERT
 * macros leave just the helper and not the calling test, so the loops that call it look at
 * HasFailure to stop.
 */
#include "logic/membership.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "logic/integer_text.h"
#include "logic/region.h"
#include "tests/support/query_oracle.h"
#include "tests/support/region_oracle.h"

namespace {

// The two ends are not symmetric: -kMin does not fit in 32 bits, so the table row that needs the
// lowest point on the triangle's side for size kMax uses -kMax instead.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One row of the table: the query, the five parts of the reason it must give, and the sentence
// built from them. The rows are brace-initialised by position, so a change in the order of the
// members changes the meaning of every row.
struct ReasonCase {
  std::int32_t size, x, y;
  Place place;
  Piece piece;
  DecidingBound bound;
  // True when the point turns the deciding inequality into an equality, as 25 = 25 does for size 5
  // and point (-3, 4). The region includes its boundary, so each row with this set also has inside
  // set. Rows decided by both arcs or by no bound have it false.
  bool on_bound;
  bool inside;
  // The expected sentence with "~" for each no-break space, as TeX writes it.
  std::string_view sentence;
};

// Lets the table show no-break spaces visibly. Since "~" stands for one everywhere, an expected
// sentence cannot contain a real tilde.
std::string WithNoBreakSpaces(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Going byte by byte is enough although the text is UTF-8: "~" is ASCII, and no byte of a
    // multi-byte character has an ASCII value, so the Cyrillic letters and the signs are copied
    // unchanged.
    if (c == '~')
      out += "\u00A0";
    else
      out += c;
  }
  return out;
}

// Each piece inside and outside, each boundary, each half-axis, the origin, the
// quarter without a piece, and the 32-bit corners, whose values must come out
// digit for digit.
const ReasonCase kReasons[] = {
    {5, -2, 3, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, false, true,
     "Точка (−2;~3) лежит во II координатной четверти. Здесь область — четверть круга радиуса R: "
     "X²~+~Y²~≤~R². R~=~5, R²~=~25. X²~+~Y²~=~(−2)²~+~3²~=~13. 13~<~25: точка внутри круга радиуса "
     "R. Точка принадлежит области."},
    {5, -3, 4, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, true, true,
     "Точка (−3;~4) лежит во II координатной четверти. Здесь область — четверть круга радиуса R: "
     "X²~+~Y²~≤~R². R~=~5, R²~=~25. X²~+~Y²~=~(−3)²~+~4²~=~25. 25~=~25: точка на дуге радиуса R, а "
     "дуга входит в область. Точка принадлежит области."},
    {4, -3, 3, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, false,
     false,
     "Точка (−3;~3) лежит во II координатной четверти. Здесь область — четверть круга радиуса R: "
     "X²~+~Y²~≤~R². R~=~4, R²~=~16. X²~+~Y²~=~(−3)²~+~3²~=~18. 18~>~16: точка вне круга радиуса R. "
     "Точка не принадлежит области."},
    {4, 2, 3, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kBothArcs, false, true,
     "Точка (2;~3) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~2²~+~3²~=~13. "
     "4~<~13~<~16: точка между дугами радиусов R/2 и R, в четверти кольца. Точка принадлежит "
     "области."},
    {5, 2, 2, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kBothArcs, false, true,
     "Точка (2;~2) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~5, R²~=~25, R²/4~=~6,25. X²~+~Y²~=~2²~+~2²~=~8. "
     "6,25~<~8~<~25: точка между дугами радиусов R/2 и R, в четверти кольца. Точка принадлежит "
     "области."},
    {5, 3, 4, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kOuterArc, true, true,
     "Точка (3;~4) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~5, R²~=~25, R²/4~=~6,25. X²~+~Y²~=~3²~+~4²~=~25. "
     "25~=~25: точка на дуге радиуса R, а дуга входит в область. Точка принадлежит области."},
    {10, 3, 4, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kInnerArc, true, true,
     "Точка (3;~4) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~10, R²~=~100, R²/4~=~25. X²~+~Y²~=~3²~+~4²~=~25. "
     "25~=~25: точка на дуге радиуса R/2, а дуга входит в область. Точка принадлежит области."},
    {5, 2, 1, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kInnerArc, false,
     false,
     "Точка (2;~1) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~5, R²~=~25, R²/4~=~6,25. X²~+~Y²~=~2²~+~1²~=~5. "
     "5~<~6,25: точка внутри малого круга радиуса R/2, а он в область не входит. Точка не "
     "принадлежит области."},
    {4, 3, 3, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kOuterArc, false,
     false,
     "Точка (3;~3) лежит в I координатной четверти. Здесь область — четверть кольца между "
     "радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~3²~+~3²~=~18. "
     "18~>~16: точка вне круга радиуса R. Точка не принадлежит области."},
    {4, -1, -2, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     true,
     "Точка (−1;~−2) лежит в III координатной четверти. Здесь область — треугольник между осями и "
     "прямой x~+~y~=~−R: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−1~+~(−2)~=~−3. −3~>~−4: точка выше "
     "прямой x~+~y~=~−R, внутри треугольника. Точка принадлежит области."},
    {4, -2, -2, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, true, true,
     "Точка (−2;~−2) лежит в III координатной четверти. Здесь область — треугольник между осями и "
     "прямой x~+~y~=~−R: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−2~+~(−2)~=~−4. −4~=~−4: точка на "
     "прямой x~+~y~=~−R, на стороне треугольника, а сторона входит в область. Точка принадлежит "
     "области."},
    {4, -3, -2, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     false,
     "Точка (−3;~−2) лежит в III координатной четверти. Здесь область — треугольник между осями и "
     "прямой x~+~y~=~−R: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−3~+~(−2)~=~−5. −5~<~−4: точка ниже "
     "прямой x~+~y~=~−R. Точка не принадлежит области."},
    {4, 1, -1, Place::kLowerRightQuarter, Piece::kNone, DecidingBound::kNone, false, false,
     "Точка (1;~−1) лежит в IV координатной четверти. В этой четверти нет ни одной точки области. "
     "Точка не принадлежит области."},
    {4, 2, 0, Place::kPositiveXAxis, Piece::kNone, DecidingBound::kNone, false, false,
     "Точка (2;~0) лежит на положительной полуоси Ox. На этой полуоси нет ни одной точки области. "
     "Точка не принадлежит области."},
    {4, 0, 4, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kOuterArc, true, true,
     "Точка (0;~4) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~0²~+~4²~=~16. "
     "16~=~16: точка на дуге радиуса R, а дуга входит в область. Точка принадлежит области."},
    {4, 0, 3, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kBothArcs, false, true,
     "Точка (0;~3) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~0²~+~3²~=~9. "
     "4~<~9~<~16: точка на краю четверти кольца между дугами радиусов R/2 и R, а край входит в "
     "область. Точка принадлежит области."},
    {4, 0, 2, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kInnerArc, true, true,
     "Точка (0;~2) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~0²~+~2²~=~4. "
     "4~=~4: точка на дуге радиуса R/2, а дуга входит в область. Точка принадлежит области."},
    {4, 0, 1, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kInnerArc, false, false,
     "Точка (0;~1) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~0²~+~1²~=~1. "
     "1~<~4: точка внутри малого круга радиуса R/2, а он в область не входит. Точка не принадлежит "
     "области."},
    {4, 0, 5, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kOuterArc, false, false,
     "Точка (0;~5) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~4, R²~=~16, R²/4~=~4. X²~+~Y²~=~0²~+~5²~=~25. "
     "25~>~16: точка вне круга радиуса R. Точка не принадлежит области."},
    {4, -2, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false, true,
     "Точка (−2;~0) лежит на отрицательной полуоси Ox. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−2~+~0~=~−2. −2~>~−4: точка на "
     "стороне треугольника, а сторона входит в область. Точка принадлежит области."},
    {4, -4, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true, true,
     "Точка (−4;~0) лежит на отрицательной полуоси Ox. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−4~+~0~=~−4. −4~=~−4: точка в "
     "вершине треугольника (−R;~0), а вершина входит в область. Точка принадлежит области."},
    {4, -5, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false, false,
     "Точка (−5;~0) лежит на отрицательной полуоси Ox. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~−5~+~0~=~−5. −5~<~−4: точка ниже "
     "прямой x~+~y~=~−R. Точка не принадлежит области."},
    {4, 0, -2, Place::kNegativeYAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false, true,
     "Точка (0;~−2) лежит на отрицательной полуоси Oy. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~0~+~(−2)~=~−2. −2~>~−4: точка на "
     "стороне треугольника, а сторона входит в область. Точка принадлежит области."},
    {4, 0, -4, Place::kNegativeYAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true, true,
     "Точка (0;~−4) лежит на отрицательной полуоси Oy. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~0~+~(−4)~=~−4. −4~=~−4: точка в "
     "вершине треугольника (0;~−R), а вершина входит в область. Точка принадлежит области."},
    {4, 0, -5, Place::kNegativeYAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false, false,
     "Точка (0;~−5) лежит на отрицательной полуоси Oy. Здесь в область входит отрезок от −R до 0, "
     "сторона треугольника: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~0~+~(−5)~=~−5. −5~<~−4: точка ниже "
     "прямой x~+~y~=~−R. Точка не принадлежит области."},
    {4, 0, 0, Place::kOrigin, Piece::kTriangle, DecidingBound::kSlantedSide, false, true,
     "Точка (0;~0) лежит в начале координат. Здесь вершина треугольника между осями и прямой "
     "x~+~y~=~−R: X~+~Y~≥~−R. R~=~4, −R~=~−4. X~+~Y~=~0~+~0~=~0. 0~>~−4: точка в вершине "
     "треугольника (0;~0), а вершина входит в область. Точка принадлежит области."},
    {1, 0, 1, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kOuterArc, true, true,
     "Точка (0;~1) лежит на положительной полуоси Oy. Здесь в область входит отрезок от R/2 до R, "
     "край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~1, R²~=~1, R²/4~=~0,25. "
     "X²~+~Y²~=~0²~+~1²~=~1. 1~=~1: точка на дуге радиуса R, а дуга входит в область. Точка "
     "принадлежит области."},
    {1, -1, 1, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, false,
     false,
     "Точка (−1;~1) лежит во II координатной четверти. Здесь область — четверть круга радиуса R: "
     "X²~+~Y²~≤~R². R~=~1, R²~=~1. X²~+~Y²~=~(−1)²~+~1²~=~2. 2~>~1: точка вне круга радиуса R. "
     "Точка не принадлежит области."},
    {20, kMin, kMin, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     false,
     "Точка (−2147483648;~−2147483648) лежит в III координатной четверти. Здесь область — "
     "треугольник между осями и прямой x~+~y~=~−R: X~+~Y~≥~−R. R~=~20, −R~=~−20. "
     "X~+~Y~=~−2147483648~+~(−2147483648)~=~−4294967296. −4294967296~<~−20: точка ниже прямой "
     "x~+~y~=~−R. Точка не принадлежит области."},
    {20, kMax, kMax, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kOuterArc,
     false, false,
     "Точка (2147483647;~2147483647) лежит в I координатной четверти. Здесь область — четверть "
     "кольца между радиусами R/2 и R: R²/4~≤~X²~+~Y²~≤~R². R~=~20, R²~=~400, R²/4~=~100. "
     "X²~+~Y²~=~2147483647²~+~2147483647²~=~9223372028264841218. 9223372028264841218~>~400: точка "
     "вне круга радиуса R. Точка не принадлежит области."},
    {kMax, kMin, kMax, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc,
     false, false,
     "Точка (−2147483648;~2147483647) лежит во II координатной четверти. Здесь область — четверть "
     "круга радиуса R: X²~+~Y²~≤~R². R~=~2147483647, R²~=~4611686014132420609. "
     "X²~+~Y²~=~(−2147483648)²~+~2147483647²~=~9223372032559808513. "
     "9223372032559808513~>~4611686014132420609: точка вне круга радиуса R. Точка не принадлежит "
     "области."},
    {kMax, 0, 1073741823, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kInnerArc,
     false, false,
     "Точка (0;~1073741823) лежит на положительной полуоси Oy. Здесь в область входит отрезок от "
     "R/2 до R, край четверти кольца: R²/4~≤~X²~+~Y²~≤~R². R~=~2147483647, "
     "R²~=~4611686014132420609, R²/4~=~1152921503533105152,25. "
     "X²~+~Y²~=~0²~+~1073741823²~=~1152921502459363329. "
     "1152921502459363329~<~1152921503533105152,25: точка внутри малого круга радиуса R/2, а он в "
     "область не входит. Точка не принадлежит области."},
    {kMax, kMax, 0, Place::kPositiveXAxis, Piece::kNone, DecidingBound::kNone, false, false,
     "Точка (2147483647;~0) лежит на положительной полуоси Ox. На этой полуоси нет ни одной точки "
     "области. Точка не принадлежит области."},
    {kMax, -kMax, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     true,
     "Точка (−2147483647;~0) лежит на отрицательной полуоси Ox. Здесь в область входит отрезок от "
     "−R до 0, сторона треугольника: X~+~Y~≥~−R. R~=~2147483647, −R~=~−2147483647. "
     "X~+~Y~=~−2147483647~+~0~=~−2147483647. −2147483647~=~−2147483647: точка в вершине "
     "треугольника (−R;~0), а вершина входит в область. Точка принадлежит области."},
};

// Compares the reason part by part before the sentence, so that a failure shows whether the
// decision or its wording differs. The checks are EXPECT, so one bad row does not hide the rows
// after it.
TEST(DecideMembership, GivesThePlacePieceBoundAndSentence) {
  for (const ReasonCase& row : kReasons) {
    const MembershipReason reason = DecideMembership(row.size, row.x, row.y);
    // Added to each message, because the table rows have no names and a bare mismatch of two enum
    // values would not tell which row it came from.
    const std::string query = "R=" + std::to_string(row.size) + " X=" + std::to_string(row.x) +
                              " Y=" + std::to_string(row.y);
    EXPECT_EQ(reason.place, row.place) << query;
    EXPECT_EQ(reason.piece, row.piece) << query;
    EXPECT_EQ(reason.bound, row.bound) << query;
    EXPECT_EQ(reason.on_bound, row.on_bound) << query;
    EXPECT_EQ(reason.inside, row.inside) << query;
    // The verdict is reached by two functions, DecideMembership and RegionContains, and they must
    // not drift apart. Comparing both with the row would not be needed if one were known to call
    // the other.
    EXPECT_EQ(reason.inside, RegionContains(row.size, row.x, row.y)) << query;
    EXPECT_EQ(ExplainMembership(row.size, row.x, row.y), WithNoBreakSpaces(row.sentence)) << query;
  }
}

// Looks at the numbers inside the reason rather than the sentence, at the sizes and coordinates
// where 32-bit or signed 64-bit arithmetic would overflow.
TEST(DecideMembership, HoldsTheCornersValuesExactly) {
  // Both coordinates lowest: X² + Y² is 2^63, one past the signed 64-bit range.
  const MembershipReason lowest = DecideMembership(kMax, kMin, kMin);
  // Each square is 2^62, so the sum is 2^63. That is why squared_distance has to be held unsigned:
  // a signed 64-bit integer ends at 2^63 - 1.
  EXPECT_EQ(lowest.squared_distance, std::uint64_t{9223372036854775808U});
  EXPECT_EQ(lowest.squared_size, std::uint64_t{4611686014132420609U});
  // The sum of two lowest coordinates is -2^32, so the coordinates must be widened before they are
  // added and not after.
  EXPECT_EQ(lowest.coordinate_sum, std::int64_t{-4294967296});
  EXPECT_EQ(lowest.negative_size, std::int64_t{-2147483647});

  // The lowest size is the one whose negation leaves the 32-bit range: -(-2147483648) is
  // 2147483648. The negation must therefore happen in 64 bits, and the square, 2^62, must be taken
  // there too.
  const MembershipReason lowest_size = DecideMembership(kMin, 0, 0);
  EXPECT_EQ(lowest_size.squared_size, std::uint64_t{4611686018427387904U});
  EXPECT_EQ(lowest_size.negative_size, std::int64_t{2147483648});
}

// How the sentence is typeset: the minus sign U+2212 and never a hyphen; every
// sign of a formula between no-break spaces, so that no formula breaks a line;
// and no formula that chains equalities on both sides of an inequality, as
// "X² + Y² = 13 ≤ R² = 25" would.
void ExpectTypesetAsTheTextbook(const std::string& sentence, const std::string& query) {
  // Two bytes in UTF-8, so it has to be searched for as a string and not as a single char.
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  // What a formula holds besides terms; the point's coordinates hold ";".
  constexpr std::string_view kSigns[] = {"=", "<", ">", "≤", "≥", ";"};
  // Looks for the ASCII hyphen-minus. The minus sign U+2212 is encoded in three bytes, none of
  // them equal to "-", so correct negative numbers do not trigger this.
  EXPECT_EQ(sentence.find('-'), std::string::npos) << query << ": " << sentence;
  std::size_t start = 0;
  // Cuts the sentence at ordinary spaces only. A formula held together by no-break spaces
  // therefore stays one word, such as the whole of "13 < 25:", while plain prose falls into single
  // words.
  while (start < sentence.size()) {
    std::size_t end = sentence.find(' ', start);
    // The last word has no space after it. Ending it at size() sets start to size() + 1 below,
    // which ends the loop.
    if (end == std::string::npos)
      end = sentence.size();
    // A view into the sentence, without a copy; the caller's string outlives it.
    const std::string_view word(sentence.data() + start, end - start);
    start = end + 1;
    // A sign that is a word by itself had ordinary spaces on both sides: "13 < 25" typed with them
    // gives the words "13", "<" and "25", and the second one is reported. "+" is in this list but
    // not in kSigns, because a sum alone is not a complete formula.
    for (const std::string_view sign : {"=", "<", ">", "≤", "≥", "+"}) {
      if (word == sign)
        ADD_FAILURE() << query << ": \"" << sign << "\" between ordinary spaces: " << sentence;
    }
    // Both flags start afresh for each word, so equalities in one formula are not counted against
    // an inequality in the next.
    bool equality_before = false;
    bool inequality_seen = false;
    std::size_t at = 0;
    // Steps through bytes, not characters. That is sound because a UTF-8 sign can match only at
    // its own first byte, so positions in the middle of a character match nothing.
    while (at < word.size()) {
      const std::string_view rest = word.substr(at);
      if (rest.starts_with("=")) {
        // Reports an equality after an inequality when another equality stood before it. In "X² +
        // Y² = 13 ≤ R² = 25" the first "=" sets equality_before, "≤" sets inequality_seen, and the
        // second "=" fails. "R²/4 ≤ X² + Y² ≤ R²" has no "=", and "X² + Y² = 2² + 3² = 13" has no
        // inequality, so both pass.
        if (inequality_seen && equality_before)
          ADD_FAILURE() << query << ": chained equalities in " << word;
        if (!inequality_seen)
          equality_before = true;
      }
      for (const std::string_view sign : {"<", ">", "≤", "≥"}) {
        if (rest.starts_with(sign))
          inequality_seen = true;
      }
      ++at;
    }
    const bool has_sign = std::any_of(
        std::begin(kSigns), std::end(kSigns),
        [word](std::string_view sign) { return word.find(sign) != std::string_view::npos; });
    // Catches no-break spaces used outside a formula, and a formula cut short, such as "X² + Y²"
    // with nothing to compare it to. A point like (−2; 3) passes through its ";".
    if (word.find(kNoBreakSpace) != std::string_view::npos && !has_sign)
      ADD_FAILURE() << query << ": a formula without a sign: " << word;
  }
}

// The reason must hold as stated: its place matches the signs of the
// coordinates, its values are the point's, the inequality it names gives its
// verdict, and that verdict is the independent reading's and RegionContains'.
void ExpectReasonHolds(std::int32_t size, std::int32_t x, std::int32_t y) {
  // 128 bits are needed because the inner arc is tested as 4 * q, and q can reach 2^63, so the
  // product can reach 2^65. The type is a compiler extension, and __extension__ keeps pedantic
  // builds from warning about it.
  __extension__ typedef __int128 Wide;
  const MembershipReason reason = DecideMembership(size, x, y);
  const std::string query =
      "R=" + std::to_string(size) + " X=" + std::to_string(x) + " Y=" + std::to_string(y);
  // One factor is widened first in each product, so the multiplication itself is done in 128 bits.
  // Multiplying two 32-bit values and widening the result would come too late.
  const Wide q = Wide{x} * x + Wide{y} * y;
  const Wide rr = Wide{size} * size;
  ASSERT_EQ(Wide{reason.squared_distance}, q) << query;
  ASSERT_EQ(Wide{reason.squared_size}, rr) << query;
  ASSERT_EQ(reason.coordinate_sum, std::int64_t{x} + y) << query;
  ASSERT_EQ(reason.negative_size, -std::int64_t{size}) << query;

  // The two halves of the case split used for the bounds below. The x axis counts as not upper and
  // the y axis as left_or_on, which puts the origin and both negative half-axes with the triangle.
  const bool upper = y > 0;
  const bool left_or_on = x <= 0;
  // The nine conditions exclude one another and together cover every pair of signs, so a place
  // that passes its own assertion is the one right place for the point.
  switch (reason.place) {
    case Place::kOrigin:
      ASSERT_TRUE(x == 0 && y == 0) << query;
      break;
    case Place::kPositiveXAxis:
      ASSERT_TRUE(x > 0 && y == 0) << query;
      break;
    case Place::kNegativeXAxis:
      ASSERT_TRUE(x < 0 && y == 0) << query;
      break;
    case Place::kPositiveYAxis:
      ASSERT_TRUE(x == 0 && upper) << query;
      break;
    case Place::kNegativeYAxis:
      ASSERT_TRUE(x == 0 && y < 0) << query;
      break;
    case Place::kUpperLeftQuarter:
      ASSERT_TRUE(x < 0 && upper) << query;
      break;
    case Place::kUpperRightQuarter:
      ASSERT_TRUE(x > 0 && upper) << query;
      break;
    case Place::kLowerLeftQuarter:
      ASSERT_TRUE(x < 0 && y < 0) << query;
      break;
    case Place::kLowerRightQuarter:
      ASSERT_TRUE(x > 0 && y < 0) << query;
      break;
  }

  // Which inequality decides, whether the point makes it an equality, and
  // whether it holds.
  bool by_bound = false;
  // Stays false for kNone and kBothArcs, which means that on_bound must be false for those two as
  // well.
  bool equality = false;
  switch (reason.bound) {
    // Both negations together mean x > 0 and y <= 0: the lower right quarter and the positive x
    // axis, where there is no piece. by_bound stays false, so the verdict must be outside.
    case DecidingBound::kNone:
      ASSERT_TRUE(!upper && !left_or_on) << query;
      break;
    case DecidingBound::kOuterArc:
      by_bound = q <= rr;
      equality = q == rr;
      ASSERT_TRUE(upper) << query;
      // In the upper left quarter the outer arc decides for every point. For x >= 0 there is an
      // inner arc too, so the outer one may be named only for a point on it or beyond it: with
      // size 4, point (2, 3) gives 13 < 16 and has to be reported as kBothArcs.
      ASSERT_TRUE(x < 0 || !by_bound || equality) << query;
      break;
    case DecidingBound::kInnerArc:
      // R²/4 is compared by multiplying the other side by 4, which keeps odd sizes exact. For size
      // 5 the bound is 6.25; point (2, 1) has q = 5, and 20 <= 25 allows this case. Then 20 >= 25
      // is false, so the point must be outside.
      ASSERT_TRUE(upper && x >= 0 && 4 * q <= rr) << query;
      by_bound = 4 * q >= rr;
      equality = 4 * q == rr;
      break;
    case DecidingBound::kBothArcs:
      ASSERT_TRUE(upper && x >= 0) << query;
      // Both comparisons are strict, since a point lying on an arc belongs to the case of that one
      // arc. For size 5, point (2, 2) has q = 8: 8 < 25 and 32 > 25.
      by_bound = q < rr && 4 * q > rr;
      break;
    case DecidingBound::kSlantedSide:
      ASSERT_TRUE(!upper && left_or_on) << query;
      // The size is widened before it is negated, so the lowest 32-bit size, which the random
      // points may draw, gives a right bound here.
      by_bound = Wide{x} + y >= -Wide{size};
      equality = Wide{x} + y == -Wide{size};
      break;
  }
  EXPECT_EQ(reason.on_bound, equality) << query;
  EXPECT_EQ(reason.inside, by_bound) << query;
  EXPECT_EQ(reason.inside, RegionContains(size, x, y)) << query;
  // Zero and negative sizes can arrive from the random points and the saved inputs. The oracle is
  // asked only from size 1 up; below that the verdict is still held to the inequality and to
  // RegionContains.
  if (size >= 1) {
    EXPECT_EQ(reason.inside, region_oracle::Contains(size, x, y)) << query;
  }

  // Builds the sentence from the reason already checked above, so the wording is tested against
  // those same values.
  const std::string sentence = ExplainReason(reason);
  // The reason ends on the verdict: "Точка принадлежит области." when inside,
  // "Точка не принадлежит области." when not.
  EXPECT_TRUE(sentence.ends_with(" принадлежит области.")) << query << ": " << sentence;
  // Wherever a piece's rule is applied, R is given its value, written as the
  // textbook writes a negative number.
  if (reason.bound != DecidingBound::kNone) {
    // The trailing comma in the search makes the whole number match: without it "R = 1" would also
    // be found in "R = 12". A negative size such as -7 must appear with U+2212, so its leading
    // hyphen is replaced first.
    std::string size_text = std::to_string(size);
    if (size < 0)
      size_text.replace(0, 1, "−");
    EXPECT_NE(sentence.find("R\u00A0=\u00A0" + size_text + ","), std::string::npos)
        << query << ": " << sentence;
  }
  // The check before it accepts either verdict, because the negative ending also ends with the
  // positive one. This one tells them apart and ties the choice to inside.
  EXPECT_EQ(sentence.ends_with(" не принадлежит области."), !reason.inside)
      << query << ": " << sentence;
  ExpectTypesetAsTheTextbook(sentence, query);
}

TEST(DecideMembership, ReasonHoldsForRandom32BitPoints) {
  // A fixed seed makes each run test the same draws, so a failure can be repeated.
  std::mt19937_64 random(20261215);
  // Keeps the low 32 bits of a draw, which makes every 32-bit value possible, the two ends
  // included.
  const auto any = [&random] {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
  };
  // Gives a value from -reach to reach, both included: for 25 it is a draw modulo 51, minus 25.
  // The bound is computed in 64 bits before the remainder is taken.
  const auto near = [&random](std::int32_t reach) {
    return static_cast<std::int32_t>(random() % (2 * static_cast<std::uint64_t>(reach) + 1)) -
           reach;
  };
  for (int i = 0; i < 200000; ++i) {
    // Three mixes come out of i: multiples of 4 take any size with any point, other even values a
    // size from 1 to 20 with any point, and odd values a small size with a point within 25. Points
    // drawn from the full range nearly always lie far outside a small region, so the odd half is
    // what reaches its arcs and sides.
    const std::int32_t size = i % 4 == 0 ? any() : static_cast<std::int32_t>(1 + random() % 20);
    if (i % 2 == 0)
      ExpectReasonHolds(size, any(), any());
    else
      ExpectReasonHolds(size, near(25), near(25));
    // One failing point tells the fault; thousands more would bury it.
    if (HasFailure())
      return;
  }
}

// The fuzzer's saved inputs: the texts of M, R, X and Y, each ended by a newline
// but the last, which takes the rest of the input.
TEST(DecideMembership, ReasonHoldsForTheFuzzCorpus) {
  // If the directory cannot be opened, the iterator below throws and the test fails instead of
  // passing with nothing read.
  const std::filesystem::path corpus = TOCHKA_QUERY_CORPUS;
  std::size_t points = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // Binary mode keeps the bytes as they were saved, with no translation of line ends, so the
    // fields are cut where the newlines really are.
    std::ifstream file(entry.path(), std::ios::binary);
    std::string input(std::filesystem::file_size(entry.path()), '\0');
    file.read(input.data(), static_cast<std::streamsize>(input.size()));
    ASSERT_TRUE(file) << entry.path();
    std::string_view rest = input;
    std::string_view fields[3];
    // Cuts off the first three fields and leaves the fourth in rest. The input "a\n5\n-2\n3" gives
    // "a", "5" and "-2", with "3" left over.
    for (std::string_view& field : fields) {
      const std::size_t end = rest.find('\n');
      field = rest.substr(0, end);
      // When no newline is left, substr(0, npos) has already taken everything, so rest must become
      // empty. Without this case npos + 1 would wrap to 0 and the next field would repeat the same
      // text.
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    // The first field is cut off but plays no part here; the size, x and y come from the other
    // three.
    const std::optional<std::int32_t> size = ParseIntegerText(fields[1]);
    const std::optional<std::int32_t> x = ParseIntegerText(fields[2]);
    const std::optional<std::int32_t> y = ParseIntegerText(rest);
    // A saved input may hold text that is not a number. Such an input has no point to check, so it
    // is passed over and not counted.
    if (!size || !x || !y)
      continue;
    ++points;
    ExpectReasonHolds(*size, *x, *y);
    // Stops at the first input that fails and names its file, which the helper's own messages do
    // not know.
    ASSERT_FALSE(HasFailure()) << entry.path();
  }
  // The corpus keeps inputs that reach the region test; without any, this test
  // would check nothing.
  EXPECT_GT(points, 10U);
}

}  // namespace
