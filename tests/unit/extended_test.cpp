// The game's extended-precision type against the x87 unit: every operation on edge operands and
// on pseudo-random ones, bit for bit; and the 128-bit helpers against each other. The hardware
// comparisons run where long double is the x87 format; the rest everywhere.
#include "extended.h"
#include "wide.h"
#include "x87_bits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using kuflomat::Extended;

// Gives the two raw fields in hex, sign and exponent word first, so that values which compare
// equal, such as 0 and -0, or never do, such as NaNs, are still told apart. The text takes 21
// characters and the terminator.
std::string describe(Extended e)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", e.signExponent(),
                  static_cast<unsigned long long>(e.significand()));
    return text;
}

TEST(ExtendedTest, WidensIntegersAndDoublesExactly)
{
    EXPECT_EQ(describe(Extended(1)), "3fff:8000000000000000");
    // 100 is 1.5625 x 2^6: the exponent is the bias 0x3fff plus 6, 0x4005, and the sign bit makes
    // it c005. The significand keeps its leading 1 explicitly, so 1.5625 reads c8 at the top.
    EXPECT_EQ(describe(Extended(-100)), "c005:c800000000000000");
    EXPECT_EQ(describe(Extended(0)), "0000:0000000000000000");
    EXPECT_EQ(describe(Extended(-0.0)), "8000:0000000000000000");
    EXPECT_EQ(describe(Extended(0.5f)), "3ffe:8000000000000000");
    // 2^64 - 1 needs all 64 bits of the significand, the widest integer that still fits without
    // rounding.
    EXPECT_EQ(describe(Extended::fromUnsigned(~std::uint64_t{0})), "403e:ffffffffffffffff");
    // The magnitude, 2^63, has no positive int64 counterpart, so a plain signed negation on the
    // way would overflow.
    EXPECT_EQ(describe(Extended::fromInteger(INT64_MIN)), "c03e:8000000000000000");
    // 2^-1074 is subnormal only as a double. The wider exponent range holds it as a normal value:
    // 0x3fff - 1074 = 0x3bcd, with the leading bit set.
    EXPECT_EQ(describe(Extended(4.9406564584124654e-324)), "3bcd:8000000000000000");  // the smallest subnormal double
    EXPECT_EQ(Extended(9.9).toDouble(), 9.9);
    EXPECT_EQ(Extended(92.57f).toFloat(), 92.57f);
}

TEST(ExtendedTest, RoundsToTheNearestDoubleTiesToEven)
{
    struct Case {
        const char* what;
        Extended value;
        double nearest;
    };
    // Builds values in [1, 2). A double keeps 53 of the 64 bits, so the low 11 are rounded away:
    // 0x800 is one unit of the double's last place, 2^-52, and 0x400 is exactly half of it.
    const auto one = [](std::uint64_t significand) { return Extended::fromBits(false, 0x3fff, significand); };
    const Case cases[] = {
        {"halfway, the even one below", one(0x8000000000000400), 1.0},
        {"halfway, the even one above", one(0x8000000000000c00), 1 + 0x1p-51},
        {"just past halfway", one(0x8000000000000401), 1 + 0x1p-52},
        {"just short of halfway", one(0x80000000000003ff), 1.0},
        {"halfway carrying into the next binade", one(0xfffffffffffffc00), 2.0},
        {"negative, past halfway", -one(0x8000000000000401), -(1 + 0x1p-52)},
        {"the largest double", Extended::fromBits(false, 0x43fe, 0xfffffffffffff800), 0x1.fffffffffffffp1023},
        {"halfway past the largest double", Extended::fromBits(false, 0x43fe, 0xfffffffffffffc00),
         std::numeric_limits<double>::infinity()},
        {"beyond the doubles", Extended::fromBits(true, 0x43ff, 0x8000000000000000),
         -std::numeric_limits<double>::infinity()},
        {"the smallest normal double", Extended::fromBits(false, 0x3c01, 0x8000000000000000), 0x1p-1022},
        {"below it, a subnormal", Extended::fromBits(false, 0x3c00, 0xc000000000000000), 0x1.8p-1023},
        {"an unnormal, which the unit refuses", Extended::fromBits(false, 0x3fff, 0x4000000000000000),
         std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        // A NaN as the expected value marks a case whose result must be NaN. It needs its own
        // branch because EXPECT_EQ fails on NaN even against itself.
        if (std::isnan(c.nearest))
            EXPECT_TRUE(std::isnan(c.value.toDouble())) << c.what;
        else
            EXPECT_EQ(c.value.toDouble(), c.nearest) << c.what;
    }
}

TEST(ExtendedTest, TheThresholdsOfThePrices)
{
    // 2 - 10^-22 is 2 in extended precision: not below 2.
    const Extended nearlyTwo = Extended::fromDecimal(false, "19999999999999999999999", -22);
    // Just below 2 the values lie 2^-63 apart, about 1.1 x 10^-19. A gap of 10^-22 is far less
    // than half of that, so the decimal rounds up to 2.
    EXPECT_EQ(describe(nearlyTwo), "4000:8000000000000000");
    EXPECT_FALSE(nearlyTwo < Extended(2));
    // One ulp below 2 is below it, and its double is 2.
    const Extended below = Extended::fromBits(false, 0x3fff, ~std::uint64_t{0});
    // The comparison has to work on the full 64 bits: rounded to 53, a significand of all ones
    // carries over to 2 and the difference is gone.
    EXPECT_TRUE(below < Extended(2));
    EXPECT_EQ(below.toDouble(), 2.0);
    // A price near 10^4000 is finite, 10^5000 is not.
    EXPECT_FALSE(Extended::fromDecimal(false, "1", 4000).isInfinite());
    // The largest finite value is about 1.19 x 10^4932, so the exponent 5000 lies past the range,
    // while 4000 is already far beyond any double.
    EXPECT_TRUE(Extended::fromDecimal(false, "1", 5000).isInfinite());
}

TEST(ExtendedTest, WideArithmeticWithoutTheCompilersIntegerIsTheSame)
{
    // The fixed seed makes the same operands come up on every run, so a failure can be repeated.
    std::mt19937_64 random(14);
    for (int i = 0; i < 100000; ++i) {
        // The shift by 0 to 63 gives operands of all bit lengths. Without it nearly all would be
        // close to 64 bits long, and products with a small or empty high half would hardly occur.
        const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
        const kuflomat::wide::U128 p = kuflomat::wide::multiplyPortable(a, b), q = kuflomat::wide::multiply(a, b);
        ASSERT_TRUE(p.hi == q.hi && p.lo == q.lo) << a << " x " << b;
        // Sets the divisor's top bit, so the division is tried only with normalised divisors, from
        // 2^63 up.
        const std::uint64_t d = b | (std::uint64_t{1} << 63);
        // The dividend is hi x 2^64 + b. Keeping hi below d keeps the quotient below 2^64, so it
        // fits in one word; with hi equal to d it would already be 2^64.
        const std::uint64_t hi = a % d;
        std::uint64_t r1 = 0, r2 = 0;
        ASSERT_EQ(kuflomat::wide::dividePortable(hi, b, d, r1), kuflomat::wide::divide(hi, b, d, r2));
        ASSERT_EQ(r1, r2);
    }
}

#if defined(KUFLOMAT_X87_LONG_DOUBLE)

// With ours() this is the bridge between the two representations: operands cross here to be
// computed by the unit, and same() brings the unit's result back to compare fields.
long double hardware(Extended e)
{
    return toLongDouble(e);
}
Extended ours(long double value)
{
    return fromLongDouble(value);
}

// The same 80 bits.
::testing::AssertionResult same(Extended got, long double expected)
{
    // Compares the fields and not the values: a zero of the wrong sign or a NaN with another
    // payload must count as a difference, and two identical NaNs as a match, which == would get
    // the wrong way round.
    const Extended want = ours(expected);
    if (got.signExponent() == want.signExponent() && got.significand() == want.significand())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(got) << ", the unit gives " << describe(want);
}

// The counterpart of same() for float and double results, bytewise for the same reason. It does
// not suit long double, whose 80 bits sit in a larger object with padding bytes of no fixed
// content.
template <class T>
bool sameBits(T a, T b) requires(!std::is_same_v<T, Extended>)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Takes the sign and exponent as the one word that describe() prints, so an operand from a failure
// message can be put straight into the list: c005:c800000000000000 becomes bits(0xc005,
// 0xc800000000000000), which is -100.
Extended bits(int signExponent, std::uint64_t significand)
{
    return Extended::fromBits((signExponent & 0x8000) != 0, static_cast<std::uint16_t>(signExponent & 0x7fff),
                              significand);
}

// Operands where rounding, range and special values decide.
std::vector<Extended> edgeOperands()
{
    // The explicit leading bit of the significand. Normal numbers, infinities and NaNs carry it;
    // the entries below that leave it out are subnormals, zeros or the invalid encodings.
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    std::vector<Extended> list = {
        Extended(0),
        -Extended(0),
        Extended(1),
        Extended(-1),
        Extended(2),
        Extended(3),
        Extended(4),
        Extended(10),
        Extended(100),
        Extended(1000),
        Extended(-1000),
        Extended(0.1),
        Extended(-9.9),
        Extended(92.57),
        Extended(22.99),
        Extended(32.87),
        Extended(3.40282347e38f),
        Extended(1e38f),
        kuflomat::kOneTenth,
        kuflomat::kOneThirteenth,
        bits(0x3fff, ~std::uint64_t{0}),  // 2 - 2^-63
        bits(0x3fff, top | 1),            // 1 + 2^-63
        bits(0x3fbf, top),
        bits(0x3fbe, top),               // 2^-64, 2^-65: halfway at 1
        bits(0x3fbf, top | (top >> 1)),  // 1.5 x 2^-64
        bits(0x3fc0, top | (top >> 1)),  // 3 x 2^-64
        bits(0x4000, top | 1),
        bits(0x403e, ~std::uint64_t{0}),
        bits(0x0001, top),
        bits(0x8001, top | 5),  // the smallest normals
        bits(0x0000, top - 1),
        bits(0x0000, 1),
        bits(0x8000, 3),
        bits(0x0000, 0x123456789abcdefULL),  // subnormals
        bits(0x0000, top | 7),               // a pseudo-subnormal
        bits(0x7ffe, ~std::uint64_t{0}),
        bits(0xfffe, top),
        bits(0x7ffd, top | 1),  // the largest
        bits(0x3c01, top),
        bits(0x3c00, top | 3),
        bits(0x3f80, top),
        bits(0x3c6a, top | 0xfff),  // float and double limits
        bits(0x3f81, top),
        bits(0x3f69, top | (1ULL << 39)),
        bits(0x3bcc, top),
        bits(0x3bcd, top | (top >> 1)),
        Extended::infinity(),
        Extended::infinity(true),
        bits(0x7fff, top | (top >> 1)),
        bits(0xffff, top | (top >> 1) | 12345),  // quiet NaNs
        bits(0xffff, top | (top >> 1)),
        bits(0x7fff, top | (top >> 1) | 12345),  // the same, the other sign
        bits(0x7fff, top | 1),
        bits(0xffff, top | 99),
        bits(0x7fff, top | 99),  // signalling NaNs
        bits(0x3fff, top >> 1),
        bits(0x7fff, 0),
        bits(0x7fff, 1),  // an unnormal, pseudo-infinity, pseudo-NaN
    };
    // Near the rounding points of floats and doubles: 24 and 53 bits and a half.
    for (const std::uint64_t lowBits :
         {std::uint64_t{1} << 39, (std::uint64_t{1} << 39) + 1, (std::uint64_t{1} << 39) - 1, std::uint64_t{3} << 39,
          std::uint64_t{1} << 10, (std::uint64_t{1} << 10) + 1, std::uint64_t{3} << 10, (std::uint64_t{1} << 40) - 1,
          (std::uint64_t{1} << 11) - 1}) {
        // At 1 a float drops the low 40 bits and a double the low 11, so 1 << 39 and 1 << 10 are
        // their ties. With 3 << 39 or 3 << 10 the last kept bit is odd and the tie goes up, away
        // from 1.
        list.push_back(bits(0x3fff, top | lowBits));
        // The two XORs clear the low 40 bits, leaving 24 ones: with exponent 0x407e and the sign
        // this is the negative of the largest float. Low bits from 1 << 39 up then push it to
        // infinity, smaller ones do not.
        list.push_back(
            bits(0xc07e, (~std::uint64_t{0} ^ (std::uint64_t{1} << 39) ^ ((std::uint64_t{1} << 39) - 1)) | lowBits));
        // The exponent stands for 2^-149, the smallest float above zero, so a single significand
        // bit survives the conversion.
        list.push_back(bits(0x3f6a, top | lowBits));  // float subnormals
        // Here it is 2^-1073, twice the smallest double, which leaves two bits.
        list.push_back(bits(0x3bce, top | lowBits));  // double subnormals
    }
    return list;
}

TEST(ExtendedHardwareTest, TheConstantsAreTheUnitsOwn)
{
    // Volatile keeps the compiler from folding one / thirteen, so that the last check is a
    // division made at run time, beside the one on constants.
    volatile long double one = 1;
    volatile long double thirteen = 13;
    EXPECT_TRUE(same(kuflomat::kOneTenth, 0.1L));
    EXPECT_TRUE(same(kuflomat::kOneThirteenth, 1.0L / 13));
    EXPECT_TRUE(same(kuflomat::kOneThirteenth, one / thirteen));
}

TEST(ExtendedHardwareTest, EveryOperationOnEdgeOperands)
{
    const std::vector<Extended> operands = edgeOperands();
    // Runs over ordered pairs, an operand with itself included: subtraction, division and the
    // choice between two NaNs can depend on the order.
    for (const Extended a : operands) {
        // Volatile, as y below, so that the unit computes at run time and the compiler cannot fold
        // or reuse a result.
        volatile long double x = hardware(a);
        for (const Extended b : operands) {
            volatile long double y = hardware(b);
            const std::string what = describe(a) + " and " + describe(b);
            EXPECT_TRUE(same(a + b, x + y)) << what << " +";
            EXPECT_TRUE(same(a - b, x - y)) << what << " -";
            EXPECT_TRUE(same(a * b, x * y)) << what << " x";
            EXPECT_TRUE(same(a / b, x / y)) << what << " /";
            // All six comparisons are checked because none follows from another once a NaN takes
            // part: a <= b and a > b are then both false, and only != is true.
            EXPECT_EQ(a == b, x == y) << what;
            EXPECT_EQ(a != b, x != y) << what;
            EXPECT_EQ(a < b, x < y) << what;
            EXPECT_EQ(a <= b, x <= y) << what;
            EXPECT_EQ(a > b, x > y) << what;
            EXPECT_EQ(a >= b, x >= y) << what;
        }
        EXPECT_TRUE(sameBits(a.toFloat(), static_cast<float>(x))) << describe(a) << " to float";
        EXPECT_TRUE(sameBits(a.toDouble(), static_cast<double>(x))) << describe(a) << " to double";
        EXPECT_TRUE(same(-a, -x)) << describe(a);
    }
}

TEST(ExtendedHardwareTest, WideningFloatsAndDoubles)
{
    // By pattern: zero, the smallest and largest subnormal, the smallest normal, the largest
    // finite value, infinity, a quiet NaN, two signalling NaNs and the neighbour of 1. The floats
    // below follow the same order.
    std::vector<std::uint64_t> doubles = {0,
                                          1,
                                          0x000fffffffffffff,
                                          0x0010000000000000,
                                          0x7fefffffffffffff,
                                          0x7ff0000000000000,
                                          0x7ff8000000000000,
                                          0x7ff0000000000001,
                                          0xfff4000000000123,
                                          0x3ff0000000000001};
    std::vector<std::uint32_t> floats = {0,          1,          0x007fffff, 0x00800000, 0x7f7fffff,
                                         0x7f800000, 0x7fc00000, 0x7f800001, 0xffa00123, 0x3f800001};
    std::mt19937_64 random(18);
    for (int i = 0; i < 2000; ++i) {
        doubles.push_back(random());
        floats.push_back(static_cast<std::uint32_t>(random()));
    }
    for (const std::uint64_t d : doubles) {
        for (const std::uint64_t sign : {std::uint64_t{0}, std::uint64_t{1} << 63}) {
            double value;
            // Flipping the top bit runs the pattern with both signs, which brings in -0 and the
            // negative infinity. The copy by memcpy keeps NaN payloads that arithmetic could
            // change.
            const std::uint64_t b = d ^ sign;
            std::memcpy(&value, &b, sizeof value);
            volatile double v = value;
            EXPECT_TRUE(same(Extended(value), static_cast<long double>(v))) << std::hex << b;
        }
    }
    for (const std::uint32_t f : floats) {
        float value;
        std::memcpy(&value, &f, sizeof value);
        volatile float v = value;
        EXPECT_TRUE(same(Extended(value), static_cast<long double>(v))) << std::hex << f;
    }
}

// Operands drawn with random significands and exponents spread over the whole range, often close
// to each other, so that sums cancel and products land near the ends of the range.
Extended randomOperand(std::mt19937_64& random)
{
    std::uint64_t significand = random();
    // A quarter of the draws get a run at the low end. In case 1 a shift of 24 clears the low 40
    // bits and leaves a value that a float holds exactly; a shift of 0 clears the whole
    // significand.
    switch (random() % 8) {
    case 0:
        significand |= ~std::uint64_t{0} >> (random() % 64);
        break;  // runs of ones
    case 1:
        significand &= ~(~std::uint64_t{0} >> (random() % 64));
        break;  // runs of zeros
    default:
        break;
    }
    int exponent;
    switch (random() % 6) {
    case 0:
        // The whole range, with 0x7fff among it, so infinities, NaNs and their invalid relatives
        // turn up too.
        exponent = static_cast<int>(random() % 0x8000);
        break;
    case 1:
        exponent = static_cast<int>(random() % 80);
        break;  // subnormal products and sums
    case 2:
        exponent = 0x7fff - 1 - static_cast<int>(random() % 80);
        break;
    default:
        // Four draws in six land within 2^-70 to 2^69 around 1. Two such operands are often less
        // than 64 places apart, so that both count in the sum.
        exponent = 0x3fff - 70 + static_cast<int>(random() % 140);
        break;
    }
    // Exponent 0 keeps the top bit as drawn, since both forms are of use there: clear it is a
    // subnormal, set a pseudo-subnormal.
    if (exponent != 0 && random() % 64 != 0)
        significand |= std::uint64_t{1} << 63;  // the occasional unnormal
    return Extended::fromBits(random() % 2 != 0, static_cast<std::uint16_t>(exponent), significand);
}

TEST(ExtendedHardwareTest, EveryOperationOnRandomOperands)
{
    std::mt19937_64 random(2);
    int failures = 0;
    // Stops after 20 failing pairs, as one broken operation could otherwise report hundreds of
    // thousands.
    for (int i = 0; i < 300000 && failures < 20; ++i) {
        const Extended a = randomOperand(random);
        Extended b = randomOperand(random);
        // Gives b the exponent of a or one up to two lower, in a quarter of the pairs, so that
        // leading bits cancel in the sum or the difference and the result has to be shifted back
        // up.
        if (random() % 4 == 0)  // close to a
            b = Extended::fromBits(b.signBit(), a.exponent() - static_cast<int>(random() % 3), b.significand());
        volatile long double x = hardware(a);
        volatile long double y = hardware(b);
        const std::string what = describe(a) + " and " + describe(b);
        const bool ok = same(a + b, x + y) && same(a - b, x - y) && same(a * b, x * y) && same(a / b, x / y) &&
                        (a < b) == (x < y) && (a == b) == (x == y) && sameBits(a.toFloat(), static_cast<float>(x)) &&
                        sameBits(a.toDouble(), static_cast<double>(x));
        if (!ok) {
            ++failures;
            // Works the four operations out again, because the && chain stopped at the first
            // mismatch. A passing one adds an empty message, so if all four are empty the fault
            // lies in a comparison or a conversion.
            ADD_FAILURE() << what << ": +" << same(a + b, x + y).message() << " -" << same(a - b, x - y).message()
                          << " x" << same(a * b, x * y).message() << " /" << same(a / b, x / y).message();
        }
    }
}

#endif

}  // namespace
