#pragma once

#include <QByteArrayList>

#include <random>

namespace zintari {

/// `json` with one of its values replaced by an awkward one, or with a few bytes damaged.
inline QByteArray Mutated(QByteArray json, std::mt19937& random)
{
    static const QByteArrayList AWKWARD = {
        "null",        "true",        "[]",          "{}",       "[null]",
        "\"\"",        "-1",          "0.5",         "1e99",     "2147483647",
        "-2147483648", R"("\u0000")", R"("\ud800")", "\"\xff\"", QByteArray(2000, '[')};
    const auto pick = [&random](qsizetype count) { return static_cast<qsizetype>(random() % count); };
    const qsizetype at = pick(json.size());
    const qsizetype colon = json.indexOf(':', at);
    const qsizetype comma = json.indexOf(',', at);
    if (colon >= 0 && comma > colon)
        return json.replace(colon + 1, comma - colon - 1, AWKWARD[pick(AWKWARD.size())]);
    return json.replace(at, pick(4), QByteArray(pick(2), static_cast<char>(random())));
}

} // namespace zintari
