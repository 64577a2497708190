/*
 * Digests a user id and a number, set between three keys that are looked up anew on every call.
 */
#include "online/wire/QuorvanUtils.h"

#include "BuildSettings.h"

#include <QCryptographicHash>

namespace zintari::QuorvanUtils {

namespace {

QString HashKey(const char* variable, const char* builtIn)
{
    // A variable set to nothing counts as unset.
    const QString overriding = qEnvironmentVariable(variable);
    return overriding.isEmpty() ? QString::fromUtf8(builtIn) : overriding;
}

} // namespace

QString Md5Sum(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString GenerateHash(const User& user, int input)
{
    const QString key1 = HashKey("ZINTARI_HASH_KEY1", BuildSettings::HASH_KEY1);
    const QString key2 = HashKey("ZINTARI_HASH_KEY2", BuildSettings::HASH_KEY2);
    const QString key3 = HashKey("ZINTARI_HASH_KEY3", BuildSettings::HASH_KEY3);
    // For id 7 and input 120 the digested text is key1, 7, key2, 120, key3, without separators.
    return Md5Sum(key1 + QString::number(user.id) + key2 + QString::number(input) + key3).toUpper();
}

} // namespace zintari::QuorvanUtils
