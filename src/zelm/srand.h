#pragma once

#include <array>

namespace tambrel::ZelmUtils {

/// A subtractive lagged-Fibonacci generator with explicit state. It needs `init` before anything else.
struct Srand {
    static constexpr int MBIG = 2147483647;
    static constexpr int MSEED = 161803398;
    static constexpr int MZ = 0;

    int inext = 0;
    int inextp = 0;
    /// Word 0 is not used.
    std::array<int, 56> seedArray{};

    /// A seed and its negative give the same sequence.
    static void init(Srand& srand, int seed);

    /// In [0, MBIG).
    static int next(Srand& srand);
    /// In [0, maxValue); 0 for a negative limit.
    static int next(Srand& srand, int maxValue);
    /// In [minValue, maxValue); `minValue` when they are equal, and 0 when they are the wrong way round.
    static int next(Srand& srand, int minValue, int maxValue);
    /// In [0, 1).
    static double nextDouble(Srand& srand);

    static double sample(Srand& srand);
    static int internalSample(Srand& srand);
    /// In [0, 1), from two samples and with twice the resolution.
    static double getSampleForLargeRange(Srand& srand);
};

}  // namespace tambrel::ZelmUtils
