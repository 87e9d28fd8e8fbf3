#pragma once

#include "Engine/Core/Xml.h"

#include <string>

class XmlEncrypt;

/// What every table file shares: it is found under the asset folder, parsed whole, and its root's rows are read by
/// the table itself. A load that fails keeps the rows read before the failure, but the table counts as not loaded.
class ConfigTable {
public:
    virtual ~ConfigTable() = default;

    /// `path` is the asset name, such as "config/item.xml"; `cipher` is null for the plain form.
    bool loadFromFile(const std::string& path, const XmlEncrypt* cipher = nullptr);
    /// Whether the last load succeeded.
    bool isLoaded() const { return m_loaded; }
    /// Frees the rows; the table then answers as an empty one, and counts as not loaded.
    void unload() {
        clearRows();
        m_loaded = false;
    }

protected:
    /// The lines logged when the file gives no document, or a document without a root; "%s" takes the path.
    ConfigTable(const char* parseFailure, const char* rootFailure)
        : m_parseFailure(parseFailure), m_rootFailure(rootFailure) {}

    /// Reads the rows below the root; false fails the load.
    virtual bool readRows(engine::XmlElement root) = 0;
    virtual void clearRows() = 0;
    /// The asset that the table actually reads.
    virtual std::string assetName(const std::string& path) const { return path; }
    /// Whether the table reads the enciphered form when asked to.
    virtual bool readsCipher() const { return true; }

    /// The full path of the file being loaded, for the table's own log lines.
    const std::string& fullPath() const { return m_fullPath; }

private:
    const char* m_parseFailure;
    const char* m_rootFailure;
    std::string m_fullPath;
    bool m_loaded = false;
};

/// The root-failure line most tables share.
inline constexpr const char* kNoRootElement = "xmlDocGetRootElement %s error!";
