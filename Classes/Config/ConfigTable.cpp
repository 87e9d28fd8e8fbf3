/*
 * Finds and parses a table's file, hands the root to the derived table's readRows and keeps its
 * answer as the loaded state.
 */
#include "Config/ConfigTable.h"

#include "Config/XmlEncrypt.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"

namespace {

// The table's own lines are fixed texts of the game; some name the path, some do not.
void logLine(const char* line, const std::string& path) {
    std::string text = line;
    if (const size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, path);
    }
    engine::log("%s", text.c_str());
}

} // namespace

bool ConfigTable::loadFromFile(const std::string& path, const XmlEncrypt* cipher) {
    // Reset first, so an early return leaves the table not loaded even after an earlier success.
    // Rows already held are not cleared here; unload() does that.
    m_loaded = false;
    m_fullPath = engine::FileUtils::sharedInstance()->assetPath(assetName(path));
    const std::optional<engine::XmlDocument> document =
        XmlEncrypt::getXmlDocPtr(m_fullPath, readsCipher() ? cipher : nullptr);
    if (!document) {
        logLine(m_parseFailure, m_fullPath);
        return false;
    }
    const engine::XmlElement root = document->root();
    if (!root) {
        logLine(m_rootFailure, m_fullPath);
        return false;
    }
    m_loaded = readRows(root);
    return m_loaded;
}
