/*
 * Parses a table's XML and writes it out again as text, with each repeated element copied once per
 * value of its range. Elements are handled recursively: element() works out the range and the
 * names in force, and copy() writes one element and sends its children back through element().
 * Names pass down by value of the repeat, so an inner formula sees the repeats around it and
 * nothing else.
 */
#include "tools/assets/RowTable.h"

#include "Engine/Core/Xml.h"
#include "tools/assets/SourceError.h"
#include "tools/assets/SvgComposer.h"
#include "tools/assets/XmlText.h"

#include <cmath>
#include <optional>

namespace assets {
namespace {

// A table beyond this is a formula gone wrong, not a table.
constexpr long kMaxCopies = 100000;
constexpr const char* kRepeat = "repeat";
constexpr const char* kFrom = "from";
constexpr const char* kTo = "to";

// Reads a double so that a formula's result may be written as "3.0" or "1e3"; "1.5", "3px" and an
// empty text are refused.
long wholeNumber(const std::string& text, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || value != std::floor(value)) {
        throw SourceError(std::string(what) + " must be a whole number, not '" + text + "'");
    }
    return static_cast<long>(value);
}

class Writer {
public:
    std::string text;

    void element(const engine::XmlElement& element, const Params& names, int depth) {
        const std::string line = "line " + std::to_string(element.line()) + ": ";
        try {
            const char* repeat = element.attribute(kRepeat);
            if (repeat == nullptr) {
                copy(element, names, depth);
                return;
            }
            const char* from = element.attribute(kFrom);
            const char* to = element.attribute(kTo);
            if (from == nullptr || to == nullptr) {
                throw SourceError("a repeat needs from and to");
            }
            // The bounds are filled in with the outer names, so a repeat cannot use its own name
            // in them.
            const long first = wholeNumber(SvgComposer::expand(from, names), kFrom);
            const long last = wholeNumber(SvgComposer::expand(to, names), kTo);
            // Both ends count: 1 to 3 makes three copies. When last is below first, the element
            // vanishes with its children.
            if (last - first + 1 > kMaxCopies) {
                throw SourceError("a repeat makes at most 100000 copies");
            }
            Params inner = names;
            for (long value = first; value <= last; ++value) {
                inner[repeat] = std::to_string(value);
                copy(element, inner, depth);
            }
        } catch (const SourceError& error) {
            // The error passes through every enclosing element on its way out. One that already
            // starts with "line " is left alone, so the innermost line is the one reported.
            const std::string what = error.what();
            throw SourceError(what.rfind("line ", 0) == 0 ? what : line + what);
        }
    }

private:
    void copy(const engine::XmlElement& element, const Params& names, int depth) {
        text += std::string(static_cast<size_t>(depth) * 2, ' ') + "<" + std::string(element.name());
        for (const auto& [name, value] : element.attributes()) {
            if (name == kRepeat || name == kFrom || name == kTo) {
                continue;
            }
            text += " " + std::string(name) + "=\"" + escapeXml(SvgComposer::expand(std::string(value), names)) + "\"";
        }
        // Children go into a writer of their own, so that it shows whether they produced anything;
        // if their repeats were all empty, the element closes as "/>".
        Writer inner;
        for (const engine::XmlElement child : element.children()) {
            inner.element(child, names, depth + 1);
        }
        if (inner.text.empty()) {
            text += "/>\n";
            return;
        }
        text += ">\n" + inner.text + std::string(static_cast<size_t>(depth) * 2, ' ') + "</" +
                std::string(element.name()) + ">\n";
    }
};

} // namespace

std::string RowTable::expand(const std::string& source) {
    std::string problem;
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(source, &problem);
    if (!document) {
        throw SourceError("not well-formed XML: " + problem);
    }
    Writer writer;
    writer.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    writer.element(document->root(), {}, 0);
    return writer.text;
}

} // namespace assets
