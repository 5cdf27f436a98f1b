// The game's extended arithmetic against the x87 unit, bit for bit: the first byte picks the
// kind of input. Operands: two 80-bit patterns (any bits, NaNs and unnormals included) through
// every operation, the rounding to float and double, and the widening of the same bytes read as
// a float and a double. Texts: digits, a decimal exponent and a sign, as the decimal conversion
// reads them, against the C library's conversion. Where long double is not the x87 format
// there is nothing to compare with, and the target only runs the operations.
#include "check.h"
#include "decimal.h"
#include "extended.h"

#include "../tests/unit/x87_bits.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

namespace {

using kuflomat::Extended;

std::string hex(Extended e)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", e.signExponent(),
                  static_cast<unsigned long long>(e.significand()));
    return text;
}

Extended operand(const std::uint8_t* bytes)
{
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return Extended::fromBits((signExponent & 0x8000) != 0, signExponent & 0x7fff, significand);
}

#if defined(KUFLOMAT_X87_LONG_DOUBLE)
void same(Extended got, long double expected, const std::string& what)
{
    require(sameBits(got, fromLongDouble(expected)),
            what + ": " + hex(got) + ", the unit " + hex(fromLongDouble(expected)));
}

template <class T>
void sameValue(T a, T b, const std::string& what)
{
    require(std::memcmp(&a, &b, sizeof a) == 0, what);
}
#endif

void operations(const std::uint8_t* data)
{
    const Extended a = operand(data);
    const Extended b = operand(data + 10);
    float f;
    double d;
    std::memcpy(&f, data, sizeof f);
    std::memcpy(&d, data + 10, sizeof d);
#if defined(KUFLOMAT_X87_LONG_DOUBLE)
    volatile long double x = toLongDouble(a);
    volatile long double y = toLongDouble(b);
    const std::string what = hex(a) + " and " + hex(b);
    same(a + b, x + y, what + " +");
    same(a - b, x - y, what + " -");
    same(a * b, x * y, what + " x");
    same(a / b, x / y, what + " /");
    require((a == b) == (x == y) && (a != b) == (x != y) && (a < b) == (x < y) && (a <= b) == (x <= y) &&
                (a > b) == (x > y) && (a >= b) == (x >= y),
            what + ": a comparison");
    sameValue(a.toFloat(), static_cast<float>(x), hex(a) + " to float");
    sameValue(a.toDouble(), static_cast<double>(x), hex(a) + " to double");
    volatile float vf = f;
    volatile double vd = d;
    same(Extended(f), static_cast<long double>(vf), "a float widened");
    same(Extended(d), static_cast<long double>(vd), "a double widened");
#else
    (void)(a + b), (void)(a - b), (void)(a * b), (void)(a / b), (void)(a < b), (void)a.toFloat(), (void)a.toDouble();
    (void)Extended(f), (void)Extended(d);
#endif
}

void text(const std::uint8_t* data, std::size_t size)
{
    // byte 0: the sign; bytes 1-2: the exponent, -32768..32767; the rest: digits, each byte's
    // value modulo 10, runs of zeros and nines as often as the others.
    if (size < 3)
        return;
    const bool negative = (data[0] & 2) != 0;
    const int exponent = static_cast<std::int16_t>(data[1] | (data[2] << 8));
    std::string digits;
    for (std::size_t i = 3; i < size; ++i) {
        const std::uint8_t c = data[i];
        digits += c >= 200 ? '9' : c >= 150 ? '0' : static_cast<char>('0' + c % 10);
    }
    const std::string written =
        (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
    const Extended value = Extended::fromDecimal(negative, digits, exponent);
    const std::optional<Extended> converted = kuflomat::convertDecimal(written, ",");
    require(converted.has_value() == !value.isInfinite(), written.substr(0, 60) + ": accepted or not");
    require(!converted || sameBits(*converted, value), written.substr(0, 60) + ": the conversion");
#if defined(KUFLOMAT_X87_LONG_DOUBLE)
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    same(value, strtold_l(written.c_str(), nullptr, c), written.substr(0, 60));
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0) {
        std::uint8_t operands[20] = {};
        std::memcpy(operands, data + 1, std::min<std::size_t>(size - 1, sizeof operands));
        operations(operands);
    } else {
        text(data, size);
    }
    return 0;
}
