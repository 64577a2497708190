#pragma once

#include "online/wire/WireRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zintari {

/// Writes records as compact UTF-8 JSON, leaving out members without a value. QJsonDocument will not
/// do here, because it sorts the members by name.
class JsonWriter
{
public:
    const QByteArray& text() const { return _text; }

    void Write(bool value);
    void Write(int value);
    void Write(qint64 value);
    void Write(QChar value);
    void Write(const QString& value);
    void Write(const QDateTime& value);
    void Write(WireEnum auto value) { Write(static_cast<int>(value)); }

    template <typename T>
    void Write(const QList<T>& list)
    {
        _text += '[';
        for (const T& entry : list) {
            Separate();
            Write(entry);
        }
        _text += ']';
    }

    template <WireRecord T>
    void Write(const T& record)
    {
        _text += '{';
        T::VisitMembers(record,
                        [this](const char* name, const auto& value) { this->WriteMember(name, value); });
        _text += '}';
    }

private:
    template <typename T>
    void WriteMember(const char* name, const T& value)
    {
        Separate();
        _text.append('"').append(name).append("\":");
        Write(value);
    }

    template <typename T>
    void WriteMember(const char* name, const std::optional<T>& value)
    {
        if (value)
            WriteMember(name, *value);
    }

    /// A date-and-time that was read from a null has no value, and is left out like every null.
    void WriteMember(const char* name, const QDateTime& value)
    {
        if (value.isValid())
            WriteMember<QDateTime>(name, value);
    }

    void Separate();

    QByteArray _text;
};

QByteArray WriteJson(const WireRecord auto& record)
{
    JsonWriter writer;
    writer.Write(record);
    return writer.text();
}

} // namespace zintari
