/*
 * Writes a small set of asset sources into a temporary folder, builds them on request and decodes
 * the resulting pictures for pixel checks. The constructor only writes sources, so a test can add
 * or change files before it calls build. Picture::load does not depend on the fixture and reads a
 * PNG from any path.
 */
#include "tests/assets/Fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace {

// A palette with one gradient, a template that paints a parameterised tile in a transparent margin, and users.
constexpr const char* kPalette = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<defs><linearGradient id="ink"><stop offset="0" stop-color="#102030"/><stop offset="1" stop-color="#102030"/></linearGradient></defs>
</svg>)svg";

// A user that gives no height gets a square tile, since the default height is the width. With a
// width of 32 and the margin of 2, the coloured area is 28 by 28 and starts at (2, 2).
constexpr const char* kTile = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{{width}}" height="{{height}}">
<defaults height="{{width}}" margin="2"/>
<include name="palette"/>
<rect x="{{margin}}" y="{{margin}}" width="{{width - 2 * margin}}" height="{{height - 2 * margin}}" fill="{{colour}}"/>
<rect x="{{margin}}" y="{{margin}}" width="4" height="4" fill="url(#ink)"/>
</svg>)svg";

// Attributes on a picture override those of the family: the first is 32 wide, the second 48 by 20.
constexpr const char* kFamily = R"svg(<pictures template="tile" name="tile_{{n}}.png" width="32">
<picture n="1" colour="#ff0000"/>
<picture n="2" colour="#00ff00" width="48" height="20"/>
</pictures>)svg";

// The index i counts from 1, so the three sparks are 16, 24 and 32 wide. The corner frame replaces
// the sheet's template with its own.
constexpr const char* kSheet = R"svg(<sheet template="tile" colour="#0000ff">
<frames count="3" name="spark_{{i:02d}}.png" width="{{8 * i + 8}}"/>
<frame name="wide.png" width="40" height="10" colour="#ffffff"/>
<frame name="corner.png" template="dot"/>
</sheet>)svg";

constexpr const char* kTune = R"svg(# two voices over a drone
tempo 120
key A3
instrument qin wave=pluck attack=0.005 decay=0.4 sustain=0.2 release=0.2 gain=0.6
instrument drone wave=sine attack=0.2 decay=0 sustain=1 release=0.4 gain=0.3
voice qin: 1 2 3 5 | 6 5' 3_ 2_ 1 -
voice drone: 1, - - - - - -
)svg";

} // namespace

AssetFixture::AssetFixture() {
    sources.write("lib/palette.svg", kPalette);
    sources.write("lib/tile.svg", kTile);
    // A frame whose picture sits off its centre, top left.
    sources.write("lib/dot.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
<rect width="4" height="4" fill="#ffffff"/></svg>)svg");
    sources.write("ui/tiles.pictures", kFamily);
    sources.write("ui/logo.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6">
<include name="palette"/><rect width="10" height="6" fill="url(#ink)"/></svg>)svg");
    sources.write("effect/sparks.sheet", kSheet);
    sources.write("music/theme.tune", kTune);
    sources.write("config/table.xml", "<rows><row id=\"1\"/></rows>\n");
    sources.write("Scenes/Panel.ccbi", "<node kind=\"layer\"/>\n");
}

assets::AssetBuilder::Report AssetFixture::build() const {
    return assets::AssetBuilder(sources.path(), output.path(), 4).run();
}

Picture Picture::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        throw std::runtime_error("cannot load " + path + ": " + IMG_GetError());
    }
    // Conversion gives one layout whatever the file stores. The format is defined on the 32-bit
    // value, so red is the top byte on any byte order, as the shifts in the tests expect.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may include padding after the row. Copying row by row drops
        // it, so that pixels holds exactly width * height values, as Picture::at needs.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}
