#include "engine/Random.h"

#include "engine/Engine.h"

#include <numeric>

namespace zintari {

namespace {

RandomSource* standIn = nullptr;

} // namespace

RandomSource::RandomSource()
{
    Q_ASSERT(!standIn);
    standIn = this;
}

RandomSource::~RandomSource()
{
    standIn = nullptr;
}

int RandomInt(int from, int to)
{
    if (to <= from)
        return from;
    return standIn ? standIn->Int(from, to) : Engine::Current().generator().bounded(from, to);
}

float RandomUnit()
{
    if (standIn)
        return standIn->Unit();
    // The upper bound is exclusive, so the extra step makes 1 reachable; a float holds each of
    // these fractions exactly.
    constexpr int STEPS = 1 << 23;
    return static_cast<float>(Engine::Current().generator().bounded(0, STEPS + 1)) / STEPS;
}

QList<int> ShuffledIndices(int count)
{
    QList<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return Shuffled(indices);
}

} // namespace zintari
