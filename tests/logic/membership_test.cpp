#include "logic/membership.h"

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

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct ReasonCase {
  std::int32_t size, x, y;
  Place place;
  Piece piece;
  DecidingBound bound;
  bool inside;
  std::string_view sentence;
};

// Each piece inside and outside, each boundary, the quarter without a piece, and
// the 32-bit corners, whose values must come out digit for digit.
const ReasonCase kReasons[] = {
    {5, -2, 3, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, true,
     "Точка лежит в левой верхней четверти; X² + Y² = 13 ≤ R² = 25, значит, она лежит в "
     "четверти круга и принадлежит области."},
    {5, -3, 4, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, true,
     "Точка лежит в левой верхней четверти; X² + Y² = 25 ≤ R² = 25, значит, она лежит в "
     "четверти круга и принадлежит области."},
    {4, -3, 3, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc, false,
     "Точка лежит в левой верхней четверти; X² + Y² = 18 > R² = 16, значит, она лежит за дугой "
     "радиуса R, вне четверти круга, и не принадлежит области."},
    {4, 2, 3, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kBothArcs, true,
     "Точка лежит в правой верхней четверти; R²/4 = 4 ≤ X² + Y² = 13 ≤ R² = 16, значит, она "
     "лежит в четверти кольца и принадлежит области."},
    {10, 3, 4, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kBothArcs, true,
     "Точка лежит в правой верхней четверти; R²/4 = 25 ≤ X² + Y² = 25 ≤ R² = 100, значит, она "
     "лежит в четверти кольца и принадлежит области."},
    {5, 2, 2, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kBothArcs, true,
     "Точка лежит в правой верхней четверти; R²/4 = 25/4 ≤ X² + Y² = 8 ≤ R² = 25, значит, она "
     "лежит в четверти кольца и принадлежит области."},
    {4, 3, 3, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kOuterArc, false,
     "Точка лежит в правой верхней четверти; X² + Y² = 18 > R² = 16, значит, она лежит за дугой "
     "радиуса R, вне четверти кольца, и не принадлежит области."},
    {5, 2, 1, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kInnerArc, false,
     "Точка лежит в правой верхней четверти; X² + Y² = 5 < R²/4 = 25/4, значит, она лежит "
     "внутри круга радиуса R/2, в вырезе кольца, и не принадлежит области."},
    {4, -2, -2, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     "Точка лежит в левой нижней четверти; X + Y = -4 ≥ -R = -4, значит, она лежит в "
     "треугольнике и принадлежит области."},
    {4, -3, -2, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     "Точка лежит в левой нижней четверти; X + Y = -5 < -R = -4, значит, она лежит за прямой "
     "x + y = -R, вне треугольника, и не принадлежит области."},
    {4, 1, -1, Place::kLowerRightQuarter, Piece::kNone, DecidingBound::kNone, false,
     "Точка лежит в правой нижней четверти, где у области нет ни одной части, поэтому она не "
     "принадлежит области."},
    {4, 2, 0, Place::kPositiveXAxis, Piece::kNone, DecidingBound::kNone, false,
     "Точка лежит на положительной полуоси X, которая не входит ни в одну часть области: "
     "четверть кольца берёт только точки с Y > 0, а треугольник — только точки с X ≤ 0, "
     "поэтому она не принадлежит области."},
    {4, 0, 4, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kBothArcs, true,
     "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть кольца; "
     "R²/4 = 4 ≤ X² + Y² = 16 ≤ R² = 16, значит, она лежит в четверти кольца и принадлежит "
     "области."},
    {4, 0, 2, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kBothArcs, true,
     "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть кольца; "
     "R²/4 = 4 ≤ X² + Y² = 4 ≤ R² = 16, значит, она лежит в четверти кольца и принадлежит "
     "области."},
    {4, 0, 5, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kOuterArc, false,
     "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть кольца; "
     "X² + Y² = 25 > R² = 16, значит, она лежит за дугой радиуса R, вне четверти кольца, и не "
     "принадлежит области."},
    {4, 0, 1, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kInnerArc, false,
     "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть кольца; "
     "X² + Y² = 1 < R²/4 = 4, значит, она лежит внутри круга радиуса R/2, в вырезе кольца, и "
     "не принадлежит области."},
    {4, -4, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     "Точка лежит на отрицательной полуоси X, которая от -R до 0 служит стороной треугольника; "
     "X + Y = -4 ≥ -R = -4, значит, она лежит в треугольнике и принадлежит области."},
    {4, -5, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     "Точка лежит на отрицательной полуоси X, которая от -R до 0 служит стороной треугольника; "
     "X + Y = -5 < -R = -4, значит, она лежит за прямой x + y = -R, вне треугольника, и не "
     "принадлежит области."},
    {4, 0, -4, Place::kNegativeYAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     "Точка лежит на отрицательной полуоси Y, которая от -R до 0 служит стороной треугольника; "
     "X + Y = -4 ≥ -R = -4, значит, она лежит в треугольнике и принадлежит области."},
    {4, 0, -5, Place::kNegativeYAxis, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     "Точка лежит на отрицательной полуоси Y, которая от -R до 0 служит стороной треугольника; "
     "X + Y = -5 < -R = -4, значит, она лежит за прямой x + y = -R, вне треугольника, и не "
     "принадлежит области."},
    {4, 0, 0, Place::kOrigin, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     "Точка лежит в начале координат, в вершине треугольника; X + Y = 0 ≥ -R = -4, значит, "
     "она лежит в треугольнике и принадлежит области."},
    {20, kMin, kMin, Place::kLowerLeftQuarter, Piece::kTriangle, DecidingBound::kSlantedSide, false,
     "Точка лежит в левой нижней четверти; X + Y = -4294967296 < -R = -20, значит, она лежит за "
     "прямой x + y = -R, вне треугольника, и не принадлежит области."},
    {20, kMax, kMax, Place::kUpperRightQuarter, Piece::kQuarterRing, DecidingBound::kOuterArc,
     false,
     "Точка лежит в правой верхней четверти; X² + Y² = 9223372028264841218 > R² = 400, значит, "
     "она лежит за дугой радиуса R, вне четверти кольца, и не принадлежит области."},
    {kMax, kMin, kMax, Place::kUpperLeftQuarter, Piece::kQuarterDisc, DecidingBound::kOuterArc,
     false,
     "Точка лежит в левой верхней четверти; X² + Y² = 9223372032559808513 > R² = "
     "4611686014132420609, значит, она лежит за дугой радиуса R, вне четверти круга, и не "
     "принадлежит области."},
    {kMax, 0, 1073741823, Place::kPositiveYAxis, Piece::kQuarterRing, DecidingBound::kInnerArc,
     false,
     "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть кольца; "
     "X² + Y² = 1152921502459363329 < R²/4 = 4611686014132420609/4, значит, она лежит внутри "
     "круга радиуса R/2, в вырезе кольца, и не принадлежит области."},
    {kMax, kMax, 0, Place::kPositiveXAxis, Piece::kNone, DecidingBound::kNone, false,
     "Точка лежит на положительной полуоси X, которая не входит ни в одну часть области: "
     "четверть кольца берёт только точки с Y > 0, а треугольник — только точки с X ≤ 0, "
     "поэтому она не принадлежит области."},
    {kMax, -kMax, 0, Place::kNegativeXAxis, Piece::kTriangle, DecidingBound::kSlantedSide, true,
     "Точка лежит на отрицательной полуоси X, которая от -R до 0 служит стороной треугольника; "
     "X + Y = -2147483647 ≥ -R = -2147483647, значит, она лежит в треугольнике и принадлежит "
     "области."},
};

TEST(DecideMembership, GivesThePlacePieceBoundAndSentence) {
  for (const ReasonCase& row : kReasons) {
    const MembershipReason reason = DecideMembership(row.size, row.x, row.y);
    const std::string query = "R=" + std::to_string(row.size) + " X=" + std::to_string(row.x) +
                              " Y=" + std::to_string(row.y);
    EXPECT_EQ(reason.place, row.place) << query;
    EXPECT_EQ(reason.piece, row.piece) << query;
    EXPECT_EQ(reason.bound, row.bound) << query;
    EXPECT_EQ(reason.inside, row.inside) << query;
    EXPECT_EQ(reason.inside, RegionContains(row.size, row.x, row.y)) << query;
    EXPECT_EQ(ExplainMembership(row.size, row.x, row.y), row.sentence) << query;
  }
}

TEST(DecideMembership, HoldsTheCornersValuesExactly) {
  // Both coordinates lowest: X² + Y² is 2^63, one past the signed 64-bit range.
  const MembershipReason lowest = DecideMembership(kMax, kMin, kMin);
  EXPECT_EQ(lowest.squared_distance, std::uint64_t{9223372036854775808U});
  EXPECT_EQ(lowest.squared_size, std::uint64_t{4611686014132420609U});
  EXPECT_EQ(lowest.coordinate_sum, std::int64_t{-4294967296});
  EXPECT_EQ(lowest.negative_size, std::int64_t{-2147483647});

  const MembershipReason lowest_size = DecideMembership(kMin, 0, 0);
  EXPECT_EQ(lowest_size.squared_size, std::uint64_t{4611686018427387904U});
  EXPECT_EQ(lowest_size.negative_size, std::int64_t{2147483648});
}

TEST(QuarterSquaredSizeText, IsWholeForEvenSizesAndAFractionForOdd) {
  EXPECT_EQ(QuarterSquaredSizeText(0), "0");
  EXPECT_EQ(QuarterSquaredSizeText(1), "1/4");
  EXPECT_EQ(QuarterSquaredSizeText(16), "4");
  EXPECT_EQ(QuarterSquaredSizeText(25), "25/4");
  EXPECT_EQ(QuarterSquaredSizeText(4611686018427387904U), "1152921504606846976");
}

// The reason must hold as stated: its place matches the signs of the
// coordinates, its values are the point's, the inequality it names gives its
// verdict, and that verdict is the independent reading's and RegionContains'.
void ExpectReasonHolds(std::int32_t size, std::int32_t x, std::int32_t y) {
  __extension__ typedef __int128 Wide;
  const MembershipReason reason = DecideMembership(size, x, y);
  const std::string query =
      "R=" + std::to_string(size) + " X=" + std::to_string(x) + " Y=" + std::to_string(y);
  const Wide q = Wide{x} * x + Wide{y} * y;
  const Wide rr = Wide{size} * size;
  ASSERT_EQ(Wide{reason.squared_distance}, q) << query;
  ASSERT_EQ(Wide{reason.squared_size}, rr) << query;
  ASSERT_EQ(reason.coordinate_sum, std::int64_t{x} + y) << query;
  ASSERT_EQ(reason.negative_size, -std::int64_t{size}) << query;

  const bool upper = y > 0;
  const bool left_or_on = x <= 0;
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

  bool by_bound = false;
  switch (reason.bound) {
    case DecidingBound::kNone:
      ASSERT_TRUE(!upper && !left_or_on) << query;
      break;
    case DecidingBound::kOuterArc:
      by_bound = q <= rr;
      ASSERT_TRUE(upper) << query;
      ASSERT_TRUE(x < 0 || !by_bound) << query;
      break;
    case DecidingBound::kInnerArc:
      ASSERT_TRUE(upper && x >= 0 && q <= rr) << query;
      by_bound = 4 * q >= rr;
      break;
    case DecidingBound::kBothArcs:
      ASSERT_TRUE(upper && x >= 0) << query;
      by_bound = q <= rr && 4 * q >= rr;
      break;
    case DecidingBound::kSlantedSide:
      ASSERT_TRUE(!upper && left_or_on) << query;
      by_bound = Wide{x} + y >= -Wide{size};
      break;
  }
  EXPECT_EQ(reason.inside, by_bound) << query;
  EXPECT_EQ(reason.inside, RegionContains(size, x, y)) << query;
  if (size >= 1) {
    EXPECT_EQ(reason.inside, region_oracle::Contains(size, x, y)) << query;
  }

  const std::string sentence = ExplainReason(reason);
  const std::string_view ending =
      reason.inside ? " и принадлежит области." : " не принадлежит области.";
  EXPECT_TRUE(sentence.ends_with(ending)) << query << ": " << sentence;
}

TEST(DecideMembership, ReasonHoldsForRandom32BitPoints) {
  std::mt19937_64 random(20261215);
  const auto any = [&random] {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
  };
  const auto near = [&random](std::int32_t reach) {
    return static_cast<std::int32_t>(random() % (2 * static_cast<std::uint64_t>(reach) + 1)) -
           reach;
  };
  for (int i = 0; i < 200000; ++i) {
    const std::int32_t size = i % 4 == 0 ? any() : static_cast<std::int32_t>(1 + random() % 20);
    if (i % 2 == 0)
      ExpectReasonHolds(size, any(), any());
    else
      ExpectReasonHolds(size, near(25), near(25));
    if (HasFatalFailure())
      return;
  }
}

// The fuzzer's saved inputs: the texts of M, R, X and Y, each ended by a newline
// but the last, which takes the rest of the input.
TEST(DecideMembership, ReasonHoldsForTheFuzzCorpus) {
  const std::filesystem::path corpus = TOCHKA_QUERY_CORPUS;
  std::size_t points = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::string input(std::filesystem::file_size(entry.path()), '\0');
    file.read(input.data(), static_cast<std::streamsize>(input.size()));
    ASSERT_TRUE(file) << entry.path();
    std::string_view rest = input;
    std::string_view fields[3];
    for (std::string_view& field : fields) {
      const std::size_t end = rest.find('\n');
      field = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    const std::optional<std::int32_t> size = ParseIntegerText(fields[1]);
    const std::optional<std::int32_t> x = ParseIntegerText(fields[2]);
    const std::optional<std::int32_t> y = ParseIntegerText(rest);
    if (!size || !x || !y)
      continue;
    ++points;
    ExpectReasonHolds(*size, *x, *y);
    ASSERT_FALSE(HasFatalFailure()) << entry.path();
  }
  // The corpus keeps inputs that reach the region test; without any, this test
  // would check nothing.
  EXPECT_GT(points, 10U);
}

}  // namespace
