#pragma once

#include "tests/support/Folders.h"
#include "tools/assets/AssetBuilder.h"

#include <cstdint>
#include <string>

/// A small source folder with a template family, a sheet, a tune, a table and a scene file, and a folder to build
/// it into.
struct AssetFixture {
    TempFolder sources;
    TempFolder output;

    AssetFixture();

    assets::AssetBuilder::Report build() const;
    std::string built(const std::string& name) const { return output.path() + "/" + name; }
};

/// A decoded PNG file, as straight RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBBAA

    static Picture load(const std::string& path);
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
