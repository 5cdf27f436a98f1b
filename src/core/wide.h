// 128-bit unsigned arithmetic for the extended-precision type: the compiler's 128-bit integer
// where it has one, the same results from 64-bit halves where it has none (32-bit targets).
#pragma once

#include <cstdint>

namespace kuflomat::wide {

struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

constexpr bool isZero(U128 a)
{
    return (a.hi | a.lo) == 0;
}

constexpr int leadingZeros64(std::uint64_t a)
{
    return a == 0 ? 64 : __builtin_clzll(a);
}

constexpr int leadingZeros(U128 a)
{
    return a.hi != 0 ? leadingZeros64(a.hi) : 64 + leadingZeros64(a.lo);
}

// a << n and a >> n for 0 <= n < 128.
constexpr U128 shiftLeft(U128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return {a.lo << (n - 64), 0};
    return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

constexpr U128 shiftRight(U128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return {0, a.hi >> (n - 64)};
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}

constexpr U128 add(U128 a, U128 b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

constexpr U128 subtract(U128 a, U128 b)  // a >= b
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

constexpr bool less(U128 a, U128 b)
{
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}

// The full product of two 64-bit numbers, from 32-bit halves.
constexpr U128 multiplyPortable(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// (hi x 2^64 + lo) / d and its remainder, for hi < d (the quotient fits 64 bits), one bit at a time.
constexpr std::uint64_t dividePortable(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
    std::uint64_t quotient = 0;
    for (int i = 0; i < 64; ++i) {
        const bool carry = (hi >> 63) != 0;
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        quotient <<= 1;
        if (carry || hi >= d) {
            hi -= d;
            quotient |= 1;
        }
    }
    remainder = hi;
    return quotient;
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Native;  // a GNU extension of g++ and clang alike

// WebAssembly has the 128-bit type but no instruction for it: the product is a call into the
// compiler's runtime, a full 128 x 128 multiplication; four 32-bit products in line are cheaper.
constexpr U128 multiply(std::uint64_t a, std::uint64_t b)
{
#if defined(__wasm__)
    return multiplyPortable(a, b);
#else
    const Native p = static_cast<Native>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#endif
}

constexpr std::uint64_t divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
    const Native n = (static_cast<Native>(hi) << 64) | lo;
    remainder = static_cast<std::uint64_t>(n % d);
    return static_cast<std::uint64_t>(n / d);
}
#else
constexpr U128 multiply(std::uint64_t a, std::uint64_t b)
{
    return multiplyPortable(a, b);
}

constexpr std::uint64_t divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
    return dividePortable(hi, lo, d, remainder);
}
#endif

}  // namespace kuflomat::wide
