// The game's extended values and the x87 unit's long double hold the same 80 bits; for the tests
// that compare the two where long double is that format.
#pragma once

#include "extended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

inline bool sameBits(kuflomat::Extended a, kuflomat::Extended b)
{
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

#if LDBL_MANT_DIG == 64
#define KUFLOMAT_X87_LONG_DOUBLE 1

inline long double toLongDouble(kuflomat::Extended e)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = e.significand();
    const std::uint16_t signExponent = e.signExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline kuflomat::Extended fromLongDouble(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return kuflomat::Extended::fromBits((signExponent & 0x8000) != 0, signExponent & 0x7fff, significand);
}
#endif
