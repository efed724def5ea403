// The floating-point faults that end a curve's sweep: an invalid operation,
// a division by zero or an overflow.
#pragma once

#include "pixel.h"

#include <cfenv>
#include <stdexcept>

namespace curves {

// A fault, its message the English source text (translated under the
// context "curves" by whoever shows it).
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the platform keeps floating-point flags (not WebAssembly), a sweep
// reads them; elsewhere it judges each sample by its value at the rounding.
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
inline constexpr bool kHasFaultFlags = true;
inline constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
#else
inline constexpr bool kHasFaultFlags = false;
inline constexpr int kTrappedFaults = 0;
#endif

// Throws the error that names the first fault of `raised` (FE_* flags).
[[noreturn]] void ThrowFault(int raised);

// The rounding's own rule for a coordinate: whatever llrint cannot take
// into 64 bits (a NaN, an infinity, a value out of range) is a fault. This
// is the check of a platform without flags; it catches a fault when it
// reaches the pixel, as the flags then would.
inline bool IsFaultyCoordinate(double v)
{
    return !(v >= -0x1p63 && v < 0x1p63);
}
[[noreturn]] void ThrowFaultyCoordinate();

inline void ClearFaults()
{
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
    std::feclearexcept(kTrappedFaults);
#endif
}

// The flags raised since they were last cleared, of those trapped, read
// once `pixel` is computed. The compiler sees no tie between arithmetic and
// the flags: a rounding that is one instruction rather than a library call
// it would move past the read, to where the pixel is used, and a fault in it
// would go unseen. An empty volatile asm that takes the pixel ties them: the
// pixel must be computed before it, and the read, volatile too, stays after.
inline int RaisedFaults([[maybe_unused]] Pixel pixel)
{
#if defined(__x86_64__)
    asm volatile("" : : "r"(pixel.x), "r"(pixel.y));
    // Double arithmetic on x86-64 runs on SSE only, whose flags are in MXCSR
    // at the same bits as FE_*. fetestexcept also reads the x87 status word,
    // and that read stalls the pipeline at every sample: it cost half of a
    // sweep's time.
    return int(__builtin_ia32_stmxcsr()) & kTrappedFaults;
#elif defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
    asm volatile("" : : "r"(pixel.x), "r"(pixel.y));
    return std::fetestexcept(kTrappedFaults);
#else
    return 0;
#endif
}

} // namespace curves
