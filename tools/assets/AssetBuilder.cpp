/*
 * Turns a folder of asset sources into game files and redoes just the work whose inputs changed.
 * Each source is planned into jobs, sheets that name one atlas are merged, and every output must
 * have a single producer before anything is built. Jobs whose recorded key still matches are
 * skipped; the rest run on several threads that share the read-only source tree. Afterwards files
 * without a producer are removed and the new state is written. The order matters: the old state
 * must be read before the build, and the new one written after the removal.
 */
#include "tools/assets/AssetBuilder.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Xml.h"
#include "tools/assets/Image.h"
#include "tools/assets/Mp3Encoder.h"
#include "tools/assets/RowTable.h"
#include "tools/assets/SheetPacker.h"
#include "tools/assets/SourceError.h"
#include "tools/assets/SourceTree.h"
#include "tools/assets/SvgComposer.h"
#include "tools/assets/SvgRenderer.h"
#include "tools/assets/Tune.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace assets {
namespace {

namespace fs = std::filesystem;

// Kept in the output folder: for each job, what it made, what it read, and a digest of all of that.
constexpr const char* kStateFile = ".build-state";
// Limits a single frames element, so a mistyped count is reported instead of filling an atlas with
// frames. The error text in planSheet repeats the number and has to change with it.
constexpr int kMaxFramesPerRange = 1000;

// These are passed through byte for byte. The list is repeated in the error message at the end of
// plan, so an extension added here belongs there too.
constexpr const char* kCopiedExtensions[] = {".xml", ".ccbi", ".plist", ".fnt", ".txt", ".map"};
constexpr const char* kIgnoredExtensions[] = {".md"};

struct Frame {
    std::string name;
    Params params;
    /// Which of the job's sheets the frame belongs to, when sheets share an atlas.
    size_t sheet = 0;
};

// One unit of work: it succeeds or fails as a whole and has one entry in the state file. A job is
// filled in by plan or joinAtlases and is only read after that, which lets worker threads use it
// without a lock.
struct Job {
    enum class Kind { Picture, Sheet, Tune, Rows, Copy };

    Kind kind = Kind::Copy;
    /// The source file, relative to the source folder.
    std::string source;
    /// What a fault is reported under: the source, and for a family or sheet the picture's name too.
    std::string label;
    /// Whatever decides the outputs besides the files read.
    std::string recipe;
    // Order matters. The first output is the job's key in the state file, and for a sheet the last
    // one is the atlas picture, with the plists before it.
    std::vector<std::string> outputs;
    /// A family's picture: the template and its parameters. Empty for a picture that is its own source.
    std::string templateName;
    Params params;
    std::vector<Frame> frames;
    /// For a sheet that shares its atlas with others: the atlas, without ".png". A job that packs such sheets
    /// together reads every one of them, in `members`, and makes each one's plist, then the atlas.
    std::string atlas;
    std::vector<std::string> members;
};

// What the state file remembers of one job. The dependencies keep the order in which they were
// digested, because keyOf must see the same sequence to arrive at the same key.
struct StateEntry {
    uint64_t key = 0;
    std::vector<std::string> outputs;
    std::vector<std::string> dependencies;
};

class Digest {
public:
    void add(std::string_view bytes) {
        // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, which would
        // flip the upper bits of the value as well. The multiplication wraps at 64 bits, as
        // unsigned arithmetic does.
        for (const char c : bytes) {
            m_value = (m_value ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        }
        // A separator, so that ("ab", "c") and ("a", "bc") differ.
        m_value = (m_value ^ 0xff) * 0x100000001B3ULL;
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 0xCBF29CE484222325ULL;
};

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Returns the extension with its dot. A dot before the last slash belongs to a folder, so "a.b/c"
// has no extension.
std::string extensionOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return path.substr(dot);
}

std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.size() - extensionOf(path).size());
}

// Empty text gives no parts, but empty pieces between separators are kept: "a||b" gives "a", ""
// and "b". An empty dependency field in the state file thus reads back as an empty list.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string serialise(const Params& params) {
    std::string text;
    for (const auto& [name, value] : params) {
        // Control characters separate the fields, so name "a" with value "bc" and name "ab" with
        // value "c" give different recipes.
        text += name + '\x1f' + value + '\x1e';
    }
    return text;
}

Params attributesOf(const engine::XmlElement& element) {
    Params params;
    for (const auto& [name, value] : element.attributes()) {
        params[std::string(name)] = std::string(value);
    }
    return params;
}

/// A digest of the builder itself, so that a changed builder makes everything again.
std::string builderIdentity() {
    // On Linux this path is the running program itself. If it cannot be read, the identity becomes
    // a constant and keys depend on recipes and inputs alone.
    std::optional<std::string> bytes = engine::readFile("/proc/self/exe");
    Digest digest;
    digest.add(bytes ? *bytes : std::string("unknown"));
    return std::to_string(digest.value());
}

/// Checks a picture or sheet name from a source and makes it relative to the output folder.
std::string outputName(const std::string& folder, const std::string& name, std::string_view extension) {
    const std::string path = folder + name;
    if (!staysInside(path)) {
        throw SourceError("'" + name + "' would leave the asset folder");
    }
    if (!endsWith(path, extension)) {
        throw SourceError("'" + name + "' must end in " + std::string(extension));
    }
    return path;
}

// Plans one job per picture element. The root's attributes act as defaults that a picture's own
// attributes override.
void planPictures(const std::string& source, const std::string& text, std::vector<Job>& jobs) {
    std::string problem;
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(text, &problem);
    if (!document) {
        throw SourceError("not well-formed XML: " + problem);
    }
    const engine::XmlElement root = document->root();
    if (root.name() != "pictures") {
        throw SourceError("the root element must be <pictures>");
    }
    const Params shared = attributesOf(root);
    int count = 0;
    for (const engine::XmlElement picture : root.children()) {
        if (picture.name() != "picture") {
            throw SourceError("line " + std::to_string(picture.line()) + ": <" + std::string(picture.name()) +
                              "> is no <picture>");
        }
        Params params = shared;
        for (auto& [name, value] : attributesOf(picture)) {
            params[name] = value;
        }
        const std::string line = "line " + std::to_string(picture.line()) + ": ";
        if (!params.contains("name") || !params.contains("template")) {
            throw SourceError(line + "a picture needs a name and a template");
        }
        Job job;
        job.kind = Job::Kind::Picture;
        job.source = source;
        // Caught and thrown again to put the picture's line number in front of the message.
        try {
            const std::string name = SvgComposer::resolve(params, "name");
            job.outputs.push_back(outputName(folderOf(source), name, ".png"));
            job.templateName = SvgComposer::resolve(params, "template");
        } catch (const SourceError& error) {
            throw SourceError(line + error.what());
        }
        job.label = source + ": " + job.outputs.front();
        job.params = std::move(params);
        // The merged parameters are part of the recipe because make does not list the family file
        // as a dependency of a templated picture. Editing one picture in a family thus remakes
        // that picture and leaves its neighbours alone.
        job.recipe = "picture\n" + job.templateName + "\n" + serialise(job.params) + job.outputs.front();
        // Jobs pushed before a later picture throws stay in the list. The run then reports the
        // fault and still builds them.
        jobs.push_back(std::move(job));
        ++count;
    }
    if (count == 0) {
        throw SourceError("a family needs at least one <picture>");
    }
}

// Plans one job for the whole sheet and pushes it at the very end, so a fault in any frame leaves
// no job behind. This differs from a family, where the pictures before the fault are kept.
void planSheet(const std::string& source, const std::string& text, std::vector<Job>& jobs) {
    std::string problem;
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(text, &problem);
    if (!document) {
        throw SourceError("not well-formed XML: " + problem);
    }
    const engine::XmlElement root = document->root();
    if (root.name() != "sheet") {
        throw SourceError("the root element must be <sheet>");
    }
    const Params shared = attributesOf(root);
    Job job;
    job.kind = Job::Kind::Sheet;
    job.source = source;
    job.label = source;
    const std::string stem = shared.contains("name") ? folderOf(source) + shared.at("name") : withoutExtension(source);
    if (!staysInside(stem)) {
        throw SourceError("'" + shared.at("name") + "' would leave the asset folder");
    }
    job.outputs = {stem + ".plist", stem + ".png"};
    if (shared.contains("atlas")) {
        job.atlas = folderOf(source) + shared.at("atlas");
        // An empty atlas attribute leaves just the folder, which the second comparison catches.
        if (!staysInside(job.atlas) || job.atlas == folderOf(source)) {
            throw SourceError("the atlas '" + shared.at("atlas") + "' would leave the asset folder");
        }
        // The shared picture is left out here and added once by joinAtlases. Otherwise two sheets
        // of one atlas would both claim the same file.
        job.outputs = {stem + ".plist"};
    }
    std::set<std::string> names;
    for (const engine::XmlElement element : root.children()) {
        const std::string line = "line " + std::to_string(element.line()) + ": ";
        const bool range = element.name() == "frames";
        if (element.name() != "frame" && !range) {
            throw SourceError(line + "<" + std::string(element.name()) + "> is neither <frame> nor <frames>");
        }
        Params params = shared;
        // These two describe the sheet itself. Left in, a frame without a name would inherit the
        // sheet's and pass the check below.
        params.erase("name");
        params.erase("atlas");
        for (auto& [name, value] : attributesOf(element)) {
            params[name] = value;
        }
        try {
            int from = 1;
            int count = 1;
            if (range) {
                from = static_cast<int>(std::stod(params.contains("from") ? params.at("from") : "1"));
                if (!params.contains("count")) {
                    throw SourceError("<frames> needs a count");
                }
                count = std::stoi(params.at("count"));
                if (count < 1 || count > kMaxFramesPerRange) {
                    throw SourceError("<frames> takes a count from 1 to 1000");
                }
                // Writes the start back as the whole number in use, so templates see the same
                // value as the loop: "2.0" becomes "2", and a missing one becomes "1".
                params["from"] = std::to_string(from);
            }
            if (!params.contains("name") || !params.contains("template")) {
                throw SourceError("a frame needs a name and a template");
            }
            // A range from 3 with a count of 4 makes frames with i set to 3, 4, 5 and 6. A single
            // frame runs through once and gets no i.
            for (int i = from; i < from + count; ++i) {
                Frame frame;
                frame.params = params;
                if (range) {
                    frame.params["i"] = std::to_string(i);
                }
                frame.name = SvgComposer::resolve(frame.params, "name");
                // Names must be unique across the sheet, not just within one element. A range
                // whose name does not vary with i therefore fails on its second frame.
                if (frame.name.empty() || !names.insert(frame.name).second) {
                    throw SourceError("the frame name '" + frame.name + "' is empty or taken");
                }
                job.frames.push_back(std::move(frame));
            }
        } catch (const std::invalid_argument&) {
            throw SourceError(line + "from and count must be numbers");
        } catch (const std::out_of_range&) {
            throw SourceError(line + "from and count must be numbers");
        } catch (const SourceError& error) {
            throw SourceError(line + error.what());
        }
    }
    if (job.frames.empty()) {
        throw SourceError("a sheet needs at least one frame");
    }
    // The frames are not part of the recipe. The sheet's own text is recorded as a dependency, so
    // an edited frame changes the key that way.
    job.recipe = "sheet\n" + source + "\n" + join(job.outputs, '|');
    jobs.push_back(std::move(job));
}

/// Puts the sheets that name one atlas into one job, which packs their frames together so that what a battle draws
/// side by side shares one texture. The sheets keep their order, which is their sources'.
void joinAtlases(std::vector<Job>& jobs) {
    std::map<std::string, size_t> atlases;
    std::vector<Job> joined;
    for (Job& job : jobs) {
        if (job.atlas.empty()) {
            joined.push_back(std::move(job));
            continue;
        }
        // The map stores an index and not a pointer, because the vector may move its elements as
        // it grows. The index is the place where the new job is about to be pushed.
        auto [found, fresh] = atlases.try_emplace(job.atlas, joined.size());
        if (fresh) {
            Job atlas;
            atlas.kind = Job::Kind::Sheet;
            atlas.source = job.source;
            atlas.label = job.source;
            atlas.atlas = job.atlas;
            joined.push_back(std::move(atlas));
        }
        Job& atlas = joined[found->second];
        for (Frame& frame : job.frames) {
            // The number of members so far is this sheet's position, so it must be read before the
            // source is added below. For sheets a and b, a's frames get 0 and b's get 1, matching
            // the order of the plists in the outputs.
            frame.sheet = atlas.members.size();
            atlas.frames.push_back(std::move(frame));
        }
        atlas.members.push_back(job.source);
        atlas.outputs.push_back(job.outputs.front());
    }
    // The picture can be added only after the last sheet has contributed its plist, since make
    // takes the last output as the texture. The result for two sheets is a.plist, b.plist, then
    // the atlas.
    for (const auto& [name, index] : atlases) {
        Job& atlas = joined[index];
        atlas.outputs.push_back(name + ".png");
        atlas.recipe = "atlas\n" + join(atlas.members, '|') + "\n" + join(atlas.outputs, '|');
    }
    jobs = std::move(joined);
}

/// Which jobs a source file makes.
void plan(const std::string& source, const std::string& text, std::vector<Job>& jobs) {
    const std::string extension = extensionOf(source);
    for (const char* ignored : kIgnoredExtensions) {
        if (extension == ignored) {
            return;
        }
    }
    // Library files make nothing by themselves; they enter a build as dependencies of the pictures
    // that use them. Ignored extensions were let through above, so notes may lie in the library
    // too.
    if (source.rfind(SvgComposer::kLibraryFolder, 0) == 0) {
        if (extension != ".svg") {
            throw SourceError("the library holds only .svg files");
        }
        return;
    }
    if (!staysInside(source)) {
        throw SourceError("the name cannot be a game file's");
    }
    Job job;
    job.source = source;
    job.label = source;
    if (extension == ".svg") {
        job.kind = Job::Kind::Picture;
        job.outputs = {withoutExtension(source) + ".png"};
        job.recipe = "picture\n" + source;
    } else if (extension == ".pictures") {
        planPictures(source, text, jobs);
        return;
    } else if (extension == ".sheet") {
        planSheet(source, text, jobs);
        return;
    } else if (extension == ".tune") {
        job.kind = Job::Kind::Tune;
        job.outputs = {withoutExtension(source) + ".mp3"};
        job.recipe = "tune\n" + source;
    } else if (extension == ".rows") {
        job.kind = Job::Kind::Rows;
        job.outputs = {withoutExtension(source) + ".xml"};
        job.recipe = "rows\n" + source;
    } else if (std::find(std::begin(kCopiedExtensions), std::end(kCopiedExtensions), extension) !=
               std::end(kCopiedExtensions)) {
        job.kind = Job::Kind::Copy;
        job.outputs = {source};
        job.recipe = "copy\n" + source;
    } else {
        throw SourceError(
            "no rule makes a game file of '" + extension +
            "' (sources are .svg, .pictures, .sheet, .tune, .rows, .xml, .ccbi, .plist, .fnt, .txt, .map)");
    }
    jobs.push_back(std::move(job));
}

/// What a job made, in memory until all of it succeeded.
struct Made {
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> dependencies;
};

// Produces a job's files in memory and lists what was read for them, without touching the disk. It
// runs on several threads at once, so the composer and packer are local and the tree is only read.
Made make(const Job& job, const SourceTree& tree) {
    Made made;
    // The lookup cannot come back empty, because jobs are planned from this same tree and keep its
    // paths.
    const std::string& sourceText = *tree.find(job.source);
    switch (job.kind) {
    case Job::Kind::Copy:
        made.files.emplace_back(job.outputs.front(), sourceText);
        break;
    case Job::Kind::Rows:
        made.files.emplace_back(job.outputs.front(), RowTable::expand(sourceText));
        break;
    case Job::Kind::Tune: {
        const Tune tune = Tune::parse(sourceText);
        made.files.emplace_back(job.outputs.front(), Mp3Encoder::encode(tune.render(), Tune::kSampleRate));
        break;
    }
    case Job::Kind::Picture: {
        SvgComposer composer(tree);
        // Without a template name the source is itself the drawing. With one, the drawing comes
        // from the named template, filled in with the job's parameters.
        const std::string svg = job.templateName.empty() ? composer.compose(sourceText, {})
                                                         : composer.composeTemplate(job.templateName, job.params);
        made.dependencies = composer.dependencies();
        made.files.emplace_back(job.outputs.front(), SvgRenderer::render(svg).encodePng());
        break;
    }
    case Job::Kind::Sheet: {
        SvgComposer composer(tree);
        SheetPacker packer;
        for (const Frame& frame : job.frames) {
            // A sheet may hold hundreds of frames, so the failing one's name is put in front of
            // the message.
            try {
                const std::string templateName = SvgComposer::resolve(frame.params, "template");
                const auto extrude = frame.params.find("extrude");
                packer.add(frame.name, SvgRenderer::render(composer.composeTemplate(templateName, frame.params)),
                           frame.sheet, extrude != frame.params.end() && extrude->second == "1");
            } catch (const SourceError& error) {
                throw SourceError(frame.name + ": " + error.what());
            }
        }
        // The plists, one a sheet, then the atlas they share.
        const std::string& texture = job.outputs.back();
        // The packer gets the file name without its folder: for "ui/battle.png" it receives
        // "battle.png".
        SheetPacker::Result sheet = packer.pack(texture.substr(folderOf(texture).size()));
        // Read after the last frame was composed, because the composer gathers the files it used
        // as it goes.
        made.dependencies = composer.dependencies();
        for (size_t i = 0; i + 1 < job.outputs.size(); ++i) {
            made.files.emplace_back(job.outputs[i], i < sheet.plists.size() ? std::move(sheet.plists[i]) : "");
        }
        made.files.emplace_back(texture, sheet.atlas.encodePng());
        made.dependencies.insert(job.members.begin(), job.members.end());
        break;
    }
    }
    // Covers jobs read directly from their source. A templated picture is left out, since its
    // recipe already holds its parameters.
    if (job.templateName.empty()) {
        made.dependencies.insert(job.source);
    }
    return made;
}

uint64_t keyOf(const std::string& identity, const Job& job, const std::vector<std::string>& dependencies,
               const SourceTree& tree) {
    Digest digest;
    digest.add(identity);
    digest.add(job.recipe);
    for (const std::string& path : dependencies) {
        digest.add(path);
        const std::string* text = tree.find(path);
        // A dependency that has disappeared is digested as a marker, so its removal changes the
        // key and the job runs again. The length is given because the marker starts with a zero
        // byte, which would otherwise end the string at once.
        digest.add(text ? *text : std::string("\0missing", 8));
    }
    return digest.value();
}

// Each line holds the job's first output, the key in hex, the outputs and the dependencies,
// separated by tabs. A missing file gives an empty state, so everything is built; a line with the
// wrong number of fields is skipped, so its job runs again.
std::map<std::string, StateEntry> readState(const std::string& path) {
    std::map<std::string, StateEntry> state;
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) {
        return state;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != 3 && fields.size() != 4) {
            continue;
        }
        StateEntry entry;
        entry.key = std::strtoull(fields[1].c_str(), nullptr, 16);
        entry.outputs = split(fields[2], '|');
        if (fields.size() == 4) {
            entry.dependencies = split(fields[3], '|');
        }
        // A state file is ours, but a damaged one must not make the builder touch files outside its folder.
        if (std::all_of(entry.outputs.begin(), entry.outputs.end(), staysInside)) {
            state[fields[0]] = std::move(entry);
        }
    }
    return state;
}

bool writeState(const std::string& path, const std::map<std::string, StateEntry>& state) {
    std::string text;
    for (const auto& [id, entry] : state) {
        text += id + '\t' + engine::format("%016llx", static_cast<unsigned long long>(entry.key)) + '\t' +
                join(entry.outputs, '|') + '\t' + join(entry.dependencies, '|') + '\n';
    }
    // The state is written to a second file and renamed over the old one, so a failed write leaves
    // the previous state in place.
    const std::string temporary = path + ".new";
    if (!engine::writeFile(temporary, text)) {
        return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

/// Writes next to the file and renames, so that no half-written asset is ever seen by the game.
void writeOutput(const std::string& folder, const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(folder) / name;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        throw SourceError("cannot make the folder of " + name + ": " + error.message());
    }
    // The thread's id goes into the temporary name to keep workers apart. The file lies in the
    // target's own folder so that the rename stays within one file system.
    const std::string temporary =
        path.string() + ".part" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    if (!engine::writeFile(temporary, bytes)) {
        fs::remove(temporary, error);
        throw SourceError("cannot write " + name);
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        throw SourceError("cannot write " + name + ": " + error.message());
    }
}

/// Which job makes each output; a clash, two jobs making one file, is reported and leaves the map incomplete.
bool mapProducers(const std::vector<Job>& jobs, const std::string& shownFolder,
                  std::map<std::string, const Job*>& producers, std::vector<std::string>& problems) {
    bool clash = false;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            // The first producer keeps its place, which lets the message name both sources. The
            // map points into the job list, so that list must not change while the map is in use.
            const auto [existing, added] = producers.emplace(output, &job);
            if (!added) {
                problems.push_back(shownFolder + job.source + ": " + output + " is made by " +
                                   existing->second->source + " too");
                clash = true;
            }
        }
    }
    return !clash;
}

/// The jobs whose outputs are missing or were made from other inputs; the others keep their state entries.
std::vector<const Job*> outOfDate(const std::vector<Job>& jobs, const std::map<std::string, StateEntry>& previous,
                                  const std::string& identity, const SourceTree& tree, const std::string& outputFolder,
                                  std::map<std::string, StateEntry>& state, int& upToDate) {
    std::vector<const Job*> pending;
    std::error_code error;
    for (const Job& job : jobs) {
        // The new key is computed from the dependencies recorded last time, before the job has
        // run. That is enough: if the recipe and all the files it read then are unchanged, it
        // would read the same files again.
        const auto found = previous.find(job.outputs.front());
        bool current = found != previous.end() && found->second.outputs == job.outputs &&
                       found->second.key == keyOf(identity, job, found->second.dependencies, tree);
        // Checks that the outputs are there, not what they contain. A deleted file brings its job
        // back, while one edited by hand stays as it is.
        for (const std::string& output : job.outputs) {
            current = current && fs::is_regular_file(fs::path(outputFolder) / output, error);
        }
        if (current) {
            state[job.outputs.front()] = found->second;
            ++upToDate;
        } else {
            pending.push_back(&job);
        }
    }
    return pending;
}

/// Runs the jobs on up to `threads` threads, writing their files and recording what each read.
void makeAll(const std::vector<const Job*>& pending, const std::string& identity, const SourceTree& tree,
             const std::string& outputFolder, const std::string& shownFolder, int threads,
             std::map<std::string, StateEntry>& state, AssetBuilder::Report& report) {
    std::mutex mutex;
    std::atomic<size_t> next = 0;
    auto work = [&] {
        // The atomic counter hands each index to one worker, so no lock is needed to share out the
        // jobs.
        for (size_t index = next++; index < pending.size(); index = next++) {
            const Job& job = *pending[index];
            try {
                const Made made = make(job, tree);
                for (const auto& [name, bytes] : made.files) {
                    writeOutput(outputFolder, name, bytes);
                }
                StateEntry entry;
                entry.outputs = job.outputs;
                entry.dependencies.assign(made.dependencies.begin(), made.dependencies.end());
                // Digests the dependencies in the order being stored, so that the next run
                // computes the same value from the state file.
                entry.key = keyOf(identity, job, entry.dependencies, tree);
                // The lock is taken after the slow part and covers just the shared state and
                // report, so jobs do not wait for each other while drawing or writing.
                const std::lock_guard lock(mutex);
                state[job.outputs.front()] = std::move(entry);
                ++report.built;
            } catch (const std::exception& fault) {
                const std::lock_guard lock(mutex);
                report.problems.push_back(shownFolder + job.label + ": " + fault.what());
            }
        }
    };
    const bool drawing = std::any_of(pending.begin(), pending.end(), [](const Job* job) {
        return job->kind == Job::Kind::Picture || job->kind == Job::Kind::Sheet;
    });
    // Done once before the workers start, and skipped when nothing is to be drawn, so a run
    // without pictures does not pay for it.
    if (drawing) {
        try {
            SvgRenderer::prepareFonts();
        } catch (const std::exception&) {
            // Then the fonts load with the first picture; its own fault, if any, is reported with it.
        }
    }
    std::vector<std::thread> workers;
    const size_t count = std::min(pending.size(), static_cast<size_t>(std::max(1, threads)));
    // Counting starts at 1 because the calling thread works too: with 4 threads and 10 jobs, three
    // are started here. With no jobs the call below returns at once.
    for (size_t i = 1; i < count; ++i) {
        workers.emplace_back(work);
    }
    work();
    // The workers refer to this function's local variables, so they must all have ended before it
    // returns.
    for (std::thread& worker : workers) {
        worker.join();
    }
}

/// Removes the files that an earlier build made and that no source makes any more; while a source could not be
/// `planned`, what was made earlier stays, its entry kept.
void removeStale(const std::map<std::string, StateEntry>& previous, const std::map<std::string, const Job*>& producers,
                 bool planned, const std::string& outputFolder, std::map<std::string, StateEntry>& state,
                 int& removed) {
    std::error_code error;
    for (const auto& [id, entry] : previous) {
        // A job that still runs may make fewer files than before, as a sheet that came to share an atlas.
        const bool running = producers.contains(id);
        if (!planned) {
            // A job that is still planned is handled by its own build. For the rest the old entry
            // is carried over, so a later run still knows which files to remove.
            if (!running) {
                state.insert({id, entry});
            }
            continue;
        }
        for (const std::string& output : entry.outputs) {
            // Tests each file on its own and not the job. A sheet that moved to a shared atlas
            // still makes a.plist, so that stays, while its former a.png goes. The count rises
            // only when a file was really deleted.
            if (!producers.contains(output) && fs::remove(fs::path(outputFolder) / output, error)) {
                ++removed;
            }
        }
    }
}

} // namespace

AssetBuilder::AssetBuilder(std::string sourceFolder, std::string outputFolder, int threads)
    : m_sourceFolder(std::move(sourceFolder)), m_outputFolder(std::move(outputFolder)), m_threads(threads) {}

AssetBuilder::Report AssetBuilder::run() {
    Report report;
    const std::string shownFolder = endsWith(m_sourceFolder, "/") ? m_sourceFolder : m_sourceFolder + "/";
    const SourceTree tree = SourceTree::read(m_sourceFolder, report.problems);
    // Stops before any output is touched, because with an incomplete tree existing files could
    // look as if they had lost their source.
    if (!report.problems.empty()) {
        return report;
    }
    std::error_code error;
    fs::create_directories(m_outputFolder, error);
    if (error) {
        report.problems.push_back(m_outputFolder + ": cannot make the output folder (" + error.message() + ")");
        return report;
    }

    std::vector<Job> jobs;
    for (const auto& [path, text] : tree.files()) {
        try {
            plan(path, text, jobs);
        } catch (const std::exception& fault) {
            report.problems.push_back(shownFolder + path + ": " + fault.what());
        }
    }
    joinAtlases(jobs);
    std::map<std::string, const Job*> producers;
    // With two sources making one file, the result would depend on which thread finished last, so
    // nothing is built or removed.
    if (!mapProducers(jobs, shownFolder, producers, report.problems)) {
        return report;
    }
    // A source that could not be read may still make files; they stay until it can be read again.
    const bool planned = report.problems.empty();

    const std::string statePath = (fs::path(m_outputFolder) / kStateFile).string();
    const std::map<std::string, StateEntry> previous = readState(statePath);
    const std::string identity = builderIdentity();
    std::map<std::string, StateEntry> state;
    const std::vector<const Job*> pending =
        outOfDate(jobs, previous, identity, tree, m_outputFolder, state, report.upToDate);
    makeAll(pending, identity, tree, m_outputFolder, shownFolder, m_threads, state, report);
    removeStale(previous, producers, planned, m_outputFolder, state, report.removed);
    // Comes last so that the file describes what is now on disk. Entries come from the jobs found
    // current, those just built and those carried over.
    if (!writeState(statePath, state)) {
        report.problems.push_back(statePath + ": cannot be written");
    }
    // Threads finish in no fixed order; sorting gives the same report for the same faults.
    std::sort(report.problems.begin(), report.problems.end());
    return report;
}

} // namespace assets
