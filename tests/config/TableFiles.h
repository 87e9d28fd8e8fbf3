#pragma once

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Xml.h"
#include "tests/support/Folders.h"

#include <optional>
#include <string>
#include <string_view>

/// An asset folder of its own for the tables that a test writes, and a parsed row for the row readers.
class TableFiles {
public:
    TableFiles() { engine::FileUtils::sharedInstance()->setAssetRoot(m_folder.path()); }

    /// Writes the rows under a root element as "config/<name>" and returns the asset name.
    std::string write(std::string_view name, std::string_view rows) const {
        const std::string asset = "config/" + std::string(name);
        m_folder.write(asset, "<ROOT>" + std::string(rows) + "</ROOT>");
        return asset;
    }

    /// Loads the table from rows of its own.
    template <class Table>
    bool load(Table& table, std::string_view rows) const {
        return table.loadFromFile(write("table.xml", rows));
    }

    const TempFolder& folder() const { return m_folder; }

private:
    TempFolder m_folder;
};

/// One element parsed from text, valid as long as the object.
class ParsedElement {
public:
    explicit ParsedElement(std::string_view xml) : m_document(engine::XmlDocument::parse(xml)) {}

    engine::XmlElement get() const { return m_document ? m_document->root() : engine::XmlElement(); }

private:
    std::optional<engine::XmlDocument> m_document;
};

/// Points the asset folder at the built tables, the generated ones among them.
inline void useShippedTables() {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
}
