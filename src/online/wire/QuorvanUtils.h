#pragma once

#include "online/wire/Records.h"

/// The hash that ties a submitted score to this app and to one account.
namespace zintari::QuorvanUtils {

/// The MD5 digest of the text's UTF-8 form, as 32 lower-case hexadecimal digits.
QString Md5Sum(const QString& text);

/// 32 upper-case hexadecimal digits. The environment variables ZINTARI_HASH_KEY1 to 3 override the
/// keys of the build.
QString GenerateHash(const User& user, int input);

} // namespace zintari::QuorvanUtils
