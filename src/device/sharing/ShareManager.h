#pragma once

#include "framework/Singleton.h"

#include <memory>

namespace zintari {

/// The bridge to the device's share sheet. The outcome is not reported back.
class IShare
{
public:
    virtual ~IShare() = default;

    virtual void ShareText(const QString& chooserTitle, const QString& text) = 0;
    /// `type` is the file's MIME type.
    virtual void ShareFile(const QString& chooserTitle, const QString& text, const QString& filePath,
                           const QString& type) = 0;
};

/// Owns the share bridge.
class ShareManager final : public Singleton<ShareManager>
{
public:
    void Init() override;

    /// None until `Init`.
    std::unique_ptr<IShare> handler;
};

} // namespace zintari
