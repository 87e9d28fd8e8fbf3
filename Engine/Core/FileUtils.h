#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Knows the asset folder and the folder the game may write to. Both are set once, before the game is launched.
class FileUtils {
public:
    static FileUtils* sharedInstance();

    void setAssetRoot(std::string folder) { m_assetRoot = std::move(folder); }
    /// Creates the folder; false when that fails.
    bool setWritableRoot(std::string folder);

    /// Where an asset lies, whether or not it exists. Empty for a name that would leave the asset folder.
    std::string assetPath(std::string_view name) const;
    /// As `assetPath`, in the writable folder.
    std::string writablePath(std::string_view name) const;

    bool assetExists(std::string_view name) const;
    /// The asset's bytes; logs its name when it cannot be read.
    std::optional<std::string> readAsset(std::string_view name) const;

private:
    std::string m_assetRoot;
    std::string m_writableRoot;
};

std::optional<std::string> readFile(const std::string& path);
bool writeFile(const std::string& path, std::string_view bytes);

} // namespace engine
