#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace engine {

/// A view of one element, valid as long as its document. It is also its own iterator over sibling elements.
class XmlElement {
public:
    struct Range;

    XmlElement() = default;
    /// The first element at or after the node.
    explicit XmlElement(const _xmlNode* node);

    explicit operator bool() const { return m_node != nullptr; }
    std::string_view name() const;
    int line() const;
    /// The text directly inside the element.
    std::string text() const;

    /// The attribute's value, or null when it is absent.
    const char* attribute(std::string_view name) const;
    std::vector<std::pair<std::string_view, std::string_view>> attributes() const;

    /// The child elements: `for (XmlElement row : table.children())`.
    Range children() const;

    XmlElement operator*() const { return *this; }
    XmlElement& operator++();
    bool operator==(const XmlElement&) const = default;

private:
    const _xmlNode* m_node = nullptr;
};

struct XmlElement::Range {
    XmlElement first;

    XmlElement begin() const { return first; }
    XmlElement end() const { return {}; }
};

/// A parsed XML text. Parsing never touches the network or other files, and declared entities are not expanded.
class XmlDocument {
public:
    enum class Mode { Strict, Recover };

    /// On failure `problem`, when given, receives the line and the reason.
    static std::optional<XmlDocument> parse(std::string_view text, std::string* problem = nullptr,
                                            Mode mode = Mode::Strict);
    /// Reads and parses an asset; a failure is logged with its name and place.
    static std::optional<XmlDocument> load(std::string_view assetName);

    XmlElement root() const;

private:
    explicit XmlDocument(_xmlDoc* document);

    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> m_document;
};

} // namespace engine
