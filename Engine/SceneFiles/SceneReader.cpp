/*
 * Reads a scene file, with the files it includes, into a tree of nodes. A Builder walks the XML:
 * it fills in parameters, makes each node, applies its attributes, and then adds its children.
 * Names and callbacks are only collected on the way, grouped by the object they belong to, and
 * handed over once the tree that holds them is built. The first fault stops the walk and is
 * logged, and the caller gets null instead of part of a tree.
 */
#include "Engine/SceneFiles/SceneReader.h"

#include "Engine/Actions/Action.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/SceneParts.h"

#include <memory>

namespace engine {
namespace {

using scenefile::Attributes;
using scenefile::Parameters;

/// Deep enough for a window that includes a row that includes a slot; a file that includes itself stops here.
constexpr int kMaxIncludeDepth = 8;

/// One file being read: its name, its parameters, and whose members its nodes are.
struct FileScope {
    // The path as the file or caller wrote it, used in messages.
    std::string path;
    Parameters parameters;
    /// The node that takes the file's own members: its root, or the including file's.
    Node* root = nullptr;
    // 0 for the file the caller asked for, one more for each include on the way down.
    int depth = 0;
};

/// Builds one tree, collects its bindings, and remembers the first fault.
class Builder {
public:
    // Holds the library by reference and the owner as a plain pointer, so both must outlive the
    // builder. The owner may be null.
    Builder(const NodeLoaderLibrary& library, Object* owner) : m_library(library), m_owner(owner) {}

    Retained<Node> readFile(const std::string& path, Parameters parameters, Node* includingRoot, int depth,
                            Size parentSize, bool forOwner);
    bool failed() const { return m_failed; }
    void logFault() const { logBadAsset(m_faultFile, m_fault); }
    /// Hands the remaining members and callbacks to their targets, then runs the root's loaded hook.
    void finish();

private:
    Retained<Node> readElement(XmlElement element, FileScope& scope, Size parentSize, bool forOwner, bool isRoot);
    Retained<Node> include(XmlElement element, Attributes& attributes, FileScope& scope, Size parentSize,
                           bool forOwner);
    Retained<Node> makeNode(XmlElement element, Attributes& attributes, FileScope& scope);
    bool bindNames(Node* node, Attributes& attributes, const FileScope& scope, int line, bool forOwner);
    /// Starts a `<play>` element's actions on the node; they wait for the stage.
    bool play(Node* node, XmlElement effects, const FileScope& scope);
    /// Reads `bind`, which says whether the node and those below it are the owner's.
    bool takeBind(Attributes& attributes, const FileScope& scope, int line, bool& forOwner);
    Bindings& bindingsOf(Object* target);
    /// Binds an included root at once and runs its hook, before its parent takes it.
    void loaded(Node* root);
    bool fail(const std::string& file, int line, std::string reason);

    const NodeLoaderLibrary& m_library;
    // Not retained. When null, names meant for the owner are logged and skipped.
    Object* m_owner;
    // One entry for each target. The entries live behind pointers, so a reference from bindingsOf
    // stays good when the vector grows.
    std::vector<std::unique_ptr<Bindings>> m_bindings;
    /// The outermost root, when a class made it.
    std::vector<Retained<Node>> m_loaded;
    bool m_failed = false;
    std::string m_faultFile;
    std::string m_fault;
};

// Keeps the first fault only. Callers up the chain may report again with a vaguer or empty reason,
// and the innermost one stays. Returns false, so that a bool method can end with it; a line of 0
// leaves the line out of the message.
bool Builder::fail(const std::string& file, int line, std::string reason) {
    if (!m_failed) {
        m_failed = true;
        m_faultFile = file;
        m_fault = line > 0 ? format("line %d: %s", line, reason.c_str()) : std::move(reason);
    }
    return false;
}

// The parameters come by value because the file's defaults are added to them.
Retained<Node> Builder::readFile(const std::string& path, Parameters parameters, Node* includingRoot, int depth,
                                 Size parentSize, bool forOwner) {
    const std::string location = FileUtils::sharedInstance()->assetPath(path);
    if (location.empty()) {
        fail(path, 0, "the path leaves the asset folder");
        return nullptr;
    }
    // Qualified, since the member function of the same name hides the free one.
    const std::optional<std::string> text = engine::readFile(location);
    if (!text) {
        fail(path, 0, "missing scene file");
        return nullptr;
    }
    std::string problem;
    const std::optional<XmlDocument> document = XmlDocument::parse(*text, &problem);
    if (!document) {
        fail(path, 0, problem);
        return nullptr;
    }
    XmlElement root = document->root();
    // Defaults are gathered before the first element is read, as its own attributes may already
    // use them. try_emplace keeps what the include passed: given width="5", a default of 3 is
    // ignored. Default values are copied as written, without filling in parameters.
    for (XmlElement child : root.children()) {
        if (child.name() == "defaults") {
            for (const auto& [name, value] : child.attributes()) {
                parameters.try_emplace(std::string(name), std::string(value));
            }
        }
    }
    FileScope scope{path, std::move(parameters), includingRoot, depth};
    return readElement(root, scope, parentSize, forOwner, true);
}

Retained<Node> Builder::readElement(XmlElement element, FileScope& scope, Size parentSize, bool forOwner, bool isRoot) {
    const int line = element.line();
    Attributes attributes;
    std::string problem;
    if (!attributes.read(element, scope.parameters, problem)) {
        fail(scope.path, line, problem);
        return nullptr;
    }
    if (element.name() == "include") {
        return include(element, attributes, scope, parentSize, forOwner);
    }
    // Held by a Retained until the parent takes it, and released with everything below it if a
    // later step fails.
    const Retained<Node> node = makeNode(element, attributes, scope);
    if (!node) {
        return nullptr;
    }
    const bool madeByClass = attributes.has("class");
    attributes.take("class");
    // Decides who gets the names in this file, so it must come before anything is bound. A root
    // made by a class takes them itself. A plain root of an included file leaves them to the
    // including file's root, and the outermost root takes them because there is no other.
    if (isRoot && (madeByClass || !scope.root)) {
        scope.root = node;
    }
    // Changes this call's own copy of `forOwner`, so the choice reaches the children below but not
    // the siblings.
    if (!takeBind(attributes, scope, line, forOwner)) {
        return nullptr;
    }
    if (!scenefile::applyAttributes(node, attributes, parentSize, problem)) {
        fail(scope.path, line, problem);
        return nullptr;
    }
    if (!bindNames(node, attributes, scope, line, forOwner)) {
        return nullptr;
    }
    // Checked after every step that could take an attribute. What is left is misspelt or does not
    // suit the kind, and this is where it is reported.
    if (const std::string* unknown = attributes.firstUntaken()) {
        fail(scope.path, line,
             format("'%s' does not apply to %.*s", unknown->c_str(), static_cast<int>(element.name().size()),
                    element.name().data()));
        return nullptr;
    }
    // Children come after the node's own attributes, because their percentages are taken from its
    // content size.
    for (XmlElement child : element.children()) {
        if (child.name() == "defaults") {
            if (!isRoot) {
                fail(scope.path, child.line(), "defaults belong to the file's first element");
                return nullptr;
            }
            // Already read by readFile before the tree was begun.
            continue;
        }
        if (child.name() == "play") {
            if (!play(node, child, scope)) {
                return nullptr;
            }
            continue;
        }
        const Retained<Node> made = readElement(child, scope, node->getContentSize(), forOwner, false);
        if (!made) {
            return nullptr;
        }
        node->addChild(made);
    }
    // An included root gets its bindings and its hook now. The outermost one waits for finish(),
    // when the whole tree has been read without a fault.
    if (isRoot && madeByClass) {
        if (scope.depth == 0) {
            m_loaded.push_back(node);
        } else {
            loaded(node);
        }
    }
    return node;
}

Retained<Node> Builder::include(XmlElement element, Attributes& attributes, FileScope& scope, Size parentSize,
                                bool forOwner) {
    const int line = element.line();
    const std::string* file = attributes.take("file");
    if (!file) {
        fail(scope.path, line, "an include names no file");
        return nullptr;
    }
    // With the limit of 8, a chain may hold files at depths 0 to 7; an include written in the file
    // at depth 7 is refused before anything is opened.
    if (scope.depth + 1 >= kMaxIncludeDepth) {
        fail(scope.path, line, format("includes nest deeper than %d files", kMaxIncludeDepth));
        return nullptr;
    }
    // Every other attribute is a parameter of the included file; those a node knows also apply to its root.
    Parameters parameters;
    // The values were already filled in from this file's parameters, so a parameter can be passed
    // on through several levels.
    for (const auto& [name, value] : attributes.all()) {
        parameters.emplace(name, value);
    }
    // Read before the file, so that the choice covers everything in it.
    if (!takeBind(attributes, scope, line, forOwner)) {
        return nullptr;
    }
    const Retained<Node> node =
        readFile(*file, std::move(parameters), scope.root, scope.depth + 1, parentSize, forOwner);
    if (!node) {
        return nullptr;
    }
    std::string problem;
    // The include's attributes are set over those of the included root: a position of "50,10" here
    // replaces the root's own "0,0". A class-made root has already run its loaded hook by then.
    // Untaken attributes are not refused, since they may be parameters. When bindNames failed it
    // has recorded its own reason, and the fail() below changes nothing.
    if (!scenefile::applyAttributes(node, attributes, parentSize, problem) ||
        !bindNames(node, attributes, scope, line, forOwner)) {
        fail(scope.path, line, problem);
        return nullptr;
    }
    for (XmlElement child : element.children()) {
        if (child.name() != "play") {
            fail(scope.path, child.line(), "an include holds nothing but effects");
            return nullptr;
        }
        if (!play(node, child, scope)) {
            return nullptr;
        }
    }
    return node;
}

// The effects are read with the parameters of the file that writes the element, also when it
// stands inside an include. readEffects sets `line` to the place of the fault.
bool Builder::play(Node* node, XmlElement effects, const FileScope& scope) {
    int line = 0;
    std::string problem;
    Action* effect = scenefile::readEffects(effects, scope.parameters, line, problem);
    if (!effect) {
        return fail(scope.path, line, problem);
    }
    node->runAction(effect);
    return true;
}

Retained<Node> Builder::makeNode(XmlElement element, Attributes& attributes, FileScope& scope) {
    const std::string_view kind = element.name();
    const int line = element.line();
    if (!scenefile::knowsKind(kind)) {
        fail(scope.path, line, format("unknown kind '%.*s'", static_cast<int>(kind.size()), kind.data()));
        return nullptr;
    }
    // Searched without taking, as readElement still has to see `class` to know how the node was
    // made. A node from a class skips createKind, so attributes that only creation reads, such as
    // `total`, stay untaken and are refused.
    for (const auto& [name, value] : attributes.all()) {
        if (name != "class") {
            continue;
        }
        NodeLoader* loader = m_library.find(value);
        if (!loader) {
            fail(scope.path, line, format("no class '%s' is known", value.c_str()));
            return nullptr;
        }
        Node* node = loader->createNode();
        if (!node) {
            fail(scope.path, line, format("the class '%s' made no node", value.c_str()));
            return nullptr;
        }
        // Checked so that the attributes of the written kind find a node they fit.
        if (!scenefile::isOfKind(node, kind)) {
            fail(scope.path, line,
                 format("the class '%s' is not a %.*s", value.c_str(), static_cast<int>(kind.size()), kind.data()));
            return nullptr;
        }
        return node;
    }
    std::string problem;
    Node* node = scenefile::createKind(kind, attributes, problem);
    if (!node) {
        fail(scope.path, line, problem);
    }
    return node;
}

// Only records the names; nothing is handed over until loaded() or finish(). A member also becomes
// the node's name, with or without a target.
bool Builder::bindNames(Node* node, Attributes& attributes, const FileScope& scope, int line, bool forOwner) {
    Object* target = forOwner ? m_owner : scope.root;
    const std::string place = format("%s: line %d", scope.path.c_str(), line);
    // An empty name is an include's way of naming nothing.
    if (const std::string* member = attributes.take("member"); member && !member->empty()) {
        node->setName(*member);
        if (target) {
            bindingsOf(target).addMember(*member, node, place);
        } else {
            log("%s: the member '%s' is the owner's, and there is no owner", place.c_str(), member->c_str());
        }
    }
    if (const std::string* callback = attributes.take("callback"); callback && !callback->empty()) {
        // Checked before the target, so a misplaced callback is a fault even when no owner was
        // given. A missing owner alone is only logged, and the file can be read without one.
        if (!takesSceneCallback(node)) {
            return fail(scope.path, line,
                        format("a node that takes no touch has the callback '%s'", callback->c_str()));
        }
        if (target) {
            bindingsOf(target).addControl(*callback, node, place);
        } else {
            log("%s: the callback '%s' is the owner's, and there is no owner", place.c_str(), callback->c_str());
        }
    }
    return true;
}

// Without `bind` the choice inherited from above stands. An empty value is refused, unlike an
// empty member or callback.
bool Builder::takeBind(Attributes& attributes, const FileScope& scope, int line, bool& forOwner) {
    const std::string* bind = attributes.take("bind");
    if (!bind) {
        return true;
    }
    if (*bind != "owner" && *bind != "root") {
        return fail(scope.path, line, format("bind is \"owner\" or \"root\", not \"%s\"", bind->c_str()));
    }
    forOwner = *bind == "owner";
    return true;
}

// Finds the target's entry or adds one, so that all names for one object are handed over together.
Bindings& Builder::bindingsOf(Object* target) {
    for (const auto& bindings : m_bindings) {
        if (bindings->target() == target) {
            return *bindings;
        }
    }
    return *m_bindings.emplace_back(std::make_unique<Bindings>(target));
}

void Builder::loaded(Node* root) {
    auto* owner = dynamic_cast<SceneOwner*>(root);
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(),
                                    [root](const auto& bindings) { return bindings->target() == root; });
    if (found != m_bindings.end()) {
        // Moved out and erased before binding, so that finish() does not bind this root a second
        // time. The local pointer keeps the entry alive until its unbound names are reported.
        const std::unique_ptr<Bindings> bindings = std::move(*found);
        m_bindings.erase(found);
        if (owner) {
            owner->bind(*bindings);
        }
        bindings->reportUnbound();
    }
    // Runs even when the file named no members, and after bind(), so the hook finds its members
    // handed over.
    if (owner) {
        owner->onSceneLoaded();
    }
}

// Call only after a read without a fault. All targets are bound before any hook runs, so the
// outermost root's hook can count on the owner having been given its members too.
void Builder::finish() {
    for (const auto& bindings : m_bindings) {
        if (auto* owner = dynamic_cast<SceneOwner*>(bindings->target())) {
            owner->bind(*bindings);
        }
        bindings->reportUnbound();
    }
    for (const Retained<Node>& root : m_loaded) {
        if (auto* owner = dynamic_cast<SceneOwner*>(root.get())) {
            owner->onSceneLoaded();
        }
    }
}

} // namespace

NodeLoaderLibrary& NodeLoaderLibrary::sharedLibrary() {
    return immortal<NodeLoaderLibrary>();
}

// A second loader under the same name replaces the first. The library retains the loader.
void NodeLoaderLibrary::registerNodeLoader(std::string_view className, NodeLoader* loader) {
    m_loaders.insert_or_assign(std::string(className), Retained<NodeLoader>(loader));
}

// Null for an unknown name. The library keeps its reference, so the caller must not release the
// loader.
NodeLoader* NodeLoaderLibrary::find(std::string_view className) const {
    const auto found = m_loaders.find(className);
    return found == m_loaders.end() ? nullptr : found->second.get();
}

// Works on its own copy: a loader registered later with the library that was passed in is not
// known to this reader.
SceneReader::SceneReader(NodeLoaderLibrary library) : m_library(std::move(library)) {}

Node* SceneReader::readNodeGraphFromFile(std::string_view path, Object* owner) {
    Retained<Node> root;
    {
        Builder builder(m_library, owner);
        // Percentages in the outermost element refer to the window. Names belong to the root until
        // a `bind` says otherwise.
        root = builder.readFile(std::string(path), {}, nullptr, 0, Director::sharedDirector()->getWinSize(), false);
        if (builder.failed()) {
            builder.logFault();
            return nullptr;
        }
        builder.finish();
    }
    // The local Retained gives up its reference on return. The extra one, handed to the
    // autorelease pool, keeps the tree alive for the caller, who must retain it to keep it longer.
    root->retain();
    root->autorelease();
    return root;
}

} // namespace engine
