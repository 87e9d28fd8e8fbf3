/*
 * Runs template expressions through SvgComposer::expand and compares the text that comes back.
 * Accepted expressions are listed with their exact result, rejected ones with a fragment of the
 * SourceError message, and evaluate gives both tables the same parameters. The remaining tests
 * cover a cycle between parameters, the path that ridge draws, and escaping in a composed
 * document.
 */
#include "tools/assets/SourceError.h"
#include "tools/assets/SourceTree.h"
#include "tools/assets/SvgComposer.h"

#include <gmock/gmock.h>

using assets::Params;
using assets::SourceError;
using testing::HasSubstr;

namespace {

std::string evaluate(const std::string& text) {
    // The value of half is itself a template, so it must be expanded before use: 120 / 2 gives 60,
    // and half + 1 gives 61. The value of word is one character of several UTF-8 bytes, which
    // shows whether len and char count characters or bytes.
    const Params params = {{"w", "120"}, {"colour", "#ff8000"}, {"half", "{{w / 2}}"}, {"word", "侠"}};
    return assets::SvgComposer::expand("{{" + text + "}}", params);
}

} // namespace

TEST(TemplateExpressions, ComputeWhatTemplatesNeed) {
    // Results are compared as text, so formatting counts too. The remainder takes the sign of the
    // dividend: -120 % 7 is -1, and adding 2 gives 1. Halves round up: 2 + 3 + 3 makes 8.
    const std::pair<const char*, const char*> cases[] = {
        {"w", "120"},
        {"word", "侠"},
        {"colour", "#ff8000"},
        {"w - 2 * 8", "104"},
        {"(w - 20) / 3", "33.333"},
        {"-w % 7 + 2", "1"},
        {"half + 1", "61"},
        {"w / 4:03d", "030"},
        {"w / 7:.1f", "17.1"},
        {"min(w, 90, 100)", "90"},
        {"max(3, w)", "120"},
        {"floor(2.7) + ceil(2.1) + round(2.5)", "8"},
        {"pick(2, 'normal', 'pressed', 'disabled')", "disabled"},
        {"choose(word, 'a', 1, '侠', 'b' )", "b"},
        {"mix(colour, '#000000', 0.5)", "#804000"},
        {"len('0123456789') * 10 + len(word)", "101"},
        {"char('./0123', 2)", "0"},
        {"char(word, 0)", "侠"},
        {"char(word, 5)", ""},
        {"mix('#fff', '#000', 0)", "#ffffff"},
        {"sin(90) * cos(0)", "1"},
        {"sqrt(abs(-16))", "4"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(evaluate(text), expected);
    }
}

TEST(TemplateExpressions, RejectWhatMakesNoSense) {
    const std::pair<const char*, const char*> cases[] = {
        {"height", "missing parameter 'height'"},
        {"colour * 2", "'#ff8000' is not a number"},
        {"w / (3 - 3)", "division by zero"},
        {"w +", "ends too early"},
        {"(w", "')' is missing"},
        {"pick(3, 'a', 'b')", "no choice 3"},
        {"nothing(1)", "no function nothing"},
        {"choose(w, 'a', 1)", "no case '120'"},
        {"w:%n", "not a number format"},
        {"w:s", "not a number format"},
        {"mix('red', '#000', 1)", "not a colour"},
        {"w 3", "unexpected"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            evaluate(text);
            // Reached only when evaluate returns normally. An exception of an unrelated type is
            // not caught here and ends the whole test, not just this case.
            ADD_FAILURE() << "accepted";
        } catch (const SourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
}

TEST(TemplateExpressions, ParametersThatReferToEachOtherEndlesslyFail) {
    const Params params = {{"a", "{{b}}"}, {"b", "{{a}}"}};
    EXPECT_THROW(assets::SvgComposer::expand("{{a}}", params), SourceError);
}

TEST(TemplateExpressions, RidgesCloseAlongTheBottomAndTileSideways) {
    const std::string path = evaluate("ridge(3, 400, 200, 40, 160, 4)");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is an assertion because the search for the first height below relies on "L0,".
    ASSERT_EQ(path.rfind("M0,200 L0,", 0), 0U);
    // The first and the last point of the outline stand at the same height, so copies side by side join.
    const size_t firstY = path.find(',', path.find("L0,")) + 1;
    const std::string first = path.substr(firstY, path.find(' ', firstY) - firstY);
    EXPECT_THAT(path, HasSubstr(" L400," + first + " L400,200 Z"));
}

TEST(SvgComposer, EscapesParameterTextInsideTheDocument) {
    const assets::SourceTree tree;
    assets::SvgComposer composer(tree);
    // Escaping has to happen in one pass: the ampersand of a fresh &lt; must not be escaped again
    // into &amp;lt;.
    const std::string svg = composer.compose("<text>{{label}}</text>", {{"label", "<b>&\"'"}});
    EXPECT_EQ(svg, "<text>&lt;b&gt;&amp;&quot;&apos;</text>");
}
