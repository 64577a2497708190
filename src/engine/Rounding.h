#pragma once

#include <cmath>

namespace zintari {

/// To the nearest integer, an exact half to the even neighbour: how every score is rounded.
inline int RoundToInt(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace zintari
