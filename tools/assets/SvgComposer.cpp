/*
 * Builds an SVG text from a source by taking out its defaults, filling in "{{ }}" and replacing
 * includes with the bodies of library files. composeText does this for one file and calls
 * composeInclude, which prepares the parameters and calls composeText again one level deeper.
 * Parameter values may themselves contain "{{ }}" and are resolved when an expression asks for
 * them. Each library file used is added to the dependencies.
 */
#include "tools/assets/SvgComposer.h"

#include "tools/assets/Expression.h"
#include "tools/assets/SourceError.h"
#include "tools/assets/SourceTree.h"
#include "tools/assets/XmlText.h"

#include <cctype>

namespace assets {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxValueDepth = 32;
constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";

/// Where an element's start tag ends (just past its '>'), minding quoted attribute values.
size_t tagEnd(const std::string& text, size_t start) {
    // Holds the open quote character, or 0 outside quotes, so the '>' inside title="a>b" does not
    // end the tag.
    char quote = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string::npos;
}

/// The attributes of a start tag such as `<include name="frame" width="96"/>`.
Params attributesOf(std::string_view tag) {
    Params attributes;
    // Skips the element's name. The tag's closing "/>" is passed over like white space below, so a
    // well-formed tag ends with i at its size and an empty name.
    size_t i = tag.find_first_of(" \t\r\n/>");
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/' || tag[i] == '>')) {
            ++i;
        }
        const size_t nameStart = i;
        while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) || tag[i] == '_' || tag[i] == '-' ||
                                  tag[i] == '.' || tag[i] == ':')) {
            ++i;
        }
        if (i == nameStart) {
            if (i < tag.size()) {
                throw SourceError("malformed attribute in " + std::string(tag));
            }
            break;
        }
        const std::string name(tag.substr(nameStart, i - nameStart));
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            throw SourceError("attribute '" + name + "' has no value in " + std::string(tag));
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            throw SourceError("attribute '" + name + "' is not quoted in " + std::string(tag));
        }
        const char quote = tag[i++];
        // Only the same kind of quote closes the value, so the other kind may stand inside it.
        const size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) {
            throw SourceError("attribute '" + name + "' is not closed in " + std::string(tag));
        }
        // Entities are decoded here, so parameters hold plain text; it is escaped again when
        // written into the SVG. A repeated attribute keeps its last value.
        attributes[name] = unescapeXml(tag.substr(i, end - i));
        i = end + 1;
    }
    return attributes;
}

// The character after the name must be white space or '/', so "<includes" does not pass for
// "<include"; neither does "<include>", which has no attributes.
bool startsElement(const std::string& text, size_t at, std::string_view name) {
    if (text.compare(at, name.size() + 1, "<" + std::string(name)) != 0) {
        return false;
    }
    const size_t next = at + name.size() + 1;
    return next < text.size() && (std::isspace(static_cast<unsigned char>(text[next])) || text[next] == '/');
}

/// Fills in "{{ }}" in `text`; `lookup` gives parameter values, `escape` makes the results safe inside XML.
std::string fill(const std::string& text, const Expression::Lookup& lookup, bool escape) {
    std::string result;
    size_t position = 0;
    while (true) {
        const size_t open = text.find(kOpen, position);
        if (open == std::string::npos) {
            result.append(text, position);
            return result;
        }
        const size_t close = text.find(kClose, open + kOpen.size());
        if (close == std::string::npos) {
            throw SourceError("'{{' without '}}'");
        }
        result.append(text, position, open - position);
        // With a = 4, "w={{a+1}}" gives "w=5". The result is appended and not searched again, so
        // braces in a value that came out of an expression stay as text.
        const std::string value =
            Expression::evaluate(std::string_view(text).substr(open + 2, close - open - 2), lookup);
        result += escape ? escapeXml(value) : value;
        position = close + kClose.size();
    }
}

/// Looks parameters up, filling in the "{{ }}" of values that refer to other parameters.
class ParamLookup {
public:
    explicit ParamLookup(const Params& params) : m_params(params) {}

    std::string operator()(std::string_view name) {
        const auto found = m_params.find(std::string(name));
        if (found == m_params.end()) {
            throw SourceError("missing parameter '" + std::string(name) + "'");
        }
        if (found->second.find(kOpen) == std::string::npos) {
            return found->second;
        }
        // Counts values being resolved inside one another, not lookups in all, as the count drops
        // again once a value is done. With a = "{{b}}" and b = "{{a}}", the 33rd nested value
        // stops the endless recursion.
        if (++m_depth > kMaxValueDepth) {
            throw SourceError("parameter '" + std::string(name) + "' refers to itself");
        }
        // Not escaped here: the outermost fill does that once, and doing it twice would turn "&"
        // into "&amp;amp;".
        std::string value = fill(found->second, function(), false);
        --m_depth;
        return value;
    }

    Expression::Lookup function() {
        // Captures this object, so the returned function must not outlive it.
        return [this](std::string_view name) { return (*this)(name); };
    }

private:
    // A reference, so the parameters must outlive the lookup.
    const Params& m_params;
    int m_depth = 0;
};

/// The text without its `<defaults .../>` elements, whose attributes go into the parameters.
std::string takeDefaults(const std::string& source, Params& params) {
    std::string text;
    for (size_t position = 0;;) {
        const size_t found = source.find("<defaults", position);
        if (found == std::string::npos || !startsElement(source, found, "defaults")) {
            if (found == std::string::npos) {
                text.append(source, position);
                break;
            }
            // A longer element name that merely begins the same way: its text is kept up to and
            // including '<', and the search goes on behind it.
            text.append(source, position, found + 1 - position);
            position = found + 1;
            continue;
        }
        const size_t end = tagEnd(source, found);
        // end is just past '>', so end - 2 is the character before it, which is '/' in an empty
        // element.
        if (end == std::string::npos || source[end - 2] != '/') {
            throw SourceError("<defaults> must be one empty element");
        }
        text.append(source, position, found - position);
        for (auto& [name, value] : attributesOf(std::string_view(source).substr(found, end - found))) {
            params[name] = value;
        }
        position = end;
    }
    return text;
}

} // namespace

std::string SvgComposer::resolve(const Params& params, const std::string& name) {
    return ParamLookup(params)(name);
}

// The result is plain text; a caller that puts it into XML must escape it.
std::string SvgComposer::expand(const std::string& text, const Params& params) {
    ParamLookup lookup(params);
    return fill(text, lookup.function(), false);
}

std::string SvgComposer::compose(const std::string& text, const Params& params) {
    return composeText(text, params, 0);
}

std::string SvgComposer::composeTemplate(const std::string& name, const Params& params) {
    const std::string& text = library(name);
    try {
        // Starts at depth 1, as the template is itself a library file, while compose() starts at
        // 0.
        return composeText(text, params, 1);
    } catch (const SourceError& error) {
        const std::string what = error.what();
        // A message that already starts with the library folder names a file further in, and keeps
        // that name.
        throw SourceError(what.rfind(kLibraryFolder, 0) == 0 ? what
                                                             : std::string(kLibraryFolder) + name + ".svg: " + what);
    }
}

const std::string& SvgComposer::library(const std::string& name) {
    const std::string path = std::string(kLibraryFolder) + name + ".svg";
    // The name can come from an expression, so it is checked before it is used as a path.
    if (!staysInside(name)) {
        throw SourceError("'" + name + "' is no name of a library file");
    }
    const std::string* text = m_tree.find(path);
    if (!text) {
        throw SourceError("there is no " + path);
    }
    m_dependencies.insert(path);
    return *text;
}

std::string SvgComposer::composeText(const std::string& source, const Params& given, int depth) {
    if (depth > kMaxIncludeDepth) {
        throw SourceError("includes nest too deeply; do two files include each other?");
    }
    // Defaults first, wherever they stand, so that the whole text sees them.
    Params params;
    const std::string text = takeDefaults(source, params);
    // Given values replace the defaults: a file with the default width="96", included with
    // width="40", sees 40.
    for (const auto& [name, value] : given) {
        params[name] = value;
    }

    ParamLookup parameters(params);
    const Expression::Lookup lookup = parameters.function();
    std::string result;
    size_t position = 0;
    while (true) {
        const size_t include = text.find("<include", position);
        const size_t next =
            include == std::string::npos || !startsElement(text, include, "include") ? std::string::npos : include;
        // An element whose name only begins with "include": the text up to its '<' is filled in
        // and the search goes on behind it.
        if (include != std::string::npos && next == std::string::npos) {
            result += fill(text.substr(position, include + 1 - position), lookup, true);
            position = include + 1;
            continue;
        }
        result +=
            fill(text.substr(position, next == std::string::npos ? std::string::npos : next - position), lookup, true);
        if (next == std::string::npos) {
            return result;
        }
        const size_t end = tagEnd(text, next);
        if (end == std::string::npos || text[end - 2] != '/') {
            throw SourceError("<include> must be one empty element");
        }
        // The included text is appended as it comes back; it has been filled in with its own
        // parameters, and a second pass would apply the wrong ones.
        result += composeInclude(std::string_view(text).substr(next, end - next), params, lookup, depth);
        position = end;
    }
}

std::string SvgComposer::composeInclude(std::string_view tag, const Params& params, const Expression::Lookup& lookup,
                                        int depth) {
    Params attributes = attributesOf(tag);
    const auto name = attributes.find("name");
    if (name == attributes.end()) {
        throw SourceError("<include> needs a name");
    }
    // The name may be computed, as in name="icon-{{kind}}". It is read before the erase, which
    // ends the iterator and keeps the name from being passed on as a parameter.
    const std::string libraryName = fill(name->second, lookup, false);
    attributes.erase(name);
    // The included file sees the including one's parameters, with the include's own attributes over them.
    Params inner = params;
    for (auto& [key, value] : attributes) {
        // Filled in with the including file's values, not with the other attributes: where x is 4,
        // x="{{x+1}}" passes 5 and does not refer to itself.
        inner[key] = fill(value, lookup, false);
    }
    const std::string& included = library(libraryName);
    // Only what stands between the root's start tag and the last "</svg>" is taken, so inner <svg>
    // elements survive, and a <defaults> outside the root has no effect on an include.
    const size_t rootStart = included.find("<svg");
    const size_t bodyStart = rootStart == std::string::npos ? std::string::npos : tagEnd(included, rootStart);
    const size_t bodyEnd = included.rfind("</svg>");
    if (bodyStart == std::string::npos || bodyEnd == std::string::npos || bodyEnd < bodyStart) {
        throw SourceError(std::string(kLibraryFolder) + libraryName + ".svg: a library file is one <svg> element");
    }
    try {
        // All of inner counts as given, so the including file's own defaults also win over those
        // of the included file.
        return composeText(included.substr(bodyStart, bodyEnd - bodyStart), inner, depth + 1);
    } catch (const SourceError& error) {
        const std::string prefix = std::string(kLibraryFolder) + libraryName + ".svg: ";
        const std::string what = error.what();
        throw SourceError(what.rfind(kLibraryFolder, 0) == 0 ? what : prefix + what);
    }
}

} // namespace assets
