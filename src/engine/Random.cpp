#include "engine/Random.h"

#include "engine/Engine.h"

#include <numeric>

namespace zintari {

int RandomInt(int from, int to)
{
    return to <= from ? from : Engine::Current().generator().bounded(from, to);
}

float RandomUnit()
{
    constexpr int STEPS = 1 << 23;
    return static_cast<float>(RandomInt(0, STEPS + 1)) / STEPS;
}

QList<int> ShuffledIndices(int count)
{
    QList<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return Shuffled(indices);
}

} // namespace zintari
