#pragma once

#include "engine/Engine.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <variant>

namespace zintari {

/// Gives the draws of a list, in order, while it lives. An integer answers an integer draw and a float a
/// draw from 0 to 1. A draw of the other kind, out of its range or past the end of the list fails the test,
/// unless the list is to be followed by the engine's generator.
class ScriptedRandom final : public RandomSource
{
public:
    using Draw = std::variant<int, float>;
    enum class Then { Fail, Generator };

    explicit ScriptedRandom(std::initializer_list<Draw> draws, Then then = Then::Fail)
        : _draws(draws), _then(then)
    {}
    ~ScriptedRandom() override
    {
        if (_then == Then::Fail) {
            EXPECT_EQ(_next, _draws.size()) << "draws left over, after " << Log();
        }
    }

    int Int(int from, int to) override
    {
        const QString call = QStringLiteral("Int(%1, %2)").arg(from).arg(to);
        if (const Draw* draw = Next(call)) {
            const int* value = std::get_if<int>(draw);
            if (value && from <= *value && *value < to)
                return Answer(call, *value);
            ADD_FAILURE() << "draw " << _next - 1 << " does not answer " << call.toStdString() << ", after "
                          << Log();
        }
        return Answer(call, Engine::Current().generator().bounded(from, to));
    }

    float Unit() override
    {
        const QString call = QStringLiteral("Unit()");
        if (const Draw* draw = Next(call)) {
            const float* value = std::get_if<float>(draw);
            if (value && 0 <= *value && *value <= 1)
                return Answer(call, *value);
            ADD_FAILURE() << "draw " << _next - 1 << " does not answer " << call.toStdString() << ", after "
                          << Log();
        }
        return Answer(call, static_cast<float>(Engine::Current().generator().generateDouble()));
    }

private:
    const Draw* Next(const QString& call)
    {
        if (_next < _draws.size())
            return &_draws.at(_next++);
        if (_then == Then::Fail)
            ADD_FAILURE() << "no draw left for " << call.toStdString() << ", after " << Log();
        return nullptr;
    }

    template <class T>
    T Answer(const QString& call, T value)
    {
        _calls.append(call + " = " + QString::number(value));
        return value;
    }

    std::string Log() const { return _calls.join(", ").toStdString(); }

    QList<Draw> _draws;
    Then _then;
    qsizetype _next = 0;
    QStringList _calls;
};

} // namespace zintari
