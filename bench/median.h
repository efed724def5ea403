// The one statistic every benchmark reports.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The true median: the mean of the middle two for an even count.
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
