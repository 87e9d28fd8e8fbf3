#pragma once

#include "tools/assets/Expression.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace assets {

class SourceTree;

/// A parameter's raw value: plain text, or text with "{{ }}" that is filled in where it is used.
using Params = std::map<std::string, std::string>;

/// Turns an SVG source or template and its parameters into plain SVG: `<include name="..."/>` pastes a library file
/// from lib/, `<defaults .../>` gives parameters their usual values, and every "{{ }}" is filled in.
class SvgComposer {
public:
    static constexpr const char* kLibraryFolder = "lib/";

    explicit SvgComposer(const SourceTree& tree) : m_tree(tree) {}

    /// Composes a whole document. Throws SourceError; a fault inside a library file names that file.
    std::string compose(const std::string& text, const Params& params);
    /// Composes the library file `lib/<name>.svg` as a whole document, as templates are.
    std::string composeTemplate(const std::string& name, const Params& params);

    /// The library files read so far.
    const std::set<std::string>& dependencies() const { return m_dependencies; }

    /// The value of one parameter with its own "{{ }}" filled in from the others.
    static std::string resolve(const Params& params, const std::string& name);
    /// Fills in every "{{ }}" of a text from the parameters, without escaping.
    static std::string expand(const std::string& text, const Params& params);

private:
    std::string composeText(const std::string& text, const Params& params, int depth);
    /// One `<include .../>` tag's library file, composed with the includer's parameters under the tag's own.
    std::string composeInclude(std::string_view tag, const Params& params, const Expression::Lookup& lookup, int depth);
    const std::string& library(const std::string& name);

    const SourceTree& m_tree;
    std::set<std::string> m_dependencies;
};

} // namespace assets
