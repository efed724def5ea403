#include "fault.h"

#include "texts.h"

namespace curves {

// A division by zero or an overflow yields an infinity whose conversion to a
// pixel then raises invalid as well; the earlier fault is the one to name.
void ThrowFault([[maybe_unused]] int raised)
{
    const char* what = SINUVEL_TRANSLATE_NOOP("curves", "Invalid floating point operation");
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
    if (raised & FE_DIVBYZERO)
        what = SINUVEL_TRANSLATE_NOOP("curves", "Division by zero");
    else if (raised & FE_OVERFLOW)
        what = SINUVEL_TRANSLATE_NOOP("curves", "Floating point overflow");
#endif
    throw FloatingPointError(what);
}

// Without the flags the value alone cannot tell which operation made it: the
// rounding of it is the invalid operation.
void ThrowFaultyCoordinate()
{
    ThrowFault(0);
}

} // namespace curves
