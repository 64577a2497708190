/*
 * Appends each value as JSON text to the shared buffer _text; characters and dates go through the
 * string overload for quoting and escaping.
 */
#include "online/wire/JsonWriter.h"

#include <string_view>

namespace zintari {

void JsonWriter::Write(bool value)
{
    _text += value ? "true" : "false";
}

void JsonWriter::Write(int value)
{
    _text += QByteArray::number(value);
}

void JsonWriter::Write(qint64 value)
{
    _text += QByteArray::number(value);
}

void JsonWriter::Write(QChar value)
{
    Write(QString(value));
}

void JsonWriter::Write(const QString& value)
{
    // Parallel tables: a newline, at index 4, takes the letter n.
    constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
    constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

    _text += '"';
    for (const char byte : value.toUtf8()) {
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of the
        // control branch.
        if (const auto index = ESCAPED.find(byte); index != std::string_view::npos)
            _text.append('\\').append(ESCAPE_LETTERS[index]);
        else if (static_cast<unsigned char>(byte) < ' ')
            _text.append("\\u00").append(QByteArray(1, byte).toHex());
        else
            _text += byte;
    }
    _text += '"';
}

void JsonWriter::Write(const QDateTime& value)
{
    Write(value.toString(Qt::ISODate));
}

void JsonWriter::Separate()
{
    // A written string ends in its quote, so a brace inside it never suppresses the comma.
    if (!_text.endsWith('{') && !_text.endsWith('['))
        _text += ',';
}

} // namespace zintari
