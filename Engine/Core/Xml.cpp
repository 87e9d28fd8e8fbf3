/*
 * Wraps libxml2's tree in light views. A document owns the tree and frees it, while elements only
 * point into it, and every step to a child or sibling goes through the XmlElement constructor,
 * which skips whatever is not an element. Accessors on an empty element give empty results, so
 * lookups can be chained without checks.
 */
#include "Engine/Core/Xml.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>

namespace engine {
namespace {

const char* chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

const char* valueOf(const xmlAttr& attribute) {
    // libxml2 stores an attribute's value as child nodes; an empty value may have none and reads
    // as "".
    const xmlNode* value = attribute.children;
    return value && value->type == XML_TEXT_NODE ? chars(value->content) : "";
}

std::string describe(const xmlError* error) {
    if (!error || !error->message) {
        return "not an XML document";
    }
    const std::string message = error->message;
    // Only the message's first line is kept; without a line break, find gives npos and substr
    // takes it all.
    return format("line %d: %s", error->line, message.substr(0, message.find('\n')).c_str());
}

} // namespace

XmlElement::XmlElement(const xmlNode* node) : m_node(node) {
    while (m_node && m_node->type != XML_ELEMENT_NODE) {
        m_node = m_node->next;
    }
}

std::string_view XmlElement::name() const {
    return m_node ? chars(m_node->name) : "";
}

int XmlElement::line() const {
    return m_node ? m_node->line : 0;
}

std::string XmlElement::text() const {
    std::string joined;
    // Text of nested elements is left out: "a<b>c</b>d" gives "ad".
    for (const xmlNode* child = m_node ? m_node->children : nullptr; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            joined += chars(child->content);
        }
    }
    return joined;
}

const char* XmlElement::attribute(std::string_view name) const {
    for (const xmlAttr* each = m_node ? m_node->properties : nullptr; each; each = each->next) {
        if (name == chars(each->name)) {
            return valueOf(*each);
        }
    }
    return nullptr;
}

std::vector<std::pair<std::string_view, std::string_view>> XmlElement::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> all;
    for (const xmlAttr* each = m_node ? m_node->properties : nullptr; each; each = each->next) {
        all.emplace_back(chars(each->name), valueOf(*each));
    }
    return all;
}

XmlElement::Range XmlElement::children() const {
    // The end of the range is an element without a node, which is what the constructor yields when
    // the siblings run out.
    return {XmlElement(m_node ? m_node->children : nullptr)};
}

XmlElement& XmlElement::operator++() {
    // Needs a current node, so an iterator at the end must not be advanced.
    return *this = XmlElement(m_node->next);
}

XmlDocument::XmlDocument(xmlDoc* document) : m_document(document, xmlFreeDoc) {}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string* problem, Mode mode) {
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT |
                        (mode == Mode::Recover ? XML_PARSE_RECOVER : 0);
    // Clears the error of an earlier parse, which describe would otherwise report when the text is
    // too long and the parser is not called.
    xmlResetLastError();
    // The parser takes its length as an int.
    xmlDoc* document = text.size() <= INT_MAX
                           ? xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options)
                           : nullptr;
    if (document) {
        return XmlDocument(document);
    }
    if (problem) {
        *problem = describe(xmlGetLastError());
    }
    return std::nullopt;
}

std::optional<XmlDocument> XmlDocument::load(std::string_view assetName) {
    const std::optional<std::string> text = FileUtils::sharedInstance()->readAsset(assetName);
    if (!text) {
        return std::nullopt;
    }
    std::string problem;
    std::optional<XmlDocument> document = parse(*text, &problem);
    if (!document) {
        logBadAsset(assetName, problem);
    }
    return document;
}

XmlElement XmlDocument::root() const {
    return XmlElement(xmlDocGetRootElement(m_document.get()));
}

} // namespace engine
