#include "online/wire/JsonReader.h"

#include <utility>

namespace zintari {

bool JsonReader::Read(const QJsonValue& json, bool& value)
{
    value = json.toBool();
    return json.isBool();
}

bool JsonReader::Read(const QJsonValue& json, int& value)
{
    qint64 wide = 0;
    if (!Read(json, wide) || !std::in_range<int>(wide))
        return false;
    value = static_cast<int>(wide);
    return true;
}

bool JsonReader::Read(const QJsonValue& json, qint64& value)
{
    // toInteger tells of a fraction, an overflow or another type only by returning its default.
    value = json.toInteger(0);
    return value == json.toInteger(1);
}

bool JsonReader::Read(const QJsonValue& json, QChar& value)
{
    QString text;
    if (!Read(json, text) || text.size() != 1)
        return false;
    value = text.front();
    return true;
}

bool JsonReader::Read(const QJsonValue& json, QString& value)
{
    value = json.toString();
    // An escape can spell half a surrogate pair, which has no UTF-8 form to store or send back.
    return json.isString() && value.isValidUtf16();
}

bool JsonReader::Read(const QJsonValue& json, QDateTime& value)
{
    value = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
    return value.isValid();
}

} // namespace zintari
