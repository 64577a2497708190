#pragma once

#include <QList>

#include <algorithm>

namespace zintari {

// Every draw comes from the engine's one generator, so a seed repeats a whole run.

/// Stands in for the engine's generator while it lives, so that a test can say what each draw gives.
/// One at a time; the engine's generator serves again once it is gone.
class RandomSource
{
public:
    RandomSource();
    virtual ~RandomSource();
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    /// From `from` up to but not including `to`; the range is never empty.
    virtual int Int(int from, int to) = 0;
    /// From 0 to 1, both included.
    virtual float Unit() = 0;
};

/// Uniform from `from` up to but not including `to`; `from` when the range is empty or reversed, without a
/// draw.
int RandomInt(int from, int to);
/// Uniform from 0 to 1, both included.
float RandomUnit();

/// Uniform from `least` to `most`, both included.
inline int RandomIntInclusive(int least, int most)
{
    return RandomInt(least, most + 1);
}

/// Draws from `from` up to but not including `to` again and again, until `acceptable` takes the draw.
template <class Predicate>
int RandomIntWhere(int from, int to, Predicate acceptable)
{
    int drawn = RandomInt(from, to);
    while (!acceptable(drawn))
        drawn = RandomInt(from, to);
    return drawn;
}

inline bool RandomCoin()
{
    return RandomInt(0, 2) == 1;
}

template <class List>
auto RandomElement(const List& list)
{
    return list[RandomInt(0, static_cast<int>(std::size(list)))];
}

/// Removes a random element and returns it.
template <class T>
T TakeRandom(QList<T>& list)
{
    return list.takeAt(RandomInt(0, static_cast<int>(list.size())));
}

/// `count` elements from different places of `pool`, in the order drawn.
template <class T>
QList<T> DrawDistinct(QList<T> pool, qsizetype count)
{
    QList<T> drawn;
    while (drawn.size() < count && !pool.isEmpty())
        drawn.append(TakeRandom(pool));
    return drawn;
}

template <class T>
QList<T> Shuffled(const QList<T>& list)
{
    return DrawDistinct(list, list.size());
}

/// The numbers from 0 up to but not including `count`, in random order.
QList<int> ShuffledIndices(int count);

} // namespace zintari
