/*
 * Builds a panel's node tree from a scene file and derives the plain class name such files use.
 * createPnlNode registers the loader in a local library and then moves that library into the
 * reader, so registration has to come first.
 */
#include "PnlDefine.h"

#include "Engine/SceneFiles/SceneReader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

engine::Node* PnlDefine::createPnlNode(const char* className, engine::NodeLoader* loader, const char* path,
                                       engine::Object* owner) {
    engine::NodeLoaderLibrary library = engine::NodeLoaderLibrary::sharedLibrary();
    library.registerNodeLoader(className, loader);
    return engine::SceneReader(std::move(library)).readNodeGraphFromFile(path, owner);
}

std::string PnlDefine::classNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free. When it fails, the raw
    // type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Files name the class alone, whatever namespace holds it.
    const size_t scope = full.rfind("::");
    // In game::PnlNpcShop the scope is found at 4, so the text from 6 on is kept.
    return scope == std::string::npos ? full : full.substr(scope + 2);
}
