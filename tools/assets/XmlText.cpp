/*
 * Each function makes one left-to-right pass and builds a new string, so unescapeXml restores
 * exactly what escapeXml wrote. Neither checks that its input is well formed.
 */
#include "tools/assets/XmlText.h"

#include <utility>

namespace assets {

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Only a lower bound: a reserved character grows to between four and six, so the string may
    // still reallocate.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string unescapeXml(std::string_view text) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    // The index passes a whole entity or a single character, and what was written is not read
    // again: "&amp;lt;" gives "&lt;", not "<".
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, c] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    plain += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            plain += text[i++];
        }
    }
    return plain;
}

} // namespace assets
