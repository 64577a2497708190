#pragma once

#include <QByteArray>

#include <optional>

namespace zintari {

inline constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

/// The body of a POST: a URL-encoded form whose one field, "request", holds `json`.
QByteArray EncodeForm(const QByteArray& json);

/// The "request" field of a URL-encoded form, if it has one.
std::optional<QByteArray> DecodeForm(const QByteArray& body);

} // namespace zintari
