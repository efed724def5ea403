// What every test program sets before Qt starts, itself, so that it runs
// alone as it runs under CTest: the offscreen platform at scale 1, and the
// C locale whatever the machine's, in which the program speaks English, the
// language its texts are written in, and so do the system's reasons.
// tst_language sets each language itself for the programs it starts.
#include <cstdlib>

namespace {

const bool kSet = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "C", 1);
    return true;
}();

} // namespace
