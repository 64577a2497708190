#include "online/wire/Form.h"

#include <QList>

namespace zintari {

namespace {
constexpr QByteArrayView FIELD_PREFIX = "request=";
}

QByteArray EncodeForm(const QByteArray& json)
{
    // Not QUrlQuery: it leaves a plus sign as it is, and a form reads that as a blank.
    return json.toPercentEncoding().prepend(FIELD_PREFIX);
}

std::optional<QByteArray> DecodeForm(const QByteArray& body)
{
    for (const QByteArray& field : body.split('&')) {
        if (field.startsWith(FIELD_PREFIX))
            return QByteArray::fromPercentEncoding(field.sliced(FIELD_PREFIX.size()).replace('+', ' '));
    }
    return std::nullopt;
}

} // namespace zintari
