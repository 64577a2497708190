#include "engine/IniFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace zintari::IniFormat {

namespace {

constexpr QLatin1StringView GENERAL_SECTION{"General"};

/// The control characters written as a backslash and a letter, as in C, and read back so.
constexpr std::pair<char16_t, char> LETTER_ESCAPES[] = {
    {'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\v', 'v'},
};

std::optional<QString> FromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool IsHexDigit(QChar c)
{
    return c.isDigit() || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A key as written: letters, digits and "_-." as they are, "/" between a section and its key as "\",
/// any other character as %XX or %UXXXX.
QByteArray EncodeKey(QStringView key)
{
    QByteArray encoded;
    for (const QChar c : key) {
        const char16_t unit = c.unicode();
        if (unit == '/')
            encoded += '\\';
        else if ((unit < 0x80 && c.isLetterOrNumber()) || unit == '_' || unit == '-' || unit == '.')
            encoded += char(unit);
        else if (unit <= 0xFF)
            encoded += '%' + QByteArray::number(unit, 16).toUpper().rightJustified(2, '0');
        else
            encoded += "%U" + QByteArray::number(unit, 16).toUpper().rightJustified(4, '0');
    }
    return encoded;
}

std::optional<QString> DecodeKey(QByteArrayView encoded)
{
    const std::optional<QString> text = FromUtf8(encoded.trimmed());
    if (!text || text->isEmpty())
        return std::nullopt;
    QString key;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c == '\\') {
            key += '/';
        } else if (c == '%') {
            const bool wide = text->mid(i + 1, 1) == u"U";
            const qsizetype digits = wide ? 4 : 2;
            const QString hex = text->mid(i + 1 + (wide ? 1 : 0), digits);
            bool ok = false;
            const uint unit = hex.toUInt(&ok, 16);
            // Anything else after a "%" stands for itself.
            if (!ok || hex.size() != digits) {
                key += c;
                continue;
            }
            key += QChar(char16_t(unit));
            i += digits + (wide ? 1 : 0);
        } else {
            key += c;
        }
    }
    return key;
}

/// A value as written: escaped like a C string, in quotes where a separator or a space at either
/// end would be lost otherwise, and with a leading "@" doubled, since one alone marks a type. A
/// string with a null character in it is marked as one.
QByteArray EncodeValue(const QString& value)
{
    const QString text = value.contains(QChar::Null) ? "@String(" + value + ')'
                         : value.startsWith('@')     ? '@' + value
                                                     : value;
    QByteArray encoded;
    bool needsQuotes = false;
    // After \x or \0, a digit that follows would be read as part of the escape.
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t unit = c.unicode();
        needsQuotes |= unit == ';' || unit == ',' || unit == '=';
        if (escapeNextIfDigit && IsHexDigit(c)) {
            encoded += "\\x" + QByteArray::number(unit, 16);
            continue;
        }
        escapeNextIfDigit = false;
        const auto* letter = std::ranges::find(LETTER_ESCAPES, unit, &std::pair<char16_t, char>::first);
        if (letter != std::end(LETTER_ESCAPES)) {
            encoded += '\\';
            encoded += letter->second;
            continue;
        }
        switch (unit) {
        case '\0':
            encoded += "\\0";
            escapeNextIfDigit = true;
            break;
        case '"':
        case '\\':
            encoded += '\\';
            encoded += char(unit);
            break;
        default:
            if (unit <= 0x1F) {
                encoded += "\\x" + QByteArray::number(unit, 16);
                escapeNextIfDigit = true;
            } else {
                // A character beyond the first plane is two units, written together.
                const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                encoded += QStringView(text).sliced(i, units).toUtf8();
                i += units - 1;
            }
        }
    }
    if (needsQuotes || encoded.startsWith(' ') || encoded.endsWith(' '))
        return '"' + encoded + '"';
    return encoded;
}

/// The whole of one escape after its backslash, from `text[i]` on; moves `i` to its last character.
QString DecodeEscape(const QString& text, qsizetype& i)
{
    const QChar c = text.at(i);
    auto takeDigits = [&](int base, auto isDigit) {
        qsizetype end = i;
        while (end < text.size() && isDigit(text.at(end)))
            ++end;
        const uint unit = text.mid(i, end - i).toUInt(nullptr, base);
        i = end - 1;
        return QString(QChar(char16_t(unit)));
    };
    const auto* letter = std::ranges::find(LETTER_ESCAPES, c.unicode(), &std::pair<char16_t, char>::second);
    if (letter != std::end(LETTER_ESCAPES))
        return QChar(letter->first);
    if (c == 'x') {
        ++i;
        return takeDigits(16, IsHexDigit);
    }
    if (c >= '0' && c <= '7')
        return takeDigits(8, [](QChar d) { return d >= '0' && d <= '7'; });
    return c; // \" \' \? \\ and any other character stand for themselves
}

std::optional<QString> DecodeValue(QByteArrayView encoded)
{
    const std::optional<QString> text = FromUtf8(encoded);
    if (!text)
        return std::nullopt;
    QString value;
    // Spaces outside quotes at either end are not part of the value.
    qsizetype meaningful = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c == '"') {
            quoted = !quoted;
            meaningful = value.size();
        } else if (c == '\\' && i + 1 < text->size()) {
            value += DecodeEscape(*text, ++i);
            meaningful = value.size();
        } else if (c == ';' && !quoted) {
            break; // a comment
        } else if (c.isSpace() && !quoted) {
            if (!value.isEmpty())
                value += c;
        } else {
            value += c;
            meaningful = value.size();
        }
    }
    if (quoted)
        return std::nullopt;
    value.truncate(meaningful);

    if (value.startsWith(u"@@"))
        return value.mid(1);
    if (value == u"@Invalid()")
        return QString();
    for (const QStringView marked : {u"@ByteArray(", u"@String("})
        if (value.startsWith(marked) && value.endsWith(')'))
            return value.sliced(marked.size()).chopped(1);
    return value;
}

} // namespace

Reading Read(const QByteArray& text)
{
    Reading reading;
    // Unset after a heading that cannot be read, so that its keys are not taken for another section's.
    std::optional<QString> section = QString();
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            ++reading.unreadableLines; // cut short
            break;
        }
        QByteArrayView line = QByteArrayView(text).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(';'))
            continue;

        if (line.startsWith('[')) {
            const QByteArrayView name = line.sliced(1, line.size() - 1).chopped(line.endsWith(']') ? 1 : 0);
            section = !line.endsWith(']')  ? std::nullopt
                      : name == "%General" ? GENERAL_SECTION
                                           : DecodeKey(name);
            if (!section)
                ++reading.unreadableLines;
            else if (name == GENERAL_SECTION)
                section = QString();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const std::optional<QString> key = equals > 0 ? DecodeKey(line.first(equals)) : std::nullopt;
        const std::optional<QString> value = key ? DecodeValue(line.sliced(equals + 1)) : std::nullopt;
        if (!section || !value) {
            ++reading.unreadableLines;
            continue;
        }
        reading.values.insert(section->isEmpty() ? *key : *section + '/' + *key, *value);
    }
    return reading;
}

QByteArray Write(const QMap<QString, QString>& values)
{
    // The general section first, then the others; a key's section is what comes before its first "/".
    QMap<QString, QByteArray> sections;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        const qsizetype slash = key.indexOf('/');
        const QString section = slash < 0 ? QString() : key.first(slash);
        sections[section] +=
            EncodeKey(slash < 0 ? key : key.sliced(slash + 1)) + '=' + EncodeValue(value) + '\n';
    }
    QByteArray text;
    for (const auto& [section, lines] : sections.asKeyValueRange()) {
        if (!text.isEmpty())
            text += '\n';
        // A section of that name is not the general one, so it is written escaped.
        const QByteArray heading = section.isEmpty()            ? QByteArray(GENERAL_SECTION.data())
                                   : section == GENERAL_SECTION ? QByteArray("%General")
                                                                : EncodeKey(section);
        text += '[' + heading + "]\n";
        text += lines;
    }
    return text;
}

} // namespace zintari::IniFormat
