#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace assets {

/// Evaluates the little expressions inside "{{ }}": numbers, names, + - * / %, parentheses and a few functions.
/// A lone name gives its text unchanged; arithmetic turns texts into numbers and fails on any that is not one.
class Expression {
public:
    /// Gives the value of a parameter; throws SourceError when there is none.
    using Lookup = std::function<std::string(std::string_view name)>;

    /// "expr" or "expr:FORMAT", where FORMAT is a printf conversion for a number such as "02d" or ".2f".
    static std::string evaluate(std::string_view text, const Lookup& lookup);

    /// How a computed number is written: whole numbers without a point, others to three places.
    static std::string formatNumber(double value);
};

} // namespace assets
