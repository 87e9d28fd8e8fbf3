#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Node.h"

#include <string>
#include <vector>

/// One line of text whose parts between separators alternate colours: "银两不足$100$两" shows the middle part in the
/// first listed colour and the rest in the default colour. Each part is a child tagged with its index.
class ColorLabelTTF : public engine::Node {
public:
    static constexpr const char* kSeparator = "$";

    static ColorLabelTTF* create(const std::string& text, const std::string& separator, engine::Color defaultColour,
                                 const std::vector<engine::Color>& colours, const char* font, float size);
    static ColorLabelTTF* create(const std::string& text, engine::Color defaultColour,
                                 const std::vector<engine::Color>& colours, const char* font, float size);
    bool init(const std::string& text, const std::string& separator, engine::Color defaultColour,
              const std::vector<engine::Color>& colours, float size);

    /// The colour of part `index`: odd parts take the listed colours in turn, the others the default one.
    static engine::Color partColour(size_t index, engine::Color defaultColour,
                                    const std::vector<engine::Color>& colours);
};
