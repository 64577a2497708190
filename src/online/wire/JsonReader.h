#pragma once

#include "online/wire/Records.h"
#include "online/wire/WireRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <type_traits>

namespace zintari {

/// Fills values from JSON, strictly by type: every Read answers false for a value of another type.
/// Unknown members are ignored, absent ones keep their initial value, and a null member is set to its
/// null: no value, an empty list, or zero, false, no text or no date where a type has no null of its own.
class JsonReader
{
public:
    static bool Read(const QJsonValue& json, bool& value);
    static bool Read(const QJsonValue& json, int& value);
    static bool Read(const QJsonValue& json, qint64& value);
    static bool Read(const QJsonValue& json, QChar& value);
    static bool Read(const QJsonValue& json, QString& value);
    static bool Read(const QJsonValue& json, QDateTime& value);

    template <WireEnum T>
    static bool Read(const QJsonValue& json, T& value)
    {
        int number = 0;
        const bool ok = Read(json, number);
        value = static_cast<T>(number);
        return ok;
    }

    template <typename T>
    static bool Read(const QJsonValue& json, std::optional<T>& value)
    {
        value.reset();
        return json.isNull() || Read(json, value.emplace());
    }

    template <typename T>
    static bool Read(const QJsonValue& json, QList<T>& list)
    {
        list.clear();
        const QJsonArray entries = json.toArray();
        for (const QJsonValue entry : entries) {
            if (!IsHollow<T>(entry) && !Read(entry, list.emplace_back()))
                return false;
        }
        return json.isArray() || json.isNull();
    }

    template <WireRecord T>
    static bool Read(const QJsonValue& json, T& record)
    {
        const QJsonObject object = json.toObject();
        bool ok = json.isObject();
        T::VisitMembers(record, [&](const char* name, auto& value) {
            const QJsonValue member = object.value(QLatin1StringView(name));
            if (member.isNull())
                value = std::remove_reference_t<decltype(value)>{};
            else
                ok = ok && (member.isUndefined() || Read(member, value));
        });
        return ok;
    }

private:
    /// A list entry that no screen could show. Skipping it here spares every user of a list the test.
    template <typename T>
    static bool IsHollow(const QJsonValue& entry)
    {
        if constexpr (std::is_same_v<T, UserScore>) {
            if (entry.isObject())
                return IsMissing(entry[u"user"]) || IsMissing(entry[u"score"]);
        }
        return WireRecord<T> && entry.isNull();
    }

    static bool IsMissing(const QJsonValue& json) { return json.isNull() || json.isUndefined(); }
};

/// The record in `text`, or nothing when that is not a JSON object of this record's shape.
template <WireRecord T>
std::optional<T> ReadJson(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    T record;
    if (!document.isObject() || !JsonReader::Read(document.object(), record))
        return std::nullopt;
    return record;
}

} // namespace zintari
